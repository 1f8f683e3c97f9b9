/*
 * Plays by random acts, all drawn from one seeded generator. Play alternates an act with a short
 * pause, and a finger that an act leaves down stays down into the following acts, drifting with
 * its velocity at each RunFrame. Touches and mouse events all pass through Report, which keeps
 * each finger's state in step with what the game was told. HandBack belongs after the last Play,
 * to lift what is still held.
 */
#include "soak/Toddler.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/scene/Scenes.h"
#include "foundation/text/RidazorLocalization.h"

namespace ostravel {
namespace {

using Phase = Input::Phase;

/// Where fingers land, in fractions of the screen.
constexpr Rect Haunts[] = {
    {0, 0, 1, 1},
    {0.1f, 0.05f, 0.8f, 0.45f}, // the heap, and the windows' buttons
    {0.1f, 0.05f, 0.8f, 0.45f},
    {0.1f, 0.1f, 0.8f, 0.3f},
    {0, 0.45f, 1, 0.33f},       // the lanes and the repair sign
    {0.5f, 0.92f, 0.5f, 0.08f}, // the header
    {0, 0, 1, 0.1f},            // the corner buttons
};

} // namespace

void Toddler::Play(int frames) {
    // Frames run inside an act count as well, so the last act and its pause may overrun the end. A
    // pause of 0 lets two acts fall within one frame.
    for (const int end = Time::FrameCount() + frames; Time::FrameCount() < end;) {
        Act();
        for (int pause = random.Next(12); pause > 0; --pause) RunFrame();
    }
}

void Toddler::HandBack() {
    for (int finger = 0; finger < FingerCount; ++finger) Report(finger, Phase::Up);
    game.GetEngine().SetFocused(true);
    game.RunFrames(FingerCount);
}

void Toddler::Act() {
    struct Habit {
        int weight;
        void (Toddler::*act)();
    };
    static constexpr Habit Habits[] = {
        {150, &Toddler::Tap},          {100, &Toddler::DoubleTap}, {200, &Toddler::Press}, {200, &Toddler::Lift},
        {20, &Toddler::Cancel},        {260, &Toddler::Swerve},    {25, &Toddler::Back},   {12, &Toddler::LoseFocus},
        {8, &Toddler::Minimize},       {8, &Toddler::Resize},      {8, &Toddler::Stall},   {3, &Toddler::AskForNewHeap},
        {6, &Toddler::SwitchLanguage},
    };
    // A draw of 300 falls to 150 after Tap, to 50 after DoubleTap and below 0 at Press, which is
    // done. Whoever changes a weight must keep the sum at 1000, or the odds shift and the highest
    // draws may do nothing.
    int draw = random.Next(1000); // the sum of the weights
    for (const Habit& habit : Habits) {
        draw -= habit.weight;
        if (draw < 0) return (this->*habit.act)();
    }
}

void Toddler::Tap() {
    const int finger = AnyFinger();
    PutDown(finger, AnyPoint());
    for (int frames = random.Next(3); frames > 0; --frames) RunFrame();
    Report(finger, Phase::Up);
}

void Toddler::DoubleTap() {
    const Vec2 point = AnyPoint();
    for (int tap = 0; tap < 2; ++tap) {
        PutDown(0, point);
        RunFrame();
        Report(0, Phase::Up);
        RunFrame();
    }
}

void Toddler::Press() {
    // Leaves the finger down, for Swerve to drag and Lift or Cancel to end.
    if (const int finger = AnyFinger(); !fingers[finger].down) PutDown(finger, AnyPoint());
}

void Toddler::Lift() {
    Report(AnyFinger(), Phase::Up);
}

void Toddler::Cancel() {
    // Never the last finger: the mouse gets no Cancel.
    Report(random.Next(FingerCount - 1), Phase::Cancel);
}

void Toddler::Swerve() {
    // From a slow pull to a flick that leaves the screen.
    Finger& finger = fingers[AnyFinger()];
    // RunFrame's slowing lets a finger travel 19 times this velocity in all. Divided by 4 it would
    // run nearly five times the distance to the point; divided by 40, it stops about halfway.
    finger.velocity = (AnyPoint() - finger.position) / Between(4, 40);
}

void Toddler::Back() {
    Input::ReportBack();
}

void Toddler::LoseFocus() {
    game.GetEngine().SetFocused(false);
    for (int frames = random.Next(20); frames > 0; --frames) RunFrame();
    game.GetEngine().SetFocused(true);
}

void Toddler::Minimize() {
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    game.RunFrameOf(Between(0, 60));
}

void Toddler::Resize() {
    Screen::Resize(Window::ScreenAreaIn({random.Next(135, 1500), random.Next(300, 2600)}).Size());
}

void Toddler::Stall() {
    // Squaring favours short stalls: a draw of 0.5 gives 0.25, so half of them stay below that.
    game.RunFrameOf(Square(Between(0, 1)));
}

void Toddler::AskForNewHeap() {
    // From under a pause no player can.
    if (auto* pilot = Scenes::FindComponent<LuggagePhysicsPilot>(); pilot && Time::Scale() > 0) pilot->ResetPile();
}

void Toddler::SwitchLanguage() {
    RidazorLocalization::SetPreference(std::array{"auto", "en", "ru"}[random.Next(3)]);
}

void Toddler::Report(int finger, Phase phase) {
    // A finger that is up can neither move, lift nor be cancelled, so callers may report these
    // without asking first.
    if (phase != Phase::Down && !fingers[finger].down) return;
    fingers[finger].down = phase == Phase::Down || phase == Phase::Move;
    if (finger == FingerCount - 1)
        Input::ReportMouse(phase, fingers[finger].position);
    else
        Input::ReportTouch(finger, phase, fingers[finger].position);
}

void Toddler::PutDown(int finger, Vec2 point) {
    // Lifts a finger that is still held, so that no Down follows another without an Up between
    // them.
    Report(finger, Phase::Up);
    // Clears the velocity too; otherwise the new touch would drift on with an old swerve.
    fingers[finger] = {.position = point};
    Report(finger, Phase::Down);
}

void Toddler::RunFrame() {
    for (int finger = 0; finger < FingerCount; ++finger) {
        // The velocity shrinks first, then moves the finger: from 100 pixels a frame, the next
        // step is 95.
        fingers[finger].position += fingers[finger].velocity *= 0.95f;
        Report(finger, Phase::Move);
    }
    game.RunFrame();
}

int Toddler::AnyFinger() {
    // Finger 0 comes three times in four, and the second finger and the mouse share the rest.
    return random.Next(4) == 0 ? random.Next(1, FingerCount) : 0;
}

Vec2 Toddler::AnyPoint() {
    // The repeated entry doubles that area's chance to two in seven. Scaling by the present screen
    // size keeps points right after a Resize.
    const Rect& haunt = Haunts[random.Next(std::size(Haunts))];
    return haunt.At({Between(0, 1), Between(0, 1)}) * Screen::Size();
}

float Toddler::Between(float min, float max) {
    return Lerp(min, max, static_cast<float>(random.NextDouble()));
}

} // namespace ostravel
