#pragma once

#include "pilot/heap/PilotBag.h"

#include <string>

namespace ostravel {

/// Gives a bag the boxes that follow its model, down to handles, straps and wheels. Measures are in the model's
/// units: x to the bag's side, y up the bag, z out of its front.
class LuggageContactGeometry {
public:
    /// Once a bag. Throws std::invalid_argument without a bag or for an unknown model.
    static void Attach(PilotBag* bag, std::string_view modelName);

private:
    explicit LuggageContactGeometry(PilotBag& bag) : bag(bag) {}

    void BuildSuitcase(float w, float h, float d);
    void BuildDuffel();
    void BuildBackpack();
    void Primary(Vec3 center, Vec3 size);
    /// A chain of boxes through the points.
    void Path(const std::string& name, const std::vector<Vec3>& points, float width, float depth);
    void Add(std::string name, Vec3 center, Vec3 size, Quat rotation = {});

    PilotBag& bag;
};

} // namespace ostravel
