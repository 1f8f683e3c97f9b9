// Marks where the bags of one lane have vanished into their receiver.
//! name Velloran/Prototype3D/HybridIntakeMask
//! queue 1990
//! depth off
//! cull off
//! float _LaneBit 1
//! stencil mark _LaneBit
//! include Shaders/PlainVertex
//! include Shaders/Colorless
