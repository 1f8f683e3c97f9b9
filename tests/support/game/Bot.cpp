#include "support/game/Bot.h"

#include "engine/core/Time.h"
#include "hall/ConveyorLane.h"
#include "pilot/heap/Compass.h"
#include "pilot/heap/LuggageExtractionSolver.h"

namespace ostravel {

std::optional<Vec2> Bot::GripPoint(PilotBag& bag) {
    const auto point = LuggageExtractionSolver::TryGetComfortablePickPoint(bag, game.Stage().PilotCamera(),
                                                                           GripRules::FeelPickPatchRadius);
    // A returning bag has its contacts off, and so no grip to see.
    return game.Pilot().Air().IsReturning(bag) ? game.ScreenPoint(bag) : point;
}

PilotBag* Bot::Find(ExtractionState state, std::optional<BagColorId> color) {
    const auto rank = [this](PilotBag& bag) { return std::pair(-attempts[bag], bag.Position().y); };
    PilotBag* best = nullptr;
    for (PilotBag& bag : game.GetHeap().Remaining()) {
        const bool wanted = color ? bag.Color == *color : game.Lane(bag.Color).IsOperational();
        // A bag just dropped is caught as it lands, whatever holds it; a finger takes longer to come back to it.
        const bool inFlight = game.Pilot().Air().IsFlying(bag) || game.Pilot().Air().IsLanding(bag);
        if (!wanted || bag.ExtractionState != state || !bag.IsRemovable || inFlight) continue;
        if ((!best || rank(bag) > rank(*best)) && GripPoint(bag)) best = &bag;
    }
    return best;
}

PilotBag* Bot::FindYellowCover() {
    // When every yellow bag must be pulled, the bags beneath stay buried until one of them is.
    PilotBag* cover = Find(ExtractionState::Tap, BagColorId::Yellow);
    return cover ? cover : Find(ExtractionState::DragOnly, BagColorId::Yellow);
}

bool Bot::DoubleTap(PilotBag& bag) {
    const auto point = GripPoint(bag);
    if (!point) return false;
    game.Tap(*point);
    game.RunFrames(4);
    game.Tap(*point);
    return true;
}

bool Bot::Grab(PilotBag& bag) {
    const auto point = GripPoint(bag);
    if (!point) return false;
    game.Press(*point);
    if (game.Pilot().HeldBag() == &bag) return true;
    game.Release();
    return false;
}

bool Bot::Lift(PilotBag& bag) {
    if (!Grab(bag)) return false;
    const Hold& hold = game.GetHold();
    const Vec2 grip = hold.pressScreen;
    const float width = game.Stage().ScreenSize().x;
    game.DragTo(grip + Vec2(0, 0.03f * width), 0.05);
    // Ever harder, in one direction after another. A bag that the heap holds back follows the finger at its own pace,
    // so a tug lasts 24 frames, and never less than 0.4 s however fast the frames come.
    const int tugFrames = std::max(24, game.FramesIn(0.4));
    const int first = random.Next(Compass.size());
    for (int tug = 0; tug < std::ssize(Compass) && !hold.holdExtracted; ++tug) {
        const Vec2 end = grip + Compass[(first + 3 * tug) % Compass.size()] * width * (0.1f + 0.015f * tug);
        for (int frame = 0; frame < tugFrames && !hold.holdExtracted; ++frame)
            game.MoveTo(Lerp(hold.lastPointer, end, 0.2f));
    }
    if (hold.holdExtracted) return true;
    LetGo();
    return false;
}

bool Bot::DropOn(PilotBag& bag, BagColorId lane, float fraction) {
    if (!Lift(bag)) return false;
    CarryTo(game.LanePoint(lane, fraction));
    LetGo();
    return true;
}

bool Bot::FlickAt(PilotBag& bag, BagColorId lane) {
    if (!Lift(bag)) return false;
    const Vec2 dock = game.LanePoint(lane, 0);
    const Vec2 along = Normalized(game.LanePoint(lane, 1) - dock) * game.Stage().ScreenSize().x;
    CarryTo(dock - along * 0.16f);
    game.RunSeconds(0.15);
    CarryTo(dock - along * 0.04f, 0.13);
    game.Release();
    return true;
}

void Bot::CarryTo(Vec2 point, double seconds) {
    game.DragTo(point - game.GetHold().feelGrabScreenOffset, seconds);
}

void Bot::LetGo() {
    game.RunSeconds(0.12);
    game.Release();
}

void Bot::TapRepairSign() {
    game.Tap(TestEngine::At(0.61f, 0.73f));
}

void Bot::Play() {
    if (game.Pilot().IsBusy() || !game.Pilot().IsReady()) return game.RunFrames(3);
    PilotBag* free = Find(ExtractionState::Tap);
    PilotBag* pinned = Find(ExtractionState::DragOnly);
    // A bag that will not come out after a few pulls may be held by yellow bags that only moving them frees.
    if (pinned && !free && attempts[pinned] >= 3 && FindYellowCover() && random.Next(2) == 0) pinned = nullptr;
    if (pinned && (!free || random.Next(6) == 0)) {
        ++tried.pulls;
        ++attempts[pinned];
        DropOn(*pinned, pinned->Color);
    } else if (free) {
        ++attempts[free];
        PlayFreeBag(*free);
    } else if (PilotBag* cover = FindYellowCover(); cover && !game.GetHeap().IsStuckOnYellow()) {
        // Only yellow bags can be reached, and their lane is broken: off it they are slung somewhere else.
        ++tried.wrongDrops;
        ++attempts[cover];
        DropOn(*cover, BagColorId::Yellow);
    }
    game.RunSeconds(0.2);
}

void Bot::PlayFreeBag(PilotBag& bag) {
    const int choice = random.Next(10);
    if (choice < 4) {
        ++tried.doubleTaps;
        DoubleTap(bag);
    } else if (choice < 7) {
        ++tried.drags;
        DropOn(bag, bag.Color, static_cast<float>(random.NextDouble()));
    } else if (choice < 9) {
        ++tried.flicks;
        FlickAt(bag, bag.Color);
    } else {
        ++tried.wrongDrops;
        DropOn(bag, AllBagColors[(static_cast<int>(bag.Color) + random.Next(1, 4)) % AllBagColors.size()]);
    }
}

bool Bot::SortHeap(double maxSeconds) {
    const double end = Time::UnscaledNow() + maxSeconds;
    while (game.Pilot().RemainingCount() > 0 || game.Pilot().Belts().FeelHasTravellers()) {
        if (Time::UnscaledNow() > end) return false;
        Play();
    }
    return true;
}

} // namespace ostravel
