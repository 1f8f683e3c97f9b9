//! name Ostravel/Canvas
//! queue 3000
//! depth test
//! include Shaders/PlainPicture
