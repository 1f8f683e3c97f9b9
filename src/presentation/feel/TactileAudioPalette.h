#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/SubtractiveRandom.h"

#include <initializer_list>

namespace ostravel {

/// The shipped game's recordings of handled bags. Making one throws when any is missing.
class TactileAudioPalette {
public:
    static constexpr std::string_view Root = "Prototype3D/Audio/Palette01/";

    AudioClipRef NextHold() { return holds.Next(); }
    AudioClipRef NextPop() { return pops.Next(); }
    AudioClipRef NextLand() { return lands.Next(); }
    AudioClipRef NextReceiver() { return receivers.Next(); }

private:
    /// Hands out each of its clips once a round, in shuffled order, and never the same one twice running.
    class ClipBag {
    public:
        ClipBag(std::initializer_list<std::string_view> names);
        AudioClipRef Next();

    private:
        void Reshuffle();

        SubtractiveRandom random;
        std::vector<AudioClipRef> clips;
        std::size_t cursor;
        AudioClipRef last;
    };

    ClipBag holds{"A-hold-loop", "C-hold-loop"};
    ClipBag pops{"A-pop", "B-pop"};
    ClipBag lands{"A-land", "B-land", "C-land"};
    ClipBag receivers{"A-pop", "B-pop"};
};

} // namespace ostravel
