// A soft outline: the bag's shape, swollen by _Width pixels of the reference screen, wherever the bag itself is not.
//! name Velloran/Prototype3D/DepthContour
//! queue 3040
//! order any
//! blend alpha
//! depth test
//! stencil outside 16
//! float _Width 3.5
//! float _Opacity 0.9
//! float _GlowPulse 0
//! color _Color 1 1 1 1 instanced
//! float _PulsePhase 0 instanced
//! float _ColourCycle 0 instanced
//! vector _EdgeDirection 0 0 0 0 instanced
//! vector _EdgeOrigin 0 0 0 0 instanced

varying vec4 vColor;
varying float vFacing;

//! vertex
const float PixelsPerUnit = 125.0;
const float Lead = 0.06; // world units; lifts the outline off whatever the bag rests on
const float PulseRate = 2.4; // radians a second
const float CycleRate = 0.9;
const vec3 CycleColor = vec3(0.62, 0.95, 0.86);

vec4 Vertex() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    float pulse = 0.5 + 0.5 * sin(uTime * PulseRate + _PulsePhase);
    float cycle = _ColourCycle * (0.5 + 0.5 * sin(uTime * CycleRate + _PulsePhase));

    // With a free edge, that side grows bright and wide and the rest fades.
    float hasEdge = dot(_EdgeDirection.xyz, _EdgeDirection.xyz);
    float onEdge = smoothstep(0.0, 0.7, dot(normalize(world - _EdgeOrigin.xyz), _EdgeDirection.xyz));
    float emphasis = mix(1.0, mix(0.3, 1.6, onEdge), hasEdge);

    float opacity = _Color.a * _Opacity * emphasis * mix(1.0, 0.45 + 0.75 * pulse, _GlowPulse);
    vColor = vec4(mix(_Color.rgb, CycleColor, cycle * 0.7), min(opacity, 1.0));
    vFacing = -dot(normal, uForward);
    return ToClip(world + normal * (_Width * max(emphasis, 1.0) / PixelsPerUnit) - uForward * Lead);
}

//! fragment
// The swollen shape turns away from the eye at its rim, which is where it fades: a glow over all of its width.
vec4 Fragment() {
    return vec4(vColor.rgb, vColor.a * smoothstep(0.0, mix(0.35, 0.75, _GlowPulse), vFacing));
}
