/*
 * Builds the three 48-slot templates that seeded piles are made from and keeps them until a reset.
 * The table of rows becomes the canonical CenterPressure template, whose anchors are pulled inward
 * until a bag fits at the extremes of the allowed jitter. The other two forms start from that
 * fitted result, change each slot by its lobe and layer, and are fitted again. Get builds the
 * whole family on first use and then hands out references into it, which hold only until
 * ResetCache.
 */
#include "prototype2d/layout/PressureTemplates.h"

#include "engine/core/InvalidOperation.h"
#include "hall/RidazorEnvironmentBuilder.h"
#include "prototype2d/layout/BagPlacement.h"
#include "prototype2d/layout/Bisect.h"
#include "prototype2d/layout/PileLayout.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

using Limits = PressureTemplates;
using Slots = PressureTemplates::Slots;
using enum LuggagePresentationOwner;
using enum PilePressureLobe;

// One line of the hand-placed table. Floor rows leave out the supports, which then default to
// none.
struct SlotRow {
    PilePressureLobe lobe;
    Vec2 anchor;
    float scale;
    float rotation;
    int layer;
    LuggagePresentationOwner owner;
    int supportA = NoSupport;
    int supportB = NoSupport;
};

// A row's position becomes its slot's id, and the supports refer to rows by that number: row 44
// rests on 32 and 35. Inserting or moving a row therefore means renumbering the supports. Rows run
// layer by layer, 30, 12 and 6 of them, so each support comes before the slot it carries, as the
// generator needs when it places bags in order.
constexpr SlotRow CanonicalRows[] = {
    {RearLeftShoulder, {-2.2f, -2}, 2.55f, -11, 0, LF09},               // 0
    {RearRightShoulder, {2.2f, -1.95f}, 2.55f, 11, 0, LF11},            // 1
    {RearLeftShoulder, {-1.1f, -1.85f}, 2.55f, -7, 0, PPA01},           // 2
    {RearRightShoulder, {1.1f, -1.95f}, 2.55f, 8, 0, PPA05},            // 3
    {CenterPressure, {-0.1f, -2.5f}, 2.65f, -5, 0, PPA07},              // 4
    {CenterPressure, {0.2f, -3}, 2.45f, 9, 0, PPA03},                   // 5
    {RearLeftShoulder, {-2.8f, -3.1f}, 2.45f, -14, 0, LF09},            // 6
    {RearRightShoulder, {2.8f, -3}, 2.45f, 15, 0, LF11},                // 7
    {RearLeftShoulder, {-1.7f, -3.25f}, 2.6f, 12, 0, PPA01},            // 8
    {RearRightShoulder, {1.7f, -3.3f}, 2.6f, -12, 0, PPA05},            // 9
    {CenterPressure, {-0.55f, -3.6f}, 2.65f, 16, 0, PPA07},             // 10
    {CenterPressure, {0.7f, -3.65f}, 2.65f, -15, 0, PPA01},             // 11
    {RearLeftShoulder, {-3.1f, -4.25f}, 2.35f, -18, 0, LF09},           // 12
    {RearRightShoulder, {3.1f, -4.15f}, 2.35f, 17, 0, LF11},            // 13
    {CenterPressure, {-2, -4.4f}, 2.65f, -5, 0, PPA07},                 // 14
    {CenterPressure, {2, -4.35f}, 2.65f, 6, 0, PPA01},                  // 15
    {CenterPressure, {-0.75f, -4.55f}, 2.7f, 12, 0, PPA05},             // 16
    {CenterPressure, {0.8f, -4.6f}, 2.7f, -13, 0, PPA07},               // 17
    {FrontLeftSupport, {-3, -5.2f}, 2.35f, -9, 0, LF09},                // 18
    {FrontRightSupport, {3, -5.15f}, 2.35f, 10, 0, LF11},               // 19
    {FrontLeftSupport, {-1.9f, -5.35f}, 2.65f, -16, 0, PPA01},          // 20
    {FrontRightSupport, {1.9f, -5.4f}, 2.65f, 15, 0, PPA05},            // 21
    {FrontLeftSupport, {-0.65f, -5.55f}, 2.7f, 11, 0, LF09},            // 22
    {FrontRightSupport, {0.7f, -5.6f}, 2.7f, -10, 0, LF11},             // 23
    {FrontLeftSupport, {-2.5f, -6.35f}, 2.1f, -7, 0, PPA08},            // 24
    {FrontRightSupport, {2.5f, -6.35f}, 2.1f, 8, 0, PPA08},             // 25
    {FrontLeftSupport, {-1.45f, -6.6f}, 2.55f, -13, 0, LF09},           // 26
    {FrontRightSupport, {1.45f, -6.6f}, 2.55f, 12, 0, LF11},            // 27
    {FrontLeftSupport, {-0.45f, -7}, 2.55f, 8, 0, LF09},                // 28
    {FrontRightSupport, {0.5f, -7}, 2.55f, -7, 0, LF11},                // 29
    {RearLeftShoulder, {-2.6f, -2.5f}, 2.55f, -12, 2, PPA01, 0, 2},     // 30
    {RearRightShoulder, {2.6f, -2.55f}, 2.55f, 12, 2, PPA05, 1, 3},     // 31
    {CenterPressure, {-0.1f, -2.75f}, 2.6f, -7, 2, PPA07, 4, 5},        // 32
    {RearLeftShoulder, {-2.7f, -3.75f}, 2.5f, 17, 2, LF09, 6, 8},       // 33
    {RearRightShoulder, {2.7f, -3.7f}, 2.5f, -17, 2, LF11, 7, 9},       // 34
    {CenterPressure, {0.15f, -4}, 2.45f, 5, 2, PPA03, 10, 11},          // 35
    {FrontLeftSupport, {-2.75f, -4.85f}, 2.55f, -14, 2, PPA01, 12, 14}, // 36
    {FrontRightSupport, {2.75f, -4.8f}, 2.55f, 14, 2, PPA05, 13, 15},   // 37
    {CenterPressure, {-0.9f, -5.1f}, 2.6f, 16, 2, PPA07, 16, 20},       // 38
    {CenterPressure, {0.95f, -5.15f}, 2.6f, -15, 2, PPA01, 17, 21},     // 39
    {FrontLeftSupport, {-2.4f, -6.75f}, 2.2f, 6, 2, PPA08, 24, 26},     // 40
    {FrontRightSupport, {2.4f, -6.75f}, 2.2f, -6, 2, PPA08, 25, 27},    // 41
    {RearLeftShoulder, {-1.85f, -2.2f}, 2.45f, -13, 4, PPA01, 30, 32},  // 42
    {RearRightShoulder, {1.85f, -2.35f}, 2.45f, 12, 4, PPA05, 31, 32},  // 43
    {CenterPressure, {0.1f, -3.45f}, 2.4f, -6, 4, PPA03, 32, 35},       // 44
    {FrontLeftSupport, {-2.15f, -5.95f}, 2.45f, 10, 4, PPA05, 36, 38},  // 45
    {FrontRightSupport, {1.85f, -5.7f}, 2.4f, -10, 4, PPA01, 37, 39},   // 46
    {CenterPressure, {0.05f, -6.85f}, 2.45f, 3, 4, PPA07, 40, 41},      // 47
};

