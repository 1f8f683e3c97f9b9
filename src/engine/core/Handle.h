#pragma once

#include "engine/core/InvalidOperation.h"
#include "engine/core/Tracked.h"

#include <compare>
#include <concepts>
#include <cstddef>

namespace ostravel {

/// A weak reference that tests as empty once its target is gone. Handles sort by the age of their targets, so a
/// std::map or std::set of them is always walked in the same order.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), identity(target ? target->TrackedIdentity() : Tracked::Identity()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return Tracked::IsAlive(identity) ? target : nullptr; }
    explicit operator bool() const { return Tracked::IsAlive(identity); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw InvalidOperation("Use of an object that does not exist");
        return *target;
    }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Handle& other) const { return identity.serial == other.identity.serial; }
    std::strong_ordering operator<=>(const Handle& other) const { return identity.serial <=> other.identity.serial; }

private:
    T* target = nullptr;
    Tracked::Identity identity;
};

} // namespace ostravel
