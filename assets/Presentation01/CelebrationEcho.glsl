// A faint copy of a bag. It goes unblended onto the empty stage before the bags, so that the stage's picture keeps
// straight alpha.
//! name Ostravel/CelebrationEcho
//! queue 1900
//! depth off
//! color _Color 1 1 1 0.1 instanced
//! include Shaders/PlainVertex

//! fragment
vec4 Fragment() {
    return _Color;
}
