//! name Ostravel/Passes/Caster
//! include Shaders/PlainVertex
//! include Shaders/Colorless
