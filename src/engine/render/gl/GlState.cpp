/*
 * Turns a render state and a clip area into OpenGL calls. Each capability is switched either on or
 * off, so none lingers from the draw before, and details such as the blend factors are set only
 * where they matter.
 */
#include "engine/render/gl/GlState.h"

#include <GLES3/gl3.h>

namespace ostravel {
namespace {

bool Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
    return on;
}

// Mark writes the bits wherever a fragment passes the depth test, and leaves other bits alone.
// Other uses draw only where those bits are clear: with bits of 4, a stored 3 passes and a stored
// 6 does not. The full mask matters too, since glClear obeys it.
void ApplyStencil(RenderState::Stencil use, int bits) {
    const bool marks = use == RenderState::Stencil::Mark;
    Switch(GL_STENCIL_TEST, use != RenderState::Stencil::Off);
    glStencilFunc(marks ? GL_ALWAYS : GL_EQUAL, marks ? bits : 0, bits);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
    glStencilMask(marks ? bits : ~0U);
}

} // namespace

void ApplyRenderState(const RenderState& state, int stencilBits) {
    if (Switch(GL_BLEND, state.blend != RenderState::Blend::Off)) {
        const GLenum behind = state.blend == RenderState::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        // Alpha gathers coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, behind, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (Switch(GL_CULL_FACE, state.cull != RenderState::Cull::Off))
        glCullFace(state.cull == RenderState::Cull::Back ? GL_BACK : GL_FRONT);
    // OpenGL writes no depth while the test is disabled, so writing without testing needs the test
    // on and always passing.
    if (Switch(GL_DEPTH_TEST, state.testsDepth || state.writesDepth))
        glDepthFunc(state.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.writesDepth);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
    ApplyStencil(state.stencil, stencilBits);
}

void ApplyClip(const std::optional<Rect>& area, Vec2 targetSize) {
    if (!Switch(GL_SCISSOR_TEST, area.has_value())) return;
    // Edges from 0.25 to 1.5 on a width of 800 become 200 and 800. Rounding edges instead of sizes
    // lets adjoining areas meet exactly.
    const Vec2i min = glm::round(glm::clamp(area->Min(), 0.0f, 1.0f) * targetSize);
    const Vec2i max = glm::round(glm::clamp(area->Max(), 0.0f, 1.0f) * targetSize);
    glScissor(min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
}

} // namespace ostravel
