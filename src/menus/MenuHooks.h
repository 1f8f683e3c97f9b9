#pragma once

namespace ostravel {

struct StartupHooks;

/// Adds the start-up hooks of everything in this folder.
void AddMenuHooks(StartupHooks& hooks);

} // namespace ostravel
