// A bag on a belt: lit as ever, but unseen behind its lane's intake mask.
//! name Velloran/Prototype3D/HybridReceivingBag
//! float _LaneBit 1
//! stencil outside _LaneBit
//! include Shaders/LitSurface
