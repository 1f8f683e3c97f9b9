// Marks what can be seen of an outlined bag, to keep the outline off it.
//! name Velloran/Prototype3D/SoftContourMask
//! queue 2450
//! depth test
//! stencil mark 16
//! include Shaders/Colorless

//! vertex
const float Lead = 0.01; // world units; wins the depth test against the bag itself

vec4 Vertex() {
    return ToClip(WorldPosition() - uForward * Lead);
}
