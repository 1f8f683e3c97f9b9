// The hall's backdrop: one pane across the top of the picture.
//! name Ostravel/GameAtmosphere
//! queue 3000
//! depth test
//! cull off
//! float _AmbientTime 0
//! include Atmospheres/Weather

//! fragment
const float Horizon = 0.38;

vec4 Fragment() {
    vec2 p = PicturePoint();
    float glass = Pane(p, vec2(0.026, -1.0), vec2(0.974, 0.636), 0.05);
    return vec4(Weather(p, _AmbientTime, glass, Horizon, vec4(0.0)) * vColor.rgb, 1.0);
}
