#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <vector>

namespace ostravel {

/// Calls its listeners in the order in which they came. One that leaves during a Raise is not called any more; one
/// that arrives during it waits for the next.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(shared);
        return Subscription(std::move(shared));
    }

    void Raise(Args... args) const {
        for (const auto snapshot = listeners; const auto& entry : snapshot)
            if (const auto listener = entry.lock()) (*listener)(args...);
    }

    void Clear() { listeners.clear(); }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

} // namespace ostravel
