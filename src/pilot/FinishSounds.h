#pragma once

#include "engine/audio/AudioClip.h"
#include "pilot/hooks/PilotPresentation.h"

#include <map>
#include <string>

namespace ostravel {

/// The recordings of the sling, the receivers and the victory's stamps.
class FinishSounds {
public:
    explicit FinishSounds(const PilotPresentation& presentation) : presentation(presentation) {}

    void Load();
    void Unload() { finishClips.clear(); }

    /// On top of whatever the effects source plays; silent without that source or the recording.
    void FinishSound(std::string_view name, float gain) const;
    void Stamp(bool second) const { FinishSound(second ? "stamp-b" : "stamp-a", 0.8f); }

private:
    const PilotPresentation& presentation;
    std::map<std::string, AudioClipRef, std::less<>> finishClips;
};

} // namespace ostravel
