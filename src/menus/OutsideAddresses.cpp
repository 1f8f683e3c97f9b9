/*
 * Turns a page's enum value into a setting name, looks up its address and passes that to the
 * phone. The settings are read again at each opening, so nothing is cached here.
 */
#include "menus/OutsideAddresses.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

#include <array>

namespace ostravel {
namespace {

constexpr std::string_view SettingsPath = "Settings/OutsideAddresses";
// Goes into the mail link as it stands, so it must hold no character that needs escaping there.
constexpr std::string_view MailSubject = "Ostravel";

// In the order of OutsideAddress.
constexpr std::array SettingNames{
    "makerSite",        "supportMail",      "policyPage",        "consentPage",  "advertisingNetworkPolicy",
    "mailServiceTerms", "introSoundSource", "introSoundLicence", "pictureSource"};

// A missing file, a missing name and a value that is not a string also give an empty string, which
// the caller takes as not set.
std::string ReadSetting(const char* name) {
    nlohmann::json settings;
    try {
        const auto file = Resources::LoadText(SettingsPath);
        if (!file) return {};
        settings = ParseJson(file->text);
    } catch (const std::exception&) {
        return {}; // a broken file of settings is as good as none
    }
    const auto setting = settings.find(name);
    return setting != settings.end() && setting->is_string() ? setting->get<std::string>() : std::string();
}

} // namespace

// The enum's value is the index into the names, so both lists must change together; a value past
// the last name throws out of here.
void OutsideAddresses::Open(OutsideAddress which) {
    const char* name = SettingNames.at(static_cast<std::size_t>(which));
    const std::string address = ReadSetting(name);
    if (address.empty()) {
        Log::Info("The outside address \"{}\" is not set; nothing to open.", name);
        return;
    }
    try {
        Phone::Current().OpenAddress(
            which == OutsideAddress::SupportMail ? fmt::format("mailto:{}?subject={}", address, MailSubject) : address);
    } catch (const std::exception& error) {
        Log::Warning("The outside address \"{}\" could not be opened: {}", name, error.what());
    }
}

} // namespace ostravel
