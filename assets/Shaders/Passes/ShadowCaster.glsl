//! name Ostravel/Passes/ShadowCaster
//! include Shaders/PlainVertex
//! include Shaders/Colorless
