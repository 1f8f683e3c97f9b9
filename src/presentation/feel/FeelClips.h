#pragma once

#include "engine/audio/AudioClip.h"

#include <map>

namespace ostravel {

/// The feel-drag mode's six sounds, which are synthesised in place of recordings: by name, "grab", "plastic", "fabric",
/// "pop", "land" and "swallow".
std::map<std::string, AudioClipRef, std::less<>> CreateFeelClips();

} // namespace ostravel
