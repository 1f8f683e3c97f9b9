#pragma once

#include "engine/core/Color.h"
#include "engine/render/Assets.h"

#include <string_view>

namespace ostravel {

/// A shader property's name, looked up once.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    std::string_view Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int index;
};

/// Values for a shader's properties, held by a material or by one renderer. Colours reach the shader in linear light.
class ShaderValues {
public:
    void Set(PropertyId property, float value);
    void Set(PropertyId property, Vec4 value);
    void Set(PropertyId property, Color value);
    void Set(PropertyId property, TextureRef value);

    bool Has(PropertyId property) const;
    // Zero or none for a property that is not set.
    float GetFloat(PropertyId property) const;
    Vec4 GetVector(PropertyId property) const;
    Color GetColor(PropertyId property) const;
    TextureRef GetTexture(PropertyId property) const;
};

} // namespace ostravel
