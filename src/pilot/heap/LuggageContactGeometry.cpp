/*
 * Gives a bag a set of box colliders that together approximate its model. Attach picks a build
 * method by model name. Each of them starts with Primary, because Add takes its material and
 * contact offset from the bag's ContactShape, which Primary makes sure exists. Path turns a bent
 * handle or strap into a chain of straight boxes and passes them to Add. All the boxes end up in
 * QueryShapes, which Attach copies to PhysicalShapes at the end.
 */
#include "pilot/heap/LuggageContactGeometry.h"

#include "pilot/heap/LuggageModel.h"

#include <stdexcept>

namespace ostravel {
namespace {

constexpr std::array Sides{-1.0f, 1.0f};
// Added to a segment's length, so each box reaches 0.001 beyond both of its points and neighbours
// in a chain overlap at the joint.
constexpr float JointOverlap = 0.002f;

/// The points followed by their mirror images in reverse, which makes an arch of half of one.
std::vector<Vec3> Arch(std::vector<Vec3> half, Vec3 mirror = {-1, 1, 1}) {
    // Counts down from the original size, so only the given points are mirrored while the vector
    // grows. Three points become six, and the last one sits next to its own mirror image, which
    // forms the flat middle of a handle.
    for (std::size_t i = half.size(); i-- > 0;) half.push_back(half[i] * mirror);
    return half;
}

} // namespace

void LuggageContactGeometry::Attach(PilotBag* bag, std::string_view modelName) {
    if (!bag) throw std::invalid_argument("bag");
    // A bag that already has its boxes is left alone, so a second call adds no duplicates.
    if (!bag->QueryShapes.empty()) return;

    LuggageContactGeometry geometry(*bag);
    if (modelName == Backpack.name)
        geometry.BuildBackpack();
    else if (modelName == Duffel.name)
        geometry.BuildDuffel();
    else if (modelName == WideSuitcase.name)
        geometry.BuildSuitcase(0.59f, 0.49f, 0.31f);
    else if (modelName == ClassicSuitcase.name)
        geometry.BuildSuitcase(0.48f, 0.66f, 0.29f);
    else
        throw std::invalid_argument("Unknown complete luggage model: " + std::string(modelName));
    bag->PhysicalShapes.emplace(bag->QueryShapes.begin(), bag->QueryShapes.end());
}

void LuggageContactGeometry::BuildSuitcase(float w, float h, float d) {
    const float top = h / 2;
    const float side = w / 2;
    // Trimmed to match the model's primaryBox: the wide suitcase's 0.59 by 0.49 by 0.31 gives
    // 0.585 by 0.485 by 0.308.
    Primary({}, {w - 0.005f, h - 0.005f, d - 0.002f});
    for (const float s : Sides) {
        Add("Top handle socket", {s * 0.065f, top + 0.004f, 0}, {0.033f, 0.018f, 0.04f});
        Add("Side handle socket", {side + 0.003f, s * 0.064f, 0}, {0.018f, 0.031f, 0.04f});
    }
    Path("Top carry handle", Arch({{-0.065f, top + 0.01f, 0}, {-0.061f, top + 0.025f, 0}, {-0.048f, top + 0.036f, 0}}),
         0.018f, 0.02f);
    Path("Side carry handle",
         Arch({{side + 0.007f, -0.064f, 0}, {side + 0.025f, -0.059f, 0}, {side + 0.033f, -0.045f, 0}}, {1, -1, 1}),
         0.017f, 0.017f);
    // Each pod reaches 0.006 above the nominal bottom, into the main box, and 0.056 below it, so
    // the suitcase stands on its pods.
    for (const float x : Sides)
        for (const float z : Sides)
            Add("Twin-wheel pod", {x * 0.35f * w, -top - 0.025f, z * 0.3f * d}, {0.056f, 0.062f, 0.05f});
}

void LuggageContactGeometry::BuildDuffel() {
    Primary({0, -0.054f, 0}, {0.578f, 0.2f, 0.303f});
    Add("Upper filled body", {0, 0.085f, 0}, {0.492f, 0.105f, 0.247f});
    Add("Structured bottom", {0, -0.146f, 0}, {0.556f, 0.024f, 0.28f});
    Add("Lower body belly", {0, -0.068f, 0}, {0.596f, 0.104f, 0.315f});
    Add("Lower shoulder", {0, 0.043f, 0}, {0.565f, 0.04f, 0.3f});
    Add("Upper shoulder", {0, 0.088f, 0}, {0.534f, 0.04f, 0.277f});
    Add("Zipped crown", {0, 0.144f, 0}, {0.438f, 0.038f, 0.194f});
    for (const float s : Sides) {
        Path("Short sewn handle",
             Arch({{-0.145f, 0.112f, s * 0.129f},
                   {-0.14f, 0.154f, s * 0.105f},
                   {-0.123f, 0.189f, s * 0.077f},
                   {-0.097f, 0.211f, s * 0.062f},
                   {-0.064f, 0.216f, s * 0.056f}}),
             0.022f, 0.006f);
        // Lies over the arch's level middle segment and thickens it from 0.022 by 0.006 to 0.028
        // by 0.012.
        Add("Flat grip wrap", {0, 0.216f, s * 0.056f}, {0.117f, 0.028f, 0.012f});
    }
}

void LuggageContactGeometry::BuildBackpack() {
    Primary({0, -0.015f, 0}, Backpack.primaryBox);
    Add("Rounded lower pack", {0, -0.208f, 0}, {0.366f, 0.081f, 0.215f});
    Add("Filled shoulders", {0, 0.19f, 0}, {0.331f, 0.082f, 0.211f});
    Add("Zipped crown", {0, 0.239f, 0}, {0.237f, 0.038f, 0.163f});
    Add("Full front pocket", {0, -0.066f, 0.14f}, {0.31f, 0.25f, 0.1f});
    for (const float s : Sides) {
        Add("Sewn side gusset", {s * 0.192f, -0.085f, 0}, {0.018f, 0.16f, 0.114f});
        Path("Attached padded strap",
             {{s * 0.087f, 0.186f, -0.093f},
              {s * 0.11f, 0.14f, -0.139f},
              {s * 0.114f, 0.03f, -0.158f},
              {s * 0.099f, -0.13f, -0.147f},
              {s * 0.079f, -0.2f, -0.1f}},
             0.044f, 0.015f);
    }
    Path("Soft carry loop", Arch({{-0.074f, 0.221f, 0}, {-0.069f, 0.279f, 0}, {-0.048f, 0.294f, 0}}), 0.018f, 0.009f);
}

void LuggageContactGeometry::Primary(Vec3 center, Vec3 size) {
    // A box that the bag already has is resized rather than joined by a second one.
    if (!bag.ContactShape) bag.ContactShape = &bag.Object().Add<BoxCollider>();
    bag.ContactShape->SetCenter(center);
    bag.ContactShape->SetSize(size);
    bag.QueryShapes.push_back(bag.ContactShape);
}

void LuggageContactGeometry::Path(const std::string& name, const std::vector<Vec3>& points, float width, float depth) {
    // Makes one box fewer than there are points. Neighbouring points must differ, since a span of
    // no length has no direction.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 span = points[i] - points[i - 1];
        const Vec3 along = Normalized(span);
        // Forward without its part along the segment keeps the box's depth facing the model's
        // front as nearly as the slope allows. A segment must not run straight along Forward,
        // which would leave nothing to normalise.
        const Vec3 front = Normalized(ProjectOnPlane(Forward, along));
        Add(name + " " + std::to_string(i), (points[i - 1] + points[i]) / 2.0f,
            {Length(span) + JointOverlap, width, depth}, LookRotation(front, Cross(front, along)));
    }
}

void LuggageContactGeometry::Add(std::string name, Vec3 center, Vec3 size, Quat rotation) {
    SceneObject& part = bag.Object().CreateChild(std::move(name));
    part.SetLocalPosition(center);
    part.SetLocalRotation(rotation);
    auto& box = part.Add<BoxCollider>(size, Vec3(), bag.ContactShape->GetMaterial());
    box.SetContactOffset(bag.ContactShape->ContactOffset());
    bag.QueryShapes.push_back(&box);
}

} // namespace ostravel
