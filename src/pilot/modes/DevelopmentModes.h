#pragma once

#include "pilot/DevelopmentPlay.h"

#include <memory>

namespace ostravel {

class LuggagePhysicsPilot;

/// The hand and the rules of the pilot's mode; for the shipped game, ones that do nothing.
std::unique_ptr<DevelopmentPlay> CreateDevelopmentPlay(LuggagePhysicsPilot& pilot);

} // namespace ostravel
