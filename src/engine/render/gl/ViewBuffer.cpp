/*
 * Picks the lights for a layer and uploads them together with the view. Set only keeps the view
 * and forgets the last upload, so UseLayer must follow before drawing; it uploads again only when
 * the lights differ.
 */
#include "engine/render/gl/ViewBuffer.h"

namespace ostravel {

const Light* ViewBuffer::ShadowLight() {
    const auto found =
        std::ranges::find_if(Light::Live(), [](const auto& light) { return light->Settings().softShadows; });
    return found == Light::Live().end() ? nullptr : found->Get();
}

void ViewBuffer::Set(const ViewUniforms& value) {
    view = value;
    uploaded.reset();
}

void ViewBuffer::UseLayer(int layer) {
    const Lights lights = LightsOn(layer);
    if (lights == uploaded) return;
    uploaded = lights;

    ViewUniforms lit = view;
    // Another light is in front when the shadow light's mask leaves this layer out.
    if (lights.front() != ShadowLight()) lit.shadowStrength = 0;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        lit.toLight[i] = Vec4(lights[i] ? -lights[i]->Object().ForwardAxis() : -view.forward, 0);
        if (lights[i]) lit.lightColor[i] = lights[i]->Settings().color.Linear() * lights[i]->Settings().intensity;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(lit), &lit, GL_STREAM_DRAW);
}

ViewBuffer::Lights ViewBuffer::LightsOn(int layer) {
    Lights lights{};
    std::size_t count = 0;
    const auto admit = [&](const Light* light) {
        // A mask of 5 admits layer 2, as 5 >> 2 is 1, but not layer 1.
        if (light && count < lights.size() && (light->Settings().layerMask >> layer & 1) != 0) lights[count++] = light;
    };
    // Goes first, since UseLayer looks for it in front and a full array must not shut it out.
    const Light* shadowLight = ShadowLight();
    admit(shadowLight);
    for (const Handle<Light>& light : Light::Live())
        if (light.Get() != shadowLight) admit(light.Get());
    return lights;
}

} // namespace ostravel
