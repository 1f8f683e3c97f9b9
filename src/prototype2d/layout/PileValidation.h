#pragma once

#include "prototype2d/layout/PileLayout.h"

#include <string>

namespace ostravel {

/// Checks a finished layout and reports its first fault. It never mends one.
class PileValidation {
public:
    struct Verdict {
        std::string error; // empty for a sound layout

        explicit operator bool() const { return error.empty(); }
    };

    /// Colours for every layout; placement for all but the authored first pile; supports for seeded piles of 48.
    static Verdict Validate(const PileLayout* layout);
    static Verdict ValidateSupportGraph(const PileLayout* layout);
};

} // namespace ostravel