// How a derived form alters a slot: the shift and the turn are added, the scale is multiplied.
struct LobeChange {
    Vec2 shift;
    float turn;
    float scale;
};

// By lobe. The centre's rows are those of an even slot.
constexpr LobeChange WideCompressedChanges[] = {
    {{-0.18f, -0.04f}, -2, 1.01f},     // rear left
    {{0.18f, -0.02f}, 2, 1.01f},       // rear right
    {{0, -0.1f}, -1.5f, 0.99f},        // centre
    {{-0.14f, -0.06f}, -1.5f, 1.005f}, // front left
    {{0.14f, -0.05f}, 1.5f, 1.005f},   // front right
};
constexpr LobeChange AsymmetricRestChanges[] = {
    {{-0.1f, -0.05f}, -2, 1.008f},     // rear left
    {{0.04f, 0.06f}, 1.5f, 0.99f},     // rear right
    {{-0.08f, -0.04f}, -1.5f, 0.997f}, // centre
    {{-0.08f, -0.15f}, -1.5f, 1.006f}, // front left
    {{0.16f, -0.15f}, 2, 1.04f},       // front right
};

// Empty until the first Get, then indexed by PilePressureTemplate.
std::vector<Slots> family;

// Centre slots turn opposite ways by parity. In the wide form slot 4 turns by -1.5 and slot 5 by
// 1.5.
bool IsOddCenterSlot(const PressureTemplateSlot& slot) {
    return slot.PressureLobe == CenterPressure && slot.Id % 2 == 1;
}

