/*
 * Picks colour, metallic and smoothness from words found in a model's slot name, and keeps one lit
 * material for each key. GetMaterial sends slots that contain "Shell" through ShellSurface with
 * the bag's colour, and the rest through TrimSurface. The materials are shared, so a change to one
 * shows on all bags that use it.
 */
#include "pilot/heap/BagMaterials.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace ostravel {
namespace {

struct Surface {
    Color color;
    float metallic;
    float smoothness;
};

struct Trim {
    std::string_view word;
    Surface surface;
};

/// In the order of BagColorId.
constexpr std::array<Color, 4> ShellColors{{
    {0.055f, 0.34f, 0.82f},
    {0.36f, 0.72f, 0.035f},
    {0.96f, 0.54f, 0.045f},
    {0.56f, 0.065f, 0.78f},
}};
constexpr Trim Trims[] = {
    {"Rubber", {{0.035f, 0.045f, 0.064f}, 0, 0.23f}},
    {"Metal", {{0.43f, 0.49f, 0.57f}, 0.72f, 0.62f}},
    {"Tag", {{0.76f, 0.78f, 0.71f}, 0, 0.23f}},
};
constexpr Surface PlainTrim{{0.1f, 0.13f, 0.18f}, 0, 0.35f};

bool Names(std::string_view slot, std::string_view word) {
    return slot.find(word) != std::string_view::npos;
}

Surface ShellSurface(std::string_view slot, BagColorId bagColor, bool likeness) {
    Color color = ShellColors[static_cast<std::size_t>(bagColor)];
    if (Names(slot, "Inset")) color = color * 0.87f;
    // The two factors multiply: a likeness inset keeps 0.87 * 0.9 = 0.783 of its colour, so a blue
    // part of 0.82 becomes about 0.64.
    if (likeness) color = color * 0.9f;
    if (Names(slot, "Fabric")) return {color, 0, 0.19f};
    return {color, likeness ? 0.03f : 0.08f, 0.52f};
}

Surface TrimSurface(std::string_view slot) {
    // The first match wins, so the order of the table matters for a slot that contains two of the
    // words.
    for (const Trim& trim : Trims)
        if (Names(slot, trim.word)) return trim.surface;
    return PlainTrim;
}

ShaderRef LitShader() {
    // The packaged material is loaded only for its shader; the standard lit shader is asked for
    // when there is none.
    if (const MaterialRef packaged = Material::Load("Prototype3D/Rendering/PilotLit")) return packaged->GetShader();
    if (ShaderRef standard = Shader::StandardLit()) return standard;
    throw InvalidOperation("The pipeline's lit shader is unavailable in the pilot.");
}

} // namespace

MaterialRef BagMaterials::GetMaterial(std::string_view slot, BagColorId color) {
    const bool shell = Names(slot, "Shell");
    // Trim keys leave out the colour, so bags of different colours share one trim material.
    const std::string key = std::string(slot).append(shell ? NameOf(color) : "");
    if (const auto cached = materials.find(key); cached != materials.end()) return cached->second;

    const Surface surface = shell ? ShellSurface(slot, color, mode.likeness) : TrimSurface(slot);
    const MaterialRef material = Material::Create(LitShader(), "Pilot " + key);
    material->Set("_BaseColor", surface.color);
    material->Set("_Metallic", surface.metallic);
    material->Set("_Smoothness", surface.smoothness);
    return materials[key] = material;
}

} // namespace ostravel
