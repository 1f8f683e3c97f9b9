//! name Velloran/V8BeltRepeat
//! queue 3000
//! depth test
//! include Shaders/Picture
//! include Shaders/Belt

varying vec2 vUv;
varying vec4 vColor;

//! vertex
vec4 Vertex() {
    vUv = BeltUv();
    vColor = VertexColor();
    return ToClip(WorldPosition());
}

//! fragment
vec4 Fragment() {
    return Picture(vUv, vColor);
}
