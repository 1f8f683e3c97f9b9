/*
 * Simulates bouncing bags on a private stage and shows them through a camera that renders into a
 * picture on the canvas. Play ends the old run, builds the stage, and for each bag draws its
 * numbers from the seed before giving it a model. OnFrame then moves the bags that have entered,
 * and stops the run once all have left. The stage handle doubles as the sign that a run is under
 * way. Initialize must come before Play, which needs the picture and the material factory.
 */
#include "presentation/victory/BaggageCelebration.h"

#include "engine/core/SubtractiveRandom.h"
#include "engine/core/Wrapping.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "foundation/AdGamePause.h"
#include "foundation/ui/PresentationUI.h"
#include "pilot/heap/LuggageModel.h"

#include <fmt/core.h>

namespace ostravel {
namespace {

constexpr int BagCount = 32;
constexpr int StageLayer = 30;
constexpr float HalfHeight = 10;
constexpr int PictureHeight = 1200; // pixels, whatever the screen
constexpr float ModelScale = 1.8f;

constexpr float Gravity = 12;
constexpr float LongestStep = 0.04f;
// Two units below the picture's lower edge, so a bag has sunk past it before it is switched off.
constexpr float ExitDepth = -12;

constexpr int EchoCount = 2;
constexpr float EchoInterval = 0.045f;
// TrailEchoes needs 2 * EchoCount + 1 poses, 5 here; with fewer the farther echo would never
// appear.
constexpr std::size_t HistoryLength = 6;

// The first test that fits wins: 30 is a backpack although 5 divides it, and 15 a duffel although
// 3 does.
const LuggageModel& KindOf(int index) {
    return index % 6 == 0 ? Backpack : index % 5 == 0 ? Duffel : index % 3 == 0 ? WideSuitcase : ClassicSuitcase;
}

/// `paint` is given each slot's own material, and returns the one to use.
SceneObject& Instantiate(const Model& model, SceneObject& parent, float size,
                         const std::function<MaterialRef(const MaterialRef&)>& paint) {
    SceneObject& instance = model.Instantiate(parent);
    instance.SetLocalScale(size * ModelScale);
    // The stage's camera and light are limited to this layer; a child left on another would be
    // missing from the picture.
    instance.SetLayerWithChildren(StageLayer);
    for (MeshRenderer* renderer : instance.GetAllInTree<MeshRenderer>()) {
        std::vector<MaterialRef> slots = renderer->Materials();
        std::ranges::transform(slots, slots.begin(), paint);
        renderer->SetMaterials(std::move(slots));
    }
    return instance;
}

} // namespace

void BaggageCelebration::Initialize(SceneObject& ui, MaterialFactory materialFactory) {
    material = std::move(materialFactory);
    image = PresentationUI::Draw<RawImage>(ui, "Bouncing baggage", {0, 0}, {1, 1});
}

void BaggageCelebration::Play(int seed) {
    Stop();
    age = historyClock = 0;
    BuildStage();
    // Wrapping arithmetic keeps large seeds from overflowing a signed int, which C++ leaves
    // undefined. Seed 1 becomes 802.
    SubtractiveRandom random(WrappingAdd(WrappingMultiply(seed, 773), 29));
    // The reference from emplace_back is used at once; it would not survive the vector's next
    // growth.
    for (int index = 0; index < BagCount; ++index) Dress(dancers.emplace_back(Launch(index, random)), index);
}

// May be called at any time, even twice or before Initialize. Age keeps its last value until the
// next Play.
void BaggageCelebration::Stop() {
    dancers.clear();
    if (image) {
        image->SetTexture(nullptr);
        image->Object().SetActive(false);
    }
    // The handle is emptied first, so Playing() is already false while the stage is taken down.
    if (const auto ended = std::exchange(stage, nullptr)) {
        ended->SetActive(false);
        ended->Destroy();
    }
}

void BaggageCelebration::BuildStage() {
    stage = Object().CreateChild("Isolated decorative stage");
    stage->SetPosition({1000, 1000, 0});
    stage->SetLayer(StageLayer);

    // The picture takes the canvas's shape at a fixed height. A canvas of 1080 by 1920 has aspect
    // 0.5625, giving a half width of 5.625 and a target of 675 by 1200.
    const Vec2 view = image->Object().GetInParents<Canvas>()->PixelSize();
    const float aspect = view.x / view.y;
    halfWidth = HalfHeight * aspect;
    const TextureRef texture =
        Texture::CreateTarget("Celebration 3D transparent stage", {RoundToInt(PictureHeight * aspect), PictureHeight});
    image->SetTexture(texture);
    image->Object().SetActive(true);

    SceneObject& stageCamera = stage->CreateChild("Celebration camera");
    stageCamera.SetLocalPosition({0, 0, -30});
    stageCamera.Add<Camera>(CameraSettings{.halfHeight = HalfHeight,
                                           .nearClip = 0.1f,
                                           .farClip = 60,
                                           .background = Color::Clear,
                                           .layerMask = 1U << StageLayer,
                                           .order = -10,
                                           .allowHdr = false,
                                           .allowMultisampling = false,
                                           .rendersShadows = false,
                                           .target = texture});

    SceneObject& light = stage->CreateChild("Celebration soft key");
    light.SetLocalRotation(Euler(30, -25, 0));
    light.Add<Light>(LightSettings{.color = {0.8f, 0.9f, 1, 1}, .intensity = 2.1f, .layerMask = 1U << StageLayer});
}

BaggageCelebration::Dancer BaggageCelebration::Launch(int index, SubtractiveRandom& random) const {
    // Each call uses up one random number, so adding, removing or reordering calls changes the
    // bags that a given seed produces.
    const auto draw = [&](float least, float range) { return least + range * static_cast<float>(random.NextDouble()); };
    const auto turn = static_cast<float>(index);
    const float side = index % 2 == 0 ? 1 : -1;

    Dancer dancer;
    // The last of the 32 bags enters after about 2 seconds.
    dancer.Delay = 0.065f * turn;
    dancer.Size = draw(0.9f, 0.5f);
    // Bags leave roughly in the order they came: the first from between 30 and 30.35 seconds, the
    // last from between 34.34 and 34.69.
    dancer.ExitAt = draw(30 + 0.14f * turn, 0.35f);
    dancer.BounceSpeed = draw(14, 4);
    // Even bags start beyond the right edge and odd ones beyond the left, in three depth lanes;
    // the velocity below points inward.
    dancer.Position = {(halfWidth + 0.8f) * side, draw(4, 6), 0.8f * static_cast<float>(index % 3)};
    dancer.Velocity = {-side * draw(2.6f, 1.5f), draw(2, 3), 0};
    // Braces evaluate from left to right, which fixes the order of the draws; function arguments
    // would not.
    dancer.Spin = {draw(30, 55), draw(50, 65), side * draw(45, 80)};
    return dancer;
}

void BaggageCelebration::Dress(Dancer& dancer, int index) {
    dancer.Root = stage->CreateChild(fmt::format("Decorative bag {}", index));
    // Hidden until its delay has passed; Advance switches it on.
    dancer.Root->SetActive(false);
    dancer.Root->SetLocalPosition(dancer.Position);

    const std::string_view kind = KindOf(index).name;
    const ModelRef model = Model::Load(fmt::format("Prototype3D/Models/{}", kind));
    if (!model) throw InvalidOperation(fmt::format("Missing full model {}", kind));
    const BagColorId color = AllBagColors[index % AllBagColors.size()];
    // A slot without a material is painted as the shell.
    dancer.Model = Instantiate(*model, *dancer.Root, dancer.Size,
                               [&](const MaterialRef& slot) { return material(slot ? slot->Name() : "Shell", color); });
    dancer.Model->SetLocalRotation(Euler(-15, -20, 15 * Sign(dancer.Position.x)));
    if (index % 8 == 0) AddEchoes(dancer, *model, color);
}

void BaggageCelebration::AddEchoes(Dancer& dancer, const Model& model, BagColorId color) {
    const Color tint = Lerp(material("Shell", color)->GetColor("_BaseColor"), Color{0.4f, 0.6f, 0.9f, 1}, 0.4f);
    MaterialRef faint = Material::Create(Shader::Load("Presentation01/CelebrationEcho"));
    faint->Set("_Color", tint.WithAlpha(tint.a * 0.085f));
    for (int count = 0; count < EchoCount; ++count) {
        // Echoes hang from the stage and not from the bag, so they can stay behind at its earlier
        // poses.
        SceneObject& echo = Instantiate(model, *stage, dancer.Size, [&](const MaterialRef&) { return faint; });
        echo.SetName("Short fading baggage echo");
        echo.SetActive(false);
        dancer.Echoes.emplace_back(echo);
    }
}

int BaggageCelebration::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(
        dancers, [this](const Dancer& dancer) { return !dancer.Finished && age >= dancer.Delay; }));
}

