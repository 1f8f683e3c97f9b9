#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ostravel {

/// The names of what the folder holds, in order.
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace ostravel
