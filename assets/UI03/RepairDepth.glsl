// The repair sign, which floats before the backdrop and behind any bag that passes.
//! name Ostravel/RepairDepth
//! queue 3000
//! depth test
//! include Shaders/PlainPicture