void BaggageCelebration::OnFrame() {
    if (!Playing()) return;
    if (std::ranges::all_of(dancers, &Dancer::Finished)) return Stop();

    // Movement uses the capped step but age the full one. After a hitch of half a second the bags
    // move on by 0.04 seconds, while entries and exits keep to real time.
    const float seconds = std::min(AdGamePause::UnscaledDeltaTime(), LongestStep);
    age += AdGamePause::UnscaledDeltaTime();
    historyClock += seconds;
    for (Dancer& dancer : dancers)
        if (!dancer.Finished && age >= dancer.Delay) Advance(dancer, seconds);
    // Cleared after the loop, so that all bags see the same tick. Inside Advance, the first bag
    // would use it up for the rest.
    if (historyClock >= EchoInterval) historyClock = 0;
}

void BaggageCelebration::Advance(Dancer& dancer, float seconds) const {
    dancer.Velocity.y -= Gravity * seconds;
    dancer.Position += dancer.Velocity * seconds;
    Bounce(dancer);

    // Age alone is not enough: a bag whose time has come still has to fall out of view.
    dancer.Finished = age >= dancer.ExitAt && dancer.Position.y < ExitDepth;
    dancer.Root->SetActive(!dancer.Finished);
    if (dancer.Finished) {
        for (const auto& echo : dancer.Echoes) echo->SetActive(false);
        return;
    }
    dancer.Root->SetLocalPosition(dancer.Position);
    // Multiplying on the right turns the bag about its own axes, and normalizing keeps rounding
    // errors from building up over many frames.
    dancer.Model->SetLocalRotation(glm::normalize(dancer.Model->LocalRotation() * Euler(dancer.Spin * seconds)));
    if (historyClock >= EchoInterval && !dancer.Echoes.empty()) TrailEchoes(dancer);
}

