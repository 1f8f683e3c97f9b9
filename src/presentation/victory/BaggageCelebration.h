#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Assets.h"
#include "engine/scene/Component.h"
#include "foundation/BagColorId.h"

#include <deque>
#include <functional>
#include <vector>

namespace ostravel {

class Model;
class RawImage;
class SubtractiveRandom;

/// The bags that bounce behind the victory's title for half a minute. They are points with a velocity, on a stage of
/// their own far from the game, and reach the screen as a picture. They stand still during a pause.
class BaggageCelebration final : public Component {
public:
    /// The lit material for a model's slot of that name.
    using MaterialFactory = std::function<MaterialRef(std::string_view slot, BagColorId color)>;

    /// Adds the picture to the canvas.
    void Initialize(SceneObject& ui, MaterialFactory materialFactory);
    /// Ends the run under way, if any. The same seed gives the same run.
    void Play(int seed);
    void Stop();

    bool Playing() const { return static_cast<bool>(stage); }
    int DecorativeCount() const { return static_cast<int>(dancers.size()); }
    float Age() const { return age; }
    /// The bags that have entered and not yet left.
    int ActiveCount() const;

    void OnFrame() override;
    void OnDestroy() override { Stop(); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    struct Dancer {
        Handle<SceneObject> Root;  // carries the position
        Handle<SceneObject> Model; // carries the spin
        Vec3 Position;
        Vec3 Velocity;
        Vec3 Spin;       // degrees a second about its own axes
        float Delay = 0; // the age at which it enters
        float Size = 1;
        float ExitAt = 0; // the age from which the floor lets it through
        float BounceSpeed = 0;
        bool Finished = false;
        int Bounces = 0;
        std::vector<Handle<SceneObject>> Echoes;
        std::deque<Pose> History; // oldest first
    };

    void BuildStage();
    Dancer Launch(int index, SubtractiveRandom& random) const;
    void Dress(Dancer& dancer, int index);
    void AddEchoes(Dancer& dancer, const Model& model, BagColorId color);

    void Advance(Dancer& dancer, float seconds) const;
    void Bounce(Dancer& dancer) const;
    void TrailEchoes(Dancer& dancer) const;

    std::vector<Dancer> dancers;
    Handle<RawImage> image;
    Handle<SceneObject> stage; // holds all that a run makes
    float age = 0;
    float historyClock = 0; // since the echoes last moved
    float halfWidth = 0;    // of what the stage's camera sees
    MaterialFactory material;
};

} // namespace ostravel
