/*
 * Reads a clip frame by frame through unread, a view of either the clip's own samples or the block
 * that the stream refills whenever it runs empty.
 */
#include "engine/audio/ClipReader.h"

namespace ostravel {

// A decoded clip gives silence until Seek points unread at its samples.
ClipReader::ClipReader(const AudioClip& clip) : clip(&clip) {
    if (!clip.Samples().empty() || clip.Encoded().empty()) return;
    stream.emplace(clip.Encoded());
    block.resize(BlockFrames * clip.Channels());
}

void ClipReader::Seek(int frame) {
    unread = {};
    if (frame >= clip->FrameCount()) return;
    if (stream) return stream->Seek(frame);
    unread = clip->Samples().subspan(static_cast<std::size_t>(frame) * clip->Channels());
}

Vec2 ClipReader::Next() {
    if (unread.empty() && stream) unread = stream->Read(block);
    if (unread.empty()) return {};
    // Mono goes to both sides.
    const Vec2 frame{unread[0], unread[clip->Channels() > 1 ? 1 : 0]};
    unread = unread.subspan(clip->Channels());
    return frame;
}

} // namespace ostravel
