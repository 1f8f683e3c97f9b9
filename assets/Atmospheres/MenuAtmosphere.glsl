// The menu's backdrop: a tall arched pane with drifting clouds.
//! name Ostravel/MenuAtmosphere
//! queue 3000
//! blend alpha
//! depth test
//! cull off
//! texture _CloudTex
//! float _MenuTime 0
//! include Atmospheres/Weather

//! fragment
const float Horizon = 1.156;

// 0 on the two lamps that hang before the glass.
float BesideLamps(vec2 p) {
    return smoothstep(0.038, 0.055, distance(vec2(abs(p.x - 0.5), p.y), vec2(0.39, 0.75)));
}

vec4 Fragment() {
    vec2 p = PicturePoint();
    float aboveLuggage = 1.0 - smoothstep(1.29, 1.38, p.y);
    float glass = Pane(p, vec2(0.044, 0.245), vec2(0.956, 2.0), 0.17) * BesideLamps(p) * aboveLuggage;

    vec4 clouds = texture(_CloudTex, vec2(p.x * 0.7 - _MenuTime * 0.004, -p.y * 1.4));
    clouds.rgb *= Mists[int(_Theme)] * vec3(2.6, 3.0, 3.8);
    clouds.a *= glass * (1.0 - smoothstep(0.8, 0.98, p.y)) * (0.2 + 0.2 * _Rain);
    return vec4(Weather(p, _MenuTime, glass, Horizon, clouds), 1.0) * vColor;
}
