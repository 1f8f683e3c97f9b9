// Red is the depth within the casters' range, green the share of the texel that they cover.
//! name Ostravel/Passes/OcclusionDepth

varying float vDepth;

//! vertex
vec4 Vertex() {
    vec3 world = WorldPosition();
    vDepth = (ViewDepth(world) - uOcclusionNear) / uOcclusionRange;
    return ToClip(world);
}

//! fragment
vec4 Fragment() {
    return vec4(vDepth, 1.0, 0.0, 1.0);
}
