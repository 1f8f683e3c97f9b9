#pragma once

#include "support/game/Bot.h"

#include <gmock/gmock.h>

namespace ostravel {

/// A test that plays the game. It fails when an error was logged that it did not take with Logs().Take.
class GameTest : public testing::Test, public GameDriver {
protected:
    void TearDown() override {
        ShutDown();
        EXPECT_THAT(Logs().Take(LogLevel::Error), testing::IsEmpty());
    }

    Bot bot{*this};
};

} // namespace ostravel
