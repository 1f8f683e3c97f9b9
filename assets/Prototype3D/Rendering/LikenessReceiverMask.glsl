// Hides the lit surfaces that are drawn after it, and leaves the artwork alone.
//! name Velloran/Prototype3D/LikenessReceiverMask
//! queue 3101
//! depth off
//! cull off
//! stencil mark 32
//! include Shaders/PlainVertex
//! include Shaders/Colorless
