#include "support/OrdinaryUser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <utility>
#include <vector>

namespace ostravel {
namespace {

constexpr uid_t Nobody = 65534;

/// Lets the user in as far as the folder, and gives them what is inside. Returns the folders above it as they were,
/// so that they can be put back.
std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> HandOver(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::path, fs::perms>> above;
    for (fs::path up = folder.parent_path(); up != up.root_path(); up = up.parent_path()) {
        above.emplace_back(up, fs::status(up).permissions());
        fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
    }
    if (lchown(folder.c_str(), Nobody, Nobody) != 0) throw std::system_error(errno, std::generic_category());
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (lchown(entry.path().c_str(), Nobody, Nobody) != 0) throw std::system_error(errno, std::generic_category());
    return above;
}

} // namespace

bool AsOrdinaryUser(const std::filesystem::path& folder, const std::function<bool()>& check) {
    const bool root = geteuid() == 0;
    const auto above = root ? HandOver(folder) : decltype(HandOver(folder))();
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    const bool held = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (const auto& [up, permissions] : above) std::filesystem::permissions(up, permissions);
    return held;
}

} // namespace ostravel