LobeChange WideCompressedChange(const PressureTemplateSlot& slot) {
    LobeChange change = WideCompressedChanges[static_cast<int>(slot.PressureLobe)];
    if (IsOddCenterSlot(slot)) change.turn = -change.turn;
    if (slot.Layer != PileLayout::CrownLayer) return change;
    // Crown bags keep 15% of the sideways shift and take a scale of their own. Slot 42, at the
    // rear left, moves by -0.027 instead of -0.18 and shrinks to 0.94.
    return {{change.shift.x * 0.15f, change.shift.y}, change.turn, 0.94f};
}

LobeChange AsymmetricRestChange(const PressureTemplateSlot& slot) {
    LobeChange change = AsymmetricRestChanges[static_cast<int>(slot.PressureLobe)];
    // Done before the crown rules so that they carry it on. Slot 47, an odd centre slot in the
    // crown, ends with a shift of (-0.04, 0.03), a turn of 1.5 and a scale of 0.985.
    if (IsOddCenterSlot(slot)) change = {{change.shift.x, 0.03f}, -change.turn, change.scale};
    if (slot.Layer != PileLayout::CrownLayer) return change;
    // The front right crown slot keeps its scale and most of its shift, while the other crown
    // slots move half as far sideways.
    if (slot.PressureLobe == FrontRightSupport) return {{0.12f, change.shift.y}, change.turn, 1};
    return {{change.shift.x * 0.5f, change.shift.y}, change.turn, 0.985f};
}

// Tries the bag at its largest scale in all eight combinations of extreme x, y and rotation. The
// anchor is a parameter of its own because the search tests places other than the slot's.
bool IsAnchorSafeForAllApprovedJitter(const PressureTemplateSlot& slot, Vec2 anchor) {
    BagSpawnData trial{
        .Id = slot.Id, .PresentationOwner = slot.Owner, .Size = Vec2(slot.Scale * (1 + Limits::MaximumScaleJitter))};
    for (const float dx : {-Limits::MaximumPositionJitterX, Limits::MaximumPositionJitterX}) {
        for (const float dy : {-Limits::MaximumPositionJitterY, Limits::MaximumPositionJitterY}) {
            for (const float turn : {-Limits::MaximumRotationJitter, Limits::MaximumRotationJitter}) {
                trial.Position = anchor + Vec2(dx, dy);
                trial.Rotation = slot.Rotation + turn;
                if (!BagPlacement::IsInsideDeepPlatformEnvelope(trial) || !BagPlacement::IsInsideTargetFrame(trial))
                    return false;
            }
        }
    }
    return true;
}

