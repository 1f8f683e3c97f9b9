// The standard lit surface. The stencil bit is the receiver mask's.
//! name Ostravel/Lit
//! stencil outside 32
//! include Shaders/LitSurface
