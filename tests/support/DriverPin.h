#pragma once

namespace ostravel {

/// Keeps the graphics driver that the open window loaded in memory until the process ends. Closing the last window
/// unloads it otherwise, and the leak checker can then no longer name the driver as the owner of what it keeps.
void PinGraphicsDriver();

} // namespace ostravel
