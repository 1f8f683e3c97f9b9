/*
 * Answers for the device from environment variables, the user database and SDL. No advert is ever
 * shown: a launch stores a failure in a single slot, which the next poll hands out and empties.
 */
#include "engine/host/DesktopPhone.h"

#include "engine/core/InvalidOperation.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <utility>

namespace ostravel {
namespace {

// An unset variable reads like an empty one, so callers need only one test.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path HomeFolder() {
    if (const auto home = Environment("HOME"); !home.empty()) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw InvalidOperation("There is no home folder for the player's data; set XDG_DATA_HOME.");
}

} // namespace

std::string DesktopPhone::SystemLanguage() const {
    // The first variable that is not empty decides, cut at the first mark: "pt_BR.UTF-8" gives
    // "pt", and "de:en" gives "de".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto locale = Environment(name); !locale.empty())
            return std::string(locale.substr(0, locale.find_first_of("_.:@")));
    return "en";
}

std::filesystem::path DesktopPhone::FilesDirectory() {
    // Unset gives an empty path, which is not absolute, so it falls back to the home folder as a
    // relative path does.
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : HomeFolder() / ".local/share") / folderName;
}

void DesktopPhone::OpenAddress(std::string_view address) {
    if (SDL_OpenURL(std::string(address).c_str()) != 0)
        Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

void DesktopPhone::LaunchAdvert(std::string_view token, std::string_view /*placement*/) {
    advertEvent = fmt::format("{}|failed", token);
}

std::string DesktopPhone::PollAdvert() {
    return std::exchange(advertEvent, {});
}

} // namespace ostravel
