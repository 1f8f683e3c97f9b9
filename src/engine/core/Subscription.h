#pragma once

#include <memory>

namespace ostravel {

/// Keeps a listener subscribed to an Event until it is reset, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { listener.reset(); }
    explicit operator bool() const { return listener != nullptr; }

private:
    std::shared_ptr<void> listener;
};

} // namespace ostravel
