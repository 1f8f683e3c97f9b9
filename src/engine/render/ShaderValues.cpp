/*
 * Keeps a small list of property values, at most one entry for each property. All setters end in
 * `Store`, which replaces or appends, and all getters start from `Find`, a linear search. An entry
 * holds the value twice, as it was given and as the shader needs it.
 */
#include "engine/render/ShaderValues.h"

namespace ostravel {

void ShaderValues::Set(PropertyId property, float value) {
    Set(property, Vec4(value, 0, 0, 0));
}

void ShaderValues::Set(PropertyId property, Vec4 value) {
    Store({property, value, value});
}

void ShaderValues::Set(PropertyId property, Color value) {
    // Only the shader's copy is converted, so `GetColor` returns exactly what was set.
    Store({property, {value.r, value.g, value.b, value.a}, value.Linear()});
}

void ShaderValues::Set(PropertyId property, TextureRef value) {
    Store({.property = property, .texture = std::move(value)});
}

void ShaderValues::SetAll(const ShaderValues& other) {
    for (const Value& value : other.values) Store(value);
}

// The pointer leads into the vector, so storing a new property may invalidate it.
const ShaderValues::Value* ShaderValues::Find(PropertyId property) const {
    const auto found = std::ranges::find(values, property, &Value::property);
    return found == values.end() ? nullptr : &*found;
}

float ShaderValues::GetFloat(PropertyId property) const {
    return GetVector(property).x;
}

Vec4 ShaderValues::GetVector(PropertyId property) const {
    const Value* value = Find(property);
    return value ? value->given : Vec4();
}

Color ShaderValues::GetColor(PropertyId property) const {
    const Vec4 given = GetVector(property);
    return {given.x, given.y, given.z, given.w};
}

TextureRef ShaderValues::GetTexture(PropertyId property) const {
    const Value* value = Find(property);
    return value ? value->texture : nullptr;
}

void ShaderValues::Store(Value value) {
    const auto found = std::ranges::find(values, value.property, &Value::property);
    // The whole entry is replaced: setting a texture on a property that held a colour discards the
    // colour.
    if (found == values.end())
        values.push_back(std::move(value));
    else
        *found = std::move(value);
}

} // namespace ostravel
