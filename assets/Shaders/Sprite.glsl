//! name Ostravel/Sprite
//! queue 3000
//! depth test
//! include Shaders/PlainPicture
