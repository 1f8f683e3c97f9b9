// The heap's shade on the platform, fading up the wall: the mesh's u is 1 on the floor and 0 on the rim.
//! name Velloran/Prototype3D/BowlGroundShadow
//! float _Strength 0.62
//! include Shaders/GroundShade

//! fragment
vec4 Fragment() {
    return GroundShade(_Strength, smoothstep(0.0, 0.6, vUv.x));
}
