#pragma once

namespace ostravel {

struct StartupHooks;

/// Adds the start-up hooks of everything in this folder.
void AddPrototypeHooks(StartupHooks& hooks);

} // namespace ostravel
