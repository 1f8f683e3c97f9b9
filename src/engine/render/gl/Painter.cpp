/*
 * Draws lists of items with as few state changes as their order allows. Draw uploads the view and
 * one instance record for each item, then cuts the list into runs of neighbours that can share a
 * call. DrawRun sets program, state and shared values from the run's first item, and aims the
 * instance attributes at its record. What differs within a run has to travel in the instance
 * records.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/Material.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/TextureUnit.h"

#include <glm/matrix.hpp>

namespace ostravel {
namespace {

const PropertyId MainTex("_MainTex");

const ShaderSource& SourceOf(const DrawItem& item) {
    return item.material->GetShader()->Source();
}

// The item's own override wins over its material; null when neither has the property.
const ShaderValues::Value* Find(const DrawItem& item, PropertyId property) {
    const ShaderValues::Value* own = item.overrides ? item.overrides->Find(property) : nullptr;
    return own ? own : item.material->Find(property);
}

Vec4 NumbersOf(const DrawItem& item, PropertyId property) {
    const ShaderValues::Value* value = Find(item, property);
    return value ? value->forShader : Vec4();
}

Texture* TextureOf(const DrawItem& item, PropertyId property) {
    // An item's main texture comes before even its overrides.
    if (item.mainTexture && property == MainTex) return item.mainTexture;
    const ShaderValues::Value* value = Find(item, property);
    return value ? value->texture.get() : nullptr;
}

// Compares shaders instead of materials, so two materials can share a call if their shared values
// agree. Transform, tint and instanced properties may differ, as each instance carries its own.
bool ShareACall(const DrawItem& a, const DrawItem& b) {
    const auto setUp = [](const DrawItem& item) {
        return std::tie(item.mesh, item.part, item.material->GetShader(), item.clip, item.layer, item.receivesShadows);
    };
    return setUp(a) == setUp(b) && std::ranges::all_of(SourceOf(a).shared, [&](const auto& property) {
               return property.type == ShaderSource::Type::Texture
                          ? TextureOf(a, property.id) == TextureOf(b, property.id)
                          : NumbersOf(a, property.id) == NumbersOf(b, property.id);
           });
}

int StencilBits(const DrawItem& item) {
    const RenderState& state = SourceOf(item).state;
    // The property, where the shader names one, replaces the fixed bits.
    return state.stencilProperty ? RoundToInt(NumbersOf(item, *state.stencilProperty).x) : state.stencilBits;
}

} // namespace

Painter::Painter(DeviceAssets& assets) : assets(assets) {
    glFrontFace(GL_CW);
    glBindVertexArray(vertexArray);
    for (int location = 0; location < DeviceMesh::AttributeCount + InstanceAttributeCount; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 0 advances the mesh's attributes with each vertex; 1 advances the others
        // with each instance.
        glVertexAttribDivisor(location, location < DeviceMesh::AttributeCount ? 0 : 1);
    }
}

void Painter::Draw(std::span<const DrawItem> items, const ViewUniforms& view) {
    if (items.empty()) return;
    viewBuffer.Set(view);
    UploadInstances(items);
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        // The end moves before the test, so a run has at least one item. Only neighbours join,
        // which keeps the drawing order: kinds A, A, B, A make runs of 2, 1 and 1.
        while (++end < items.size() && ShareACall(items[first], items[end])) {
        }
        ApplyClip(items[first].clip, view.targetSize);
        DrawRun(items[first], first, end - first);
    }
    // Clears obey the scissor and the write masks, so the last item's settings must not outlive
    // the list.
    ApplyClip({}, {});
    ApplyRenderState({}, 0);
}

void Painter::UploadInstances(std::span<const DrawItem> items) {
    instances.clear();
    for (const DrawItem& item : items) {
        // glm stores columns, so the transpose makes the rows reachable. The fourth row of an
        // affine transform is 0, 0, 0, 1 and is not sent.
        const Mat4 rows = glm::transpose(item.localToWorld);
        const Vec4 tint = item.tint == Color::White ? Vec4(1) : item.tint.Linear();
        instances.push_back({{rows[0], rows[1], rows[2]}, tint, Vec4(item.uvRect.Min(), item.uvRect.Size())});
        // Nothing here checks the room, so a shader's instanced properties must fit in the
        // record's array.
        std::ranges::transform(SourceOf(item).instanced, instances.back().properties.begin(),
                               [&](const auto& property) { return NumbersOf(item, property.id); });
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(instances) * GLsizeiptr{sizeof(Instance)}, instances.data(),
                 GL_STREAM_DRAW);
}

// OpenGL ES 3.0 cannot start a draw call at a later instance, so the attributes move instead.
void Painter::PointAtInstance(std::size_t first) const {
    // Each pointer keeps the buffer bound here, so the mesh can bind its own vertex buffer
    // afterwards. The record is read as consecutive groups of four floats, from the run's first
    // instance on.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int i = 0; i < InstanceAttributeCount; ++i)
        glVertexAttribPointer(DeviceMesh::AttributeCount + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              BufferOffset(first * sizeof(Instance) + i * sizeof(Vec4)));
}

void Painter::DrawRun(const DrawItem& item, std::size_t first, std::size_t count) {
    const auto& effect = SourceOf(item).effect;
    // A shader that names no effect property gets the program with the effect; otherwise a value
    // of 0 selects the one without.
    const Program& program = assets.ProgramOf(*item.material->GetShader(), !effect || NumbersOf(item, *effect).x != 0);
    // A program that cannot be used skips the run, which is then not counted either.
    if (!program.Use()) return;
    viewBuffer.UseLayer(item.layer);
    ApplyRenderState(SourceOf(item).state, StencilBits(item));
    SetSharedValues(item, program);
    PointAtInstance(first);
    counts.triangles += assets.CopyOf(*item.mesh).Draw(*item.mesh, item.part, static_cast<int>(count));
    ++counts.drawCalls;
}

// Uniforms go to the program in use, so Use has to come first.
void Painter::SetSharedValues(const DrawItem& item, const Program& program) {
    program.SetReceivesShadows(item.receivesShadows);
    int unit = 0;
    std::size_t index = 0;
    for (const auto& [id, type] : SourceOf(item).shared) {
        // The index advances for skipped properties too, to stay in step with the program's
        // locations, while texture units go only to textures that the program has a place for.
        const GLint location = program.Location(index++);
        if (location < 0) continue;
        const Vec4 numbers = NumbersOf(item, id);
        if (type == ShaderSource::Type::Texture) {
            // The name is found before the unit is bound, so an upload through the scratch unit is
            // over by then.
            BindTexture(TextureUnit{unit}, assets.NameOf(TextureOf(item, id)));
            glUniform1i(location, unit++);
        } else if (type == ShaderSource::Type::Float) {
            glUniform1f(location, numbers.x);
        } else {
            glUniform4fv(location, 1, &numbers.x);
        }
    }
}

} // namespace ostravel
