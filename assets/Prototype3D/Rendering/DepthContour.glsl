// A soft outline. The far half of a smooth shell is pushed outward across the screen and the near half stays, so the
// triangles between the two make a band of even width around the bag. Only that band is painted.
//! name Velloran/Prototype3D/DepthContour
//! queue 3040
//! order any
//! blend alpha
//! depth test
//! stencil outside 16
//! float _Width 4.6
//! float _Opacity 0.95
//! float _GlowPulse 0
//! color _Color 1 1 1 1 instanced
//! float _PulsePhase 0 instanced
//! float _ColourCycle 0 instanced
//! vector _EdgeDirection 0 0 0 0 instanced
//! vector _EdgeOrigin 0 0 0 0 instanced

varying vec4 vColor;
varying float vAcross; // 0 at the bag and 1 at the band's outer edge

//! vertex
const float WidthUnit = 0.019; // world units
const float Lead = 0.55;       // world units; clears the floor and the neighbours, but not a bag that is carried past
const float PulseRate = 2.4;   // radians a second
const float CycleRate = 0.9;
const vec3 CycleColor = vec3(0.62, 0.95, 0.86);
const float Brightening = 1.2; // it is light, and must outshine the bags

vec4 Vertex() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    float away = dot(normal, uForward);
    vec3 outward = normalize(normal - uForward * away + 1e-5);
    float pulse = _GlowPulse * (0.5 + 0.5 * sin(uTime * PulseRate + _PulsePhase));
    float cycle = _ColourCycle * (0.5 + 0.5 * sin(uTime * CycleRate + _PulsePhase));

    // With a free edge, that side grows bright and wide and the rest fades.
    float hasEdge = dot(_EdgeDirection.xyz, _EdgeDirection.xyz);
    float onEdge = smoothstep(0.0, 0.7, dot(normalize(world - _EdgeOrigin.xyz), _EdgeDirection.xyz));
    float emphasis = mix(1.0, mix(0.3, 1.6, onEdge), hasEdge);

    float opacity = _Color.a * _Opacity * emphasis * (1.0 + _GlowPulse + pulse);
    vColor = vec4(min(mix(_Color.rgb, CycleColor, cycle * 0.7) * Brightening, 1.0), min(opacity, 1.0));
    vAcross = step(0.0, away);
    float reach = _Width * WidthUnit * max(emphasis, 1.0) * (1.0 + 0.3 * pulse);
    return ToClip(world + outward * (reach * vAcross) - uForward * Lead);
}

//! fragment
vec4 Fragment() {
    float line = 1.0 - smoothstep(0.35, 1.0, vAcross);
    float glow = (1.0 - vAcross) * (1.0 - vAcross);
    return vec4(vColor.rgb, vColor.a * mix(line, glow, _GlowPulse) * step(1e-3, vAcross));
}
