/*
 * Undoes a hold by showing its recorded frames in reverse and then imposing the poses of the grab
 * snapshot. The playback makes the bodies kinematic and turns their interpolation off, so the
 * snapshot has to follow it to give them their own settings back. Under direct touch the bag is
 * simply dropped.
 */
#include "pilot/flight/Rewind.h"

#include "engine/core/Time.h"

namespace ostravel {

Sequence Rewind::FeelReturn(Handle<PilotBag> bag, std::string_view reason) {
    if (mode.DirectTouch()) co_return release.DirectDrop(false);

    history.RecordFeelFrame(true);
    hold.feelReturning = true;
    hold.feelQueued = false;
    hold.CurrentDropColor.reset();
    heap.IsBusy = true;
    presentation.feel->FeelPresentationReset(false);
    co_await PlayBackwards();
    bag->Body->Settings().collisionDetection = hold.feelHeldCollisionBefore;
    co_await RestoreSnapshot();

    // The hold is let go only now, because the restoring above reads its snapshot.
    hold.LetGo();
    history.Clear();
    hold.feelTransaction = {};
    heap.IsBusy = false;
    availability.RefreshAvailability();
    hud.ShowHint(reason);
}

Sequence Rewind::PlayBackwards() {
    constexpr float FramesASecond = 90;
    for (const auto& bag : history.Owners()) {
        bag->Body->SetKinematic(true);
        bag->Body->Settings().interpolation = BodyInterpolation::None;
    }
    if (history.FrameCount() == 0) co_return;
    // 45 frames play for half a second; 9 are stretched to 0.3 and 180 squeezed into 0.85.
    const float duration = Clamp(history.FrameCount() / FramesASecond, 0.3f, 0.85f);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Runs from 1, the newest frame, towards 0. The loop ends just short of that, and the
        // snapshot supplies the exact start.
        history.Show(1 - SmoothStep(elapsed / duration));
        co_await NextFrame();
    }
}

Sequence Rewind::RestoreSnapshot() {
    ImposeSnapshot();
    // The step finds the contacts again; whatever it moved is put back once more.
    co_await NextPhysicsStep();
    RestoreSnapshotAtOnce();
}

void Rewind::RestoreSnapshotAtOnce() {
    ImposeSnapshot();
    for (const auto& [bag, pose] : hold.grabSnapshot) {
        bag->Body->Settings().interpolation = pose.Interpolation;
        // Sleep comes last, since setting a pose or a velocity can wake a body.
        if (!pose.Kinematic) pose.Sleeping ? bag->Body->Sleep() : bag->Body->WakeUp();
    }
}

void Rewind::ImposeSnapshot() {
    for (const auto& [bag, pose] : hold.grabSnapshot) {
        bag->SetFeelPose(pose.Position, pose.Rotation);
        bag->EnableBagContacts(true);
        pose.RestoreMotion(*bag->Body);
    }
}

} // namespace ostravel
