/*
 * Chooses the language in use from the stored preference or the device, and finds texts in
 * catalogs that are loaded once and kept. An empty `language` marks the state as not yet prepared,
 * and EnsureInitialized fills it on demand. The calls that change the language load its catalog
 * and inform the native side before they raise LanguageChanged, so listeners already read the new
 * texts.
 */
#include "foundation/text/RidazorLocalization.h"

#include "engine/core/Log.h"
#include "engine/host/Phone.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "foundation/text/RidazorLocalizationLifecycle.h"
#include "foundation/text/TextCatalog.h"

#include <map>
#include <set>

namespace ostravel {
namespace {

constexpr std::string_view Russian = "ru";
constexpr std::string_view English = "en";
const std::string NoText;

// Both are empty until first used, and otherwise view one of the constants.
std::string_view preference;
std::string_view language;
// The keys are views and do not own their characters, so LoadCatalog must be given one of the
// constants above. Adding a catalog does not move the others, so texts already handed out stay
// valid.
std::map<std::string_view, TextCatalog> catalogs;
std::set<std::string> standIns; // for missing keys; kept so that callers can hold on to them like to any text

// The result views a constant and not the caller's characters, so it can be kept in `preference`.
// An unknown value such as "de" becomes Automatic.
std::string_view NormalizePreference(std::string_view value) {
    return value == Russian ? Russian : value == English ? English : RidazorLocalization::Automatic;
}

std::string_view DeviceLanguage() {
    try {
        return RidazorLocalization::ResolveLanguage(Phone::Current().DeviceLanguage());
    } catch (const std::exception&) {
        // Reached when the first query throws; an exception from this one goes on to the caller.
        return RidazorLocalization::ResolveLanguage(Phone::Current().SystemLanguage());
    }
}

std::string_view PreferredLanguage() {
    return preference == RidazorLocalization::Automatic ? DeviceLanguage() : preference;
}

const TextCatalog& LoadCatalog(std::string_view code) {
    if (const auto found = catalogs.find(code); found != catalogs.end()) return found->second;
    return catalogs.emplace(code, TextCatalog::Load(code)).first->second;
}

void SyncNative() {
    if (const auto native = Resources::LoadText(fmt::format("Localization/{}/native", language)))
        Phone::Current().ConfigureNativeCatalog(preference, native->text);
}

void EnsureInitialized() {
    if (!language.empty()) return;
    // The preference has to be set first, because PreferredLanguage reads it.
    preference = NormalizePreference(Preferences::GetString(RidazorLocalization::PreferenceKey));
    language = PreferredLanguage();
    // English is loaded in either case, since it stands in for missing Russian texts.
    LoadCatalog(English);
    LoadCatalog(language);
    SyncNative();
}

} // namespace

const std::string& RidazorLocalization::Text(std::string_view key) {
    return key.empty() ? NoText : TextForLanguage(key, LanguageCode());
}

const std::string& RidazorLocalization::TextForLanguage(std::string_view key, std::string_view code) {
    if (key.empty()) return NoText;
    // For "ru" this tries Russian, then English. For any other code it tries English twice, and
    // the second try changes nothing.
    for (const std::string_view candidate : {code == Russian ? Russian : English, English})
        if (const std::string* text = LoadCatalog(candidate).Find(key)) return *text;
    Log::Warning("Missing localization key: {}", key);
    // A key that is missed again gets the same stored element, so the set grows only by distinct
    // keys.
    return *standIns.insert(fmt::format("[{}]", key)).first;
}

std::string_view RidazorLocalization::LanguageCode() {
    EnsureInitialized();
    return language;
}

std::string_view RidazorLocalization::Preference() {
    EnsureInitialized();
    return preference;
}

const TextCulture& RidazorLocalization::Culture() {
    return LanguageCode() == Russian ? TextCulture::Russian : TextCulture::English;
}

std::string_view RidazorLocalization::ResolveLanguage(std::string_view deviceLanguage,
                                                      std::string_view selectedPreference) {
    // An explicit choice wins over the device: "ru" with the preference "en" gives "en".
    if (const auto selected = NormalizePreference(selectedPreference); selected != Automatic) return selected;
    return deviceLanguage == Russian ? Russian : English;
}

void RidazorLocalization::SetPreference(std::string_view value) {
    // Only the three accepted values come through unchanged. "de" turns into "auto", differs, and
    // throws before any state is touched.
    if (NormalizePreference(value) != value) throw std::invalid_argument("Unsupported language preference (value)");
    EnsureInitialized();
    const std::pair before{preference, language};
    preference = NormalizePreference(value);
    language = PreferredLanguage();
    LoadCatalog(language);
    preference == Automatic ? Preferences::Delete(PreferenceKey) : Preferences::SetString(PreferenceKey, preference);
    Preferences::Save();
    SyncNative();
    // Going from "auto" to "ru" on a Russian device keeps the language but changes the preference,
    // and that is announced too.
    if (before != std::pair{preference, language}) LanguageChanged.Raise();
}

void RidazorLocalization::RefreshDeviceLanguage() {
    if (Preference() != Automatic) return;
    const std::string_view resolved = DeviceLanguage();
    // Regaining focus and resuming both lead here, so a second call for the same change ends at
    // this line.
    if (resolved == language) return;
    language = resolved;
    LoadCatalog(language);
    SyncNative();
    LanguageChanged.Raise();
}

void RidazorLocalization::RefreshAfterDeletion() {
    // Emptying both makes EnsureInitialized read the storage again. The catalogs stay loaded, and
    // the event is raised even if the language comes out the same.
    preference = language = {};
    EnsureInitialized();
    LanguageChanged.Raise();
}

void RidazorLocalization::ResetSession() {
    preference = language = {};
    catalogs.clear();
    standIns.clear();
    LanguageChanged.Clear();
}

void RidazorLocalization::Initialize() {
    EnsureInitialized();
    SceneObject& object = SceneObject::Create("Ridazor language lifecycle");
    object.KeepAcrossScenes();
    object.Add<RidazorLocalizationLifecycle>();
}

} // namespace ostravel
