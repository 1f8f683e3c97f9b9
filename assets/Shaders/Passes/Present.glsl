// Copies the finished picture to the window, as sRGB unless the window sees to that itself.
//! name Ostravel/Passes/Present
//! depth off
//! float _Encode 1
//! include Shaders/FlatVertex

//! fragment
uniform highp sampler2D uSource;

vec4 Fragment() {
    vec3 light = texture(uSource, vUv).rgb;
    vec3 srgb = mix(light * 12.92, 1.055 * pow(light, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, light));
    return vec4(mix(light, srgb, _Encode), 1.0);
}
