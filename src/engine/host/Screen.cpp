/*
 * Holds the screen's size, safe area, sample count and portrait request for the whole process.
 * Resize overwrites the safe area, so SetSafeArea has to come after it.
 */
#include "engine/host/Screen.h"

#include <SDL.h>

namespace ostravel {
namespace {

Vec2i pixels{1, 1};
Rect safeArea;
int surfaceSamples = 1;
bool portrait = false;

} // namespace

Vec2 Screen::Size() {
    return pixels;
}

int Screen::Width() {
    return pixels.x;
}

int Screen::Height() {
    return pixels.y;
}

Rect Screen::SafeArea() {
    return safeArea;
}

int Screen::Samples() {
    return surfaceSamples;
}

void Screen::SetSamples(int samples) {
    surfaceSamples = samples;
}

void Screen::RequestPortrait() {
    portrait = true;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
}

bool Screen::IsPortraitRequested() {
    return portrait;
}

void Screen::Resize(Vec2i size) {
    // Neither side is ever below one: {0, 600} becomes {1, 600}.
    pixels = glm::max(size, Vec2i(1));
    safeArea = Rect::FromCorners({}, Size());
}

void Screen::SetSafeArea(Rect area) {
    safeArea = area;
}

} // namespace ostravel
