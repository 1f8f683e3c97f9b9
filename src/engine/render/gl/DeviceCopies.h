#pragma once

#include "engine/core/Handle.h"

#include <map>

namespace ostravel {

/// What the device holds for each asset of one kind, for as long as the asset exists.
template <class Asset, class Copy>
class DeviceCopies {
public:
    /// Made from the asset and the other arguments at the first call.
    template <class... Args>
    Copy& Of(Asset& asset, const Args&... args) {
        return copies.try_emplace(asset, asset, args...).first->second;
    }

    bool Has(Asset& asset) const { return copies.contains(asset); }

    void DropOrphans() {
        std::erase_if(copies, [](const auto& entry) { return !entry.first; });
    }

    int Count() const { return static_cast<int>(copies.size()); }

private:
    std::map<Handle<Asset>, Copy> copies;
};

} // namespace ostravel
