/*
 * Keeps the consent in memory and mirrors it in the preferences as a small JSON record. The first
 * question reads the store; after that the memory answers until OnStart forgets it. Grant and
 * Revoke update memory and store before they raise Changed, so listeners see the new state.
 */
#include "foundation/preferences/AdvertisingConsent.h"

#include "engine/host/Phone.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Preferences.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace ostravel {
namespace {

/// Such as "2026-10-05T18:30:00.0000000Z".
std::string UtcNow() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = system_clock::now();
    // Rounding down keeps the fraction from 0 to 9,999,999 ticks, which always fits seven digits:
    // 1.25 ms is 12,500 ticks, written "0012500".
    const auto second = floor<seconds>(now);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(system_clock::to_time_t(second)),
                       floor<Ticks>(now - second).count());
}

bool IsUtcTime(const std::string& text) {
    int year = 0, length = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &year, &month, &day, &hour, &minute, &second, &length) !=
        6)
        return false;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // %n gave the length read, 19 for a plain time. The zone must be the last character, right
    // after the seconds or their fraction.
    const std::size_t zone = text[length] == '.' ? text.find_first_not_of("0123456789", length + 1) : length;
    return date.ok() && hour < 24 && minute < 60 && second < 60 && zone == text.size() - 1 && text.back() == 'Z';
}

} // namespace

bool AdvertisingConsent::IsGranted() {
    Load();
    return record.has_value();
}

std::string AdvertisingConsent::GrantedAtUtc() {
    return IsGranted() ? record->grantedAtUtc : std::string();
}

void AdvertisingConsent::Grant() {
    record = Record{std::string(Version), UtcNow()};
    // Keeps a later Load from reading over this record.
    loaded = true;
    const nlohmann::ordered_json stored{{"version", record->version}, {"grantedAtUtc", record->grantedAtUtc}};
    Preferences::SetString(storageKey, stored.dump());
    Preferences::Save();
    Changed.Raise();
}

void AdvertisingConsent::Revoke() {
    record.reset();
    loaded = true;
    Preferences::Delete(storageKey);
    Preferences::Save();
    // Comes after the deletion, so a stopper that asks IsGranted gets no.
    StopAdverts();
    Changed.Raise();
}

void AdvertisingConsent::OnStart() {
    record.reset();
    loaded = false;
    StopAdverts();
}

void AdvertisingConsent::Load() {
    // Marked as loaded before reading, so a bad record is not parsed again at each question.
    if (std::exchange(loaded, true)) return;
    try {
        const auto stored = ParseJson<nlohmann::ordered_json>(Preferences::GetString(storageKey));
        const Record read{stored.at("version"), stored.at("grantedAtUtc")};
        // A record for another Version counts as no consent, but stays stored until Grant or
        // Revoke.
        if (read.version == Version && IsUtcTime(read.grantedAtUtc)) record = read;
    } catch (const nlohmann::json::exception&) {
        record.reset();
    }
}

void AdvertisingConsent::StopAdverts() {
    stopAdverts ? stopAdverts() : Phone::Current().StopAllAdverts();
}

} // namespace ostravel
