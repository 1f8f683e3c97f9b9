#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <utility>

namespace ostravel {
namespace {

constexpr Uint16 BlockFrames = 512; // 12 ms, so that a sound seems to come with its touch

SDL_AudioDeviceID device = 0;
double unskippedFrames = 0;

void FillDeviceBuffer(void*, Uint8* bytes, int size) {
    Audio::Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA's library, which SDL tries among its drivers, prints its own complaints to standard error: eight lines of
/// them where there is no sound card, all before SDL gives up on it and says why. While the device is opened they
/// go nowhere; a null handler then gives ALSA back its own. Where there is no ALSA this does nothing.
void SetAlsaErrorHandler(AlsaErrorHandler handler) {
    // Stays loaded: SDL holds the same library, and this is its one copy in the process.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Setter = int (*)(AlsaErrorHandler);
    if (const auto set = reinterpret_cast<Setter>(dlsym(alsa, "snd_lib_error_set_handler"))) set(handler);
}

} // namespace

double Audio::Clock() {
    const auto lock = Mixer::Lock();
    return static_cast<double>(Mixer::Instance().Now()) / Frequency;
}

int Audio::VoiceCount() {
    const auto lock = Mixer::Lock();
    return Mixer::Instance().VoiceCount();
}

void Audio::Reset() {
    if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
    unskippedFrames = 0;
    Mixer::Instance().Reset();
}

bool Audio::OpenDevice() {
    const SDL_AudioSpec wanted{
        .freq = Frequency, .format = AUDIO_F32SYS, .channels = 2, .samples = BlockFrames, .callback = FillDeviceBuffer};
    SetAlsaErrorHandler(IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SetAlsaErrorHandler(nullptr);
    if (device == 0) {
        Log::Warning("There is no sound device ({}); playing in silence.", SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Audio::SetSuspended(bool suspended) {
    if (device != 0) SDL_PauseAudioDevice(device, suspended);
}

void Audio::Advance(float unscaledSeconds) {
    if (device != 0) return;
    double whole = 0;
    unskippedFrames = std::modf(unskippedFrames + static_cast<double>(unscaledSeconds) * Frequency, &whole);
    const auto lock = Mixer::Lock();
    Mixer::Instance().Skip(static_cast<std::int64_t>(whole));
}

void Audio::Mix(std::span<float> interleaved) {
    static std::vector<Vec2> frames;
    const auto lock = Mixer::Lock();
    frames.resize(interleaved.size() / 2);
    Mixer::Instance().Mix(frames);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        interleaved[2 * i] = frames[i].x;
        interleaved[2 * i + 1] = frames[i].y;
    }
}

} // namespace ostravel
