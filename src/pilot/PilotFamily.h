#pragma once

#include "pilot/PilotHud.h"
#include "pilot/PlayMode.h"
#include "pilot/PlayRunner.h"
#include "pilot/hand/Hold.h"
#include "pilot/heap/Heap.h"
#include "pilot/hooks/PilotPresentation.h"
#include "pilot/stage/PilotStage.h"

namespace ostravel {

/// What every family of the pilot works with. The pilot owns all of it, for longer than any family lives.
struct PilotContext {
    const PlayMode& mode;
    Heap& heap;
    Hold& hold;
    const PilotStage& stage;
    PlayRunner& runner;
    PilotHud& hud;
    const PilotPresentation& presentation;
};

/// Base of the classes that each do one of the pilot's jobs. A family names the other families that it needs in its
/// constructor, and none needs one that needs it.
class PilotFamily : protected PilotContext {
public:
    explicit PilotFamily(const PilotContext& context) : PilotContext(context) {}
    PilotFamily(const PilotFamily&) = delete;
    PilotFamily& operator=(const PilotFamily&) = delete;
};

} // namespace ostravel
