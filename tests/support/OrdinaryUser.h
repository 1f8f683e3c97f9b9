#pragma once

#include <filesystem>
#include <functional>

namespace ostravel {

/// Runs a check in a child process that the system holds to the files' permissions, as it holds a player's game.
/// A test run as root hands the folder to the user "nobody" and runs the check as that user. True when the check
/// held.
bool AsOrdinaryUser(const std::filesystem::path& folder, const std::function<bool()>& check);

} // namespace ostravel
