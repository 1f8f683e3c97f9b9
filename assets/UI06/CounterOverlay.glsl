// Canvas graphics that nothing in the scene may cover.
//! name Ostravel/CounterOverlay
//! queue 4000
//! depth off
//! include Shaders/PlainPicture
