#pragma once

#include "pilot/PilotFamily.h"

namespace ostravel {

class HeaderBar;
class PointerRouter;
class RepairAdverts;

/// What the hosts of the tour and of the appearance window have in common: each has a button in the header, and opens
/// only when the other, the menu, the repair offer and any advert are out of the way.
class WindowHost : protected PilotFamily {
protected:
    WindowHost(const PilotContext& context, const HeaderBar& header, PointerRouter& pointer,
               const RepairAdverts& adverts)
        : PilotFamily(context), header(header), pointer(pointer), adverts(adverts) {}

    bool MayOpen() const;
    /// Drops the bag under the finger, and closes the settings.
    void MakeWay();
    /// The press is on that button of the header, and nothing covers it.
    bool PressesButton(int slot, Vec2 point) const;

    const HeaderBar& header;

private:
    bool IsAnyOpen() const;

    PointerRouter& pointer;
    const RepairAdverts& adverts;
};

} // namespace ostravel
