/*
 * Stores a sequence's hold test in its coroutine's promise, where SequenceRun asks it before each
 * step.
 */
#include "engine/scene/Sequence.h"

namespace ostravel {

Sequence Sequence::HeldWhile(std::function<bool()> held) && {
    coroutine.promise().held = std::move(held);
    return std::move(*this);
}

} // namespace ostravel
