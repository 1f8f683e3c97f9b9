#include "support/OrdinaryUser.h"

#include <sys/wait.h>
#include <unistd.h>

namespace ostravel {
namespace {

constexpr uid_t Nobody = 65534;

/// Lets the user in as far as the folder, and gives them what is inside.
void HandOver(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (fs::path above = folder.parent_path(); above != above.root_path(); above = above.parent_path())
        fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
    if (lchown(folder.c_str(), Nobody, Nobody) != 0) throw std::system_error(errno, std::generic_category());
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (lchown(entry.path().c_str(), Nobody, Nobody) != 0) throw std::system_error(errno, std::generic_category());
}

} // namespace

bool AsOrdinaryUser(const std::filesystem::path& folder, const std::function<bool()>& check) {
    const bool root = geteuid() == 0;
    if (root) HandOver(folder);
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace ostravel
