// The cart's front wall covers the cargo however far that sticks out, and its depth lets the wheel hubs through.
//! name Ostravel/CartFront
//! queue 3150
//! depth write
//! include Shaders/FlatVertex
//! include Shaders/Picture

//! fragment
vec4 Fragment() {
    return CutOut(Picture(vUv, vColor), 0.01);
}
