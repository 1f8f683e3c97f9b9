#pragma once

#include "engine/physics/Trigger2D.h"
#include "hall/lane/BeltMotion.h"
#include "hall/lane/LaneColors.h"

namespace ostravel {

/// What a builder has made of a lane. Each tier of art leaves some of it empty.
struct LaneParts {
    Handle<SceneObject> visualRoot;
    LaneColors colors;
    BeltMotion motion;

    // The master artwork.
    Handle<SceneObject> fixedReceiverVisualRoot;
    Handle<SceneObject> completeSpanVisualRoot;
    Handle<SpriteRenderer> fixedReceiverRenderer;
    Handle<SpriteRenderer> brokenThroatInsertRenderer;
    Handle<SpriteRenderer> integratedLowerTurnRenderer;
    Handle<SpriteRenderer> spanFrameRenderer;
    Handle<SpriteRenderer> beltSurfaceRenderer;

    // The older tiers.
    Handle<SpriteRenderer> platformInterfaceConnector;
    Handle<SpriteRenderer> statusLight;
    Handle<SpriteRenderer> laneGlow;

    // The maintenance lane.
    Handle<SceneObject> bridgeRoot; // what a repair reveals
    Vec3 bridgeStart;               // in the lane's own space
    Vec3 bridgeEnd;
    Handle<SceneObject> toolboxVisualRoot;
    Quat toolboxUpright; // its local rotation at rest, which undoes the slant of the lane
    Handle<SpriteRenderer> toolboxCase;
    Handle<CircleTrigger2D> toolboxHitArea;
};

} // namespace ostravel