void BaggageCelebration::Bounce(Dancer& dancer) const {
    // Bigger bags stop higher: size 1 rests its middle at -8.45, size 1.4 at -8.23.
    const float floor = 0.55f * dancer.Size - 9;
    if (dancer.Velocity.y < 0 && dancer.Position.y < floor && age < dancer.ExitAt) {
        dancer.Position.y = floor;
        // The speed is set anew instead of being taken from the impact, so bounces neither die
        // down nor grow. It stays between 0.92 and 1 times BounceSpeed; the first bounce uses
        // 0.96.
        dancer.Velocity.y =
            dancer.BounceSpeed * (0.96f + 0.04f * std::sin(1.7f * static_cast<float>(dancer.Bounces++)));
    }

    const float limit = halfWidth - 0.6f * dancer.Size;
    const float side = Sign(dancer.Position.x);
    // The bag must also be moving outward. Otherwise one that enters from beyond the edge would be
    // thrown back out.
    if (std::abs(dancer.Position.x) > limit && Sign(dancer.Velocity.x) == side) {
        dancer.Position.x = limit * side;
        dancer.Velocity.x = -dancer.Velocity.x;
    }
}

void BaggageCelebration::TrailEchoes(Dancer& dancer) const {
    dancer.History.push_back({dancer.Position, dancer.Model->LocalRotation()});
    if (dancer.History.size() > HistoryLength) dancer.History.pop_front();
    for (int k = 0; k < EchoCount; ++k) {
        // The newest entry is the present pose, so with six stored the echoes read entries 3 and
        // 1, two and four ticks ago. The signed size lets the result go below zero while the
        // history is short.
        const auto past = std::ssize(dancer.History) - 3 - 2 * k;
        if (past < 0) return;
        SceneObject& echo = *dancer.Echoes[k];
        echo.SetActive(age < dancer.ExitAt);
        // Pushed back from the camera, the farther echo more, so that they lie behind the bag.
        echo.SetLocalPosition(dancer.History[past].position + Forward * (1 + 0.2f * static_cast<float>(k)));
        echo.SetLocalRotation(dancer.History[past].rotation);
    }
}

} // namespace ostravel
