// The heap's shade on a plane, fading towards the plane's edges.
//! name Velloran/Prototype3D/ShadowCatcher
//! float _Strength 0.5
//! include Shaders/GroundShade

//! fragment
vec4 Fragment() {
    return GroundShade(_Strength, 1.0 - smoothstep(0.46, 0.56, length(vUv - 0.5)));
}
