// Flat artwork at the depth of the surface that it shows, so that bags pass before and behind it.
//! name Velloran/Prototype3D/HybridArtwork
//! queue 3000
//! vector _HybridPlane 0 1 0 0
//! vector _HybridForward 0 -1 0 0
//! float _BeltEnabled 0
//! include Shaders/Picture
//! include Shaders/Belt

varying vec2 vUv;
varying vec4 vColor;

//! vertex
vec4 Vertex() {
    vUv = mix(Uv(), BeltUv(), _BeltEnabled);
    vColor = VertexColor();
    // In an orthographic view a corner can slide along its ray onto the plane without moving on the screen.
    vec3 world = WorldPosition();
    float along = -dot(_HybridPlane, vec4(world, 1.0)) / dot(_HybridPlane.xyz, _HybridForward.xyz);
    return vec4(ToClip(world).xy, ToClip(world + _HybridForward.xyz * along).z, 1.0);
}

//! fragment
vec4 Fragment() {
    return CutOut(Picture(vUv, vColor), 0.01);
}
