#pragma once

#include <utility>

namespace ostravel {

/// Runs an action when its scope ends, also when that scope is a sequence that gets stopped. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

} // namespace ostravel
