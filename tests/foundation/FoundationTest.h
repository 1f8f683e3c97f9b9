#pragma once

#include "foundation/FoundationHooks.h"
#include "support/EngineTest.h"

namespace ostravel {

/// A test on an engine that has run the foundation's start-up hooks.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() { Relaunch(); }

    void Relaunch() {
        Restart([] {}, FoundationHooks(), "Test");
    }
};

} // namespace ostravel
