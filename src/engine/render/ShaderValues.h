#pragma once

#include "engine/core/Color.h"
#include "engine/render/Assets.h"
#include "engine/render/PropertyId.h"

#include <vector>

namespace ostravel {

/// Values for a shader's properties, held by a material or by one renderer. Colours reach the shader in linear light.
class ShaderValues {
public:
    struct Value {
        PropertyId property;
        Vec4 given; // a float is its x
        Vec4 forShader;
        TextureRef texture;
    };

    void Set(PropertyId property, float value);
    void Set(PropertyId property, Vec4 value);
    void Set(PropertyId property, Color value);
    void Set(PropertyId property, TextureRef value);
    /// Takes every value of the other, and keeps those that it lacks.
    void SetAll(const ShaderValues& other);

    bool Has(PropertyId property) const { return Find(property) != nullptr; }
    const Value* Find(PropertyId property) const;
    // Zero or none for a property that is not set.
    float GetFloat(PropertyId property) const;
    Vec4 GetVector(PropertyId property) const;
    Color GetColor(PropertyId property) const;
    TextureRef GetTexture(PropertyId property) const;

private:
    void Store(Value value);

    std::vector<Value> values;
};

} // namespace ostravel
