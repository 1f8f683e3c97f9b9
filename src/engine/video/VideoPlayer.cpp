/*
 * Drives a video from frame to frame. Prepare starts a feed, OnFrame polls it until the opening is
 * there, and after Play it adds up unscaled time and writes the pictures that fall due into the
 * target. Prepare, Play and Pause do nothing in a state that does not fit them. What the feed
 * throws stops the player and is raised as Failed.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoFeed.h"

namespace ostravel {

VideoPlayer::VideoPlayer(std::filesystem::path file, TextureRef target, Handle<AudioSource> sound)
    : file(std::move(file)), target(std::move(target)), sound(sound) {}

// Defined here, where VideoFeed is a complete type, as the unique_ptr to it needs.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    if (state != State::Idle || !target) return;
    feed = std::make_unique<VideoFeed>(file, target->Size());
    state = State::Preparing;
}

void VideoPlayer::Play() {
    if (state != State::Ready && state != State::Paused) return;
    if (sound) state == State::Ready ? sound->Play() : sound->Unpause();
    state = State::Playing;
    // The next delta may cover time from before this call, so Advance leaves it out once.
    skipNextDelta = true;
}

void VideoPlayer::Pause() {
    if (state != State::Playing) return;
    if (sound) sound->Pause();
    state = State::Paused;
}

void VideoPlayer::Stop() {
    if (sound) sound->Stop();
    // Prepare needs a target, so a stopped player cannot begin again.
    target = nullptr;
    state = State::Idle;
}

void VideoPlayer::OnFrame() {
    bool prepared = false, ended = false;
    try {
        prepared = state == State::Preparing && FinishPreparing();
        ended = state == State::Playing && Advance();
    } catch (const std::exception& error) {
        Stop();
        return Failed.Raise(error.what());
    }
    // Raised after the state has changed, so a handler of Prepared can call Play at once.
    if (prepared) Prepared.Raise();
    if (ended) Ended.Raise();
}

bool VideoPlayer::FinishPreparing() {
    auto opening = feed->TakeOpening();
    if (!opening) return false;
    facts = opening->facts;
    if (VideoSound& track = opening->sound; sound && !track.samples.empty())
        sound->SetClip(
            AudioClip::Create(file.stem().string(), std::move(track.samples), VideoSound::Channels, track.frequency));
    // The feed sets the first picture's time to 0, so there is one to take here.
    Show(feed->TakePicture(0).value());
    state = State::Ready;
    return true;
}

bool VideoPlayer::Advance() {
    if (!std::exchange(skipNextDelta, false)) seconds += Time::UnscaledDelta();
    if (const auto picture = feed->TakePicture(seconds)) Show(*picture);
    if (!feed->IsExhausted()) return false;
    state = State::Idle;
    return true;
}

void VideoPlayer::Show(const VideoPicture& picture) {
    // Centres the picture: one of 100 by 56 in a target of 100 by 100 is written at (0, 22).
    target->Write((target->Size() - picture.size) / 2, picture.size, picture.pixels);
    frame = picture.index;
}

} // namespace ostravel
