#pragma once

#include "prototype2d/layout/PileLayout.h"

#include <string>

namespace ostravel {

/// One bag as an authored layout's JSON has it. The fields are named after the keys.
struct HeroPileBagSource {
    int id = 0;
    std::string color;
    std::string owner;
    float x = 0;
    float y = 0;
    float scale = 0;
    float rotation = 0;
    int sortingOrder = 0;
    int layer = 0;
    int supportA = NoSupport;
    int supportB = NoSupport;
};

/// An authored layout's JSON.
struct HeroPileLayoutSource {
    std::string layoutId;
    int seed = 0;
    std::vector<HeroPileBagSource> bags;
};

/// Reads and checks a packaged layout. The label names it in the error that any fault raises.
PileLayout LoadExplicitComposition(int seed, std::string_view resourcePath, std::string_view label);

} // namespace ostravel
