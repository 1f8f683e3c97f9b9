#pragma once

#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace ostravel {

/// A test on a fresh engine. It fails when an error was logged that it did not take with Logs().Take.
class EngineTest : public testing::Test, public TestEngine {
protected:
    void TearDown() override {
        ShutDown();
        EXPECT_THAT(Logs().Take(LogLevel::Error), testing::IsEmpty());
    }
};

} // namespace ostravel