/// First finds a height at which the bag fits on the centre line, then how far out it can go at that height.
Vec2 FindSafeAnchor(const PressureTemplateSlot& slot) {
    constexpr int MostSteps = 40;
    constexpr float StepShare = 0.07f;
    constexpr Vec2 Basin = RidazorEnvironmentBuilder::DeepPlatformBasinCenter;

    float y = slot.Anchor.y;
    // The authored height is tried first, so an anchor that already fits keeps it.
    for (int step = 0; !IsAnchorSafeForAllApprovedJitter(slot, {Basin.x, y}); ++step) {
        if (step == MostSteps)
            throw InvalidOperation(fmt::format("Template slot {} cannot fit the platform envelope.", slot.Id));
        // Each step closes 7% of the gap that is left, so the height moves no further than it
        // must. After 40 steps about 5% of the gap remains, and a slot that still doesn't fit is
        // given up.
        y += (Basin.y - y) * StepShare;
    }
    // Fraction 0 is the centre line, which the loop has just shown to fit, and 1 is the slot's own
    // x. The height stays as found.
    const auto anchorAt = [&](float fraction) { return Vec2(Lerp(Basin.x, slot.Anchor.x, fraction), y); };
    return anchorAt(SafelyFittingFraction(
        [&](float fraction) { return IsAnchorSafeForAllApprovedJitter(slot, anchorAt(fraction)); }));
}

// Moves anchors only. The slots come in by value, so the caller's template stays as it was.
Slots MakeTemplateAnchorsJitterSafe(Slots slots) {
    for (PressureTemplateSlot& slot : slots) slot.Anchor = FindSafeAnchor(slot);
    return slots;
}

void AddFiveLobeSlot(Slots& slots, const SlotRow& row) {
    // The id is the size before the push, so it equals the slot's index, and the generator relies
    // on that when it looks up supports.
    slots.push_back({static_cast<int>(slots.size()), row.anchor, row.scale, row.rotation, row.layer, row.owner,
                     SupportRoleOf(row.layer, row.supportB), row.supportA, row.supportB, row.lobe});
}

Slots BuildCenterPressureTemplate() {
    Slots slots;
    for (const SlotRow& row : CanonicalRows) AddFiveLobeSlot(slots, row);
    // Guards the table against a lost or extra row. It compares the total of 48, not the number in
    // each layer.
    if (std::ssize(slots) != Limits::ProductionBaseCount + Limits::ProductionMiddleCount + Limits::ProductionCrownCount)
        throw InvalidOperation(fmt::format("Canonical five-lobe template has {} slots.", slots.size()));
    return MakeTemplateAnchorsJitterSafe(std::move(slots));
}

Slots DeriveFiveLobeTemplate(Slots slots, PilePressureTemplate variant) {
    // The canonical slots are already fitted, so this form needs no second pass.
    if (variant == PilePressureTemplate::CenterPressure) return slots;
    const auto changeOf = variant == PilePressureTemplate::WideCompressed ? WideCompressedChange : AsymmetricRestChange;
    for (PressureTemplateSlot& slot : slots) {
        // Slot 0 in the wide form goes from a rotation of -11 to -13 and from a scale of 2.55 to
        // 2.5755.
        const LobeChange change = changeOf(slot);
        slot.Anchor += change.shift;
        slot.Rotation += change.turn;
        slot.Scale *= change.scale;
    }
    // A shift or a larger scale can carry a bag back over the edge, so the fit is made anew.
    return MakeTemplateAnchorsJitterSafe(std::move(slots));
}

std::vector<Slots> BuildFiveLobePressureFamily() {
    const Slots canonical = BuildCenterPressureTemplate();
    // The order must follow PilePressureTemplate, because Get uses its value as the index.
    return {DeriveFiveLobeTemplate(canonical, PilePressureTemplate::WideCompressed),
            DeriveFiveLobeTemplate(canonical, PilePressureTemplate::CenterPressure),
            DeriveFiveLobeTemplate(canonical, PilePressureTemplate::AsymmetricRest)};
}

} // namespace

const Slots& PressureTemplates::Get(PilePressureTemplate variant) {
    // If the build throws, the family stays empty and the next call tries again.
    if (family.empty()) family = BuildFiveLobePressureFamily();
    // A negative value turns into a huge index here and is caught by the same test.
    const auto index = static_cast<std::size_t>(variant);
    if (index >= family.size()) throw std::out_of_range("variant");
    return family[index];
}

// Ends the life of every reference that Get has returned. The next Get builds the family again.
void PressureTemplates::ResetCache() {
    family.clear();
}

} // namespace ostravel
