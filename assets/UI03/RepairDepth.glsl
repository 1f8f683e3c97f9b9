// The repair sign. It is drawn before the hall's artwork, so it writes its depth to stay in front of that.
//! name Ostravel/RepairDepth
//! queue 3000
//! include Shaders/Picture

varying vec2 vUv;
varying vec4 vColor;

//! vertex
// The caption lies in the sign's plane: rounding gives both exactly the same depth.
const float DepthSteps = 512.0;

vec4 Vertex() {
    vUv = Uv();
    vColor = VertexColor();
    vec4 clip = ToClip(WorldPosition());
    return vec4(clip.xy, round(clip.z * DepthSteps) / DepthSteps, 1.0);
}

//! fragment
vec4 Fragment() {
    return CutOut(Picture(vUv, vColor), 0.15);
}
