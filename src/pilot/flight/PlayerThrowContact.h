#pragma once

#include "pilot/flight/ThrowFlights.h"

namespace ostravel {

/// Passes every contact of a bag that has ever been thrown on to the flights.
class PlayerThrowContact final : public Component, public ContactListener {
public:
    PlayerThrowContact(ThrowFlights& flights, PilotBag& bag) : flights(flights), bag(bag) {}

    void OnContact(const Collision& collision) override { flights.ThrowContact(bag, collision); }

private:
    ThrowFlights& flights;
    PilotBag& bag;
};

} // namespace ostravel
