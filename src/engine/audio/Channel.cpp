/*
 * Works out one source's part of a block. MixInto gathers the voices in scratch, filters the sum
 * and adds it to the output with a gliding gain, while Skip only moves the voices on.
 */
#include "engine/audio/Channel.h"

namespace ostravel {

template <class Action>
void Channel::ForEachVoice(Action action) {
    if (main) action(*main);
    for (Voice& voice : oneShots) action(voice);
    // Ended voices go only after all have been visited, as erasing inside the loop would upset it.
    if (main && main->HasEnded()) main.reset();
    std::erase_if(oneShots, [](const Voice& voice) { return voice.HasEnded(); });
}

void Channel::MixInto(std::span<Vec2> output, std::int64_t now, std::vector<Vec2>& scratch) {
    const float startGain = heardGain.value_or(gain);
    // Needs silence at both ends of the block; a fade to 0 is still mixed. From 1 to 0 over four
    // frames the factors are 0.75, 0.5, 0.25 and 0.
    if (startGain == 0 && gain == 0) return Skip(std::ssize(output), now);
    scratch.assign(output.size(), Vec2());
    ForEachVoice([&](Voice& voice) { voice.MixInto(scratch, now, pitch); });
    filter.Apply(scratch);
    // A change of volume is spread over the block, or it would click.
    const float slope = (gain - startGain) / static_cast<float>(output.size());
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] += scratch[i] * (startGain + slope * static_cast<float>(i + 1));
    heardGain = VoiceCount() > 0 ? std::optional(gain) : std::nullopt;
}

void Channel::Skip(std::int64_t frames, std::int64_t now) {
    ForEachVoice([&](Voice& voice) { voice.Skip(frames, now, pitch); });
    heardGain.reset();
}

} // namespace ostravel
