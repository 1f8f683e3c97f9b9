#pragma once

#include "pilot/heap/LikenessPileRecipe.h"

#include <cmath>
#include <optional>
#include <string>

namespace ostravel {

/// A packaged starting pose for each bag of the likeness recipe.
class LikenessAuthoredStart {
public:
    struct Entry {
        int id = 0;
        Vec3 position; // from the pile's centre
        Quat rotation;
        float scale = 0; // must be the recipe's
    };
    using Layout = std::array<Entry, LikenessPileRecipe::Count>; // by id

    /// None when there is no such layout and the game can do without it. Throws for one that is damaged.
    static std::optional<Layout> Load(const std::string& layoutName);
    /// Neither infinite nor not a number, in any of the three.
    static bool Finite(Vec3 value) {
        return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    }
    /// The text that Load reads.
    static std::string Write(const Layout& layout);
};

} // namespace ostravel
