/*
 * Tests steer this phone through its public fields. Settings such as `language` and the queued
 * `advertEvents` decide its answers, while the lists and `advertStops` record requests in call
 * order. Two switches make calls throw instead: one for the device language query, one for the
 * three advert calls.
 */
#pragma once

#include "engine/host/Phone.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace ostravel {

/// A phone that answers as the test has set it to, and notes what it is asked.
struct ScriptedPhone final : Phone {
    struct Launch {
        std::string token, placement;
    };
    struct Catalog {
        std::string preference, text;
    };

    bool IsMobile() const override { return mobile; }
    std::string DeviceLanguage() override {
        FailIf(languageQueryFails);
        return language;
    }
    std::string SystemLanguage() const override { return systemLanguage; }
    std::filesystem::path FilesDirectory() override { return filesDirectory; }
    void ConfigureNativeCatalog(std::string_view preference, std::string_view text) override {
        catalogs.push_back({std::string(preference), std::string(text)});
    }
    void PerformHapticFeedback(int effect) override { pulses.push_back(effect); }
    void OpenAddress(std::string_view address) override { openedAddresses.emplace_back(address); }

    void LaunchAdvert(std::string_view token, std::string_view placement) override {
        // Throws before anything is noted, so a refused launch leaves no entry in `launches`.
        FailIf(bridgeFails);
        launches.push_back({std::string(token), std::string(placement)});
    }
    // Hands out one event per call, oldest first. With "a" and "b" queued, three calls return "a",
    // "b" and an empty string.
    std::string PollAdvert() override {
        FailIf(bridgeFails);
        if (advertEvents.empty()) return {};
        std::string event = std::move(advertEvents.front());
        advertEvents.pop_front();
        return event;
    }
    void StopAllAdverts() override {
        FailIf(bridgeFails);
        ++advertStops;
    }

    static void FailIf(bool fails) {
        if (fails) throw std::runtime_error("The phone refused");
    }

    bool mobile = true;
    std::string language = "en";
    std::string systemLanguage = "en";
    std::filesystem::path filesDirectory;
    // Affects DeviceLanguage alone; SystemLanguage still answers.
    bool languageQueryFails = false;
    bool bridgeFails = false;
    std::deque<std::string> advertEvents;

    std::vector<Catalog> catalogs;
    std::vector<int> pulses;
    std::vector<std::string> openedAddresses;
    std::vector<Launch> launches;
    int advertStops = 0;
};

} // namespace ostravel
