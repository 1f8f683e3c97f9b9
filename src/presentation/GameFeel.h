#pragma once

#include "presentation/feel/FeelPresentation.h"
#include "presentation/feel/TactileAudio.h"
#include "presentation/guidance/ContourCues.h"
#include "presentation/guidance/GuidanceHints.h"
#include "presentation/guidance/StallWatch.h"

namespace ostravel {

class LuggagePhysicsPilot;

/// The families that answer the player's touch: how bags squash and sound, and which of them glow.
class GameFeel {
public:
    /// The switches must outlive it.
    GameFeel(LuggagePhysicsPilot& pilot, const PlaySwitches& switches);

    /// Sets the feel, sound and guidance hooks. They keep `owner` alive, which is this object or holds it.
    void FillIn(PilotPresentation& hooks, const std::shared_ptr<void>& owner);

    TactileAudio& Audio() { return audio; }
    StallWatch& Stall() { return stall; }
    ContourCues& Contours() { return contours; }
    GuidanceHints& Hints() { return hints; }
    FeelPresentation& Feel() { return feel; }

private:
    TactileAudio audio;
    StallWatch stall;
    ContourCues contours;
    GuidanceHints hints;
    FeelPresentation feel;
};

} // namespace ostravel
