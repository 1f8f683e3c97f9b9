/*
 * Loads named recordings and deals them out in shuffled rounds. The cursor starts at the end, so
 * the first Next shuffles before it hands out a clip.
 */
#include "presentation/feel/TactileAudioPalette.h"

#include "engine/core/InvalidOperation.h"
#include "engine/core/UniqueId.h"

namespace ostravel {

TactileAudioPalette::ClipBag::ClipBag(std::initializer_list<std::string_view> names)
    : random(UniqueId::Generate().Hash()), cursor(names.size()) {
    for (const std::string_view name : names) {
        const AudioClipRef clip = AudioClip::Load(std::string(Root).append(name));
        if (!clip) throw InvalidOperation(std::string("Missing tactile recording: ").append(name));
        clip->LoadData();
        clips.push_back(clip);
    }
}

AudioClipRef TactileAudioPalette::ClipBag::Next() {
    if (cursor == clips.size()) Reshuffle();
    last = clips[cursor++];
    return last;
}

void TactileAudioPalette::ClipBag::Reshuffle() {
    const int count = static_cast<int>(clips.size());
    for (int i = count - 1; i > 0; --i) std::swap(clips[i], clips[random.Next(i + 1)]);
    // Keeps a round from opening with the clip that closed the last one. The swap partner is never
    // index 0, so a bag of two clips strictly alternates.
    if (count > 1 && clips.front() == last) std::swap(clips.front(), clips[random.Next(1, count)]);
    cursor = 0;
}

} // namespace ostravel
