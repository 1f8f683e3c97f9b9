#pragma once

namespace ostravel {

/// What a bag rests on: the floor, one lower bag or two.
enum class BagSupportRole { Platform, SingleContact, PressureBridge };

/// In place of a supporting bag's id.
inline constexpr int NoSupport = -1;

constexpr BagSupportRole SupportRoleOf(int layer, int supportB) {
    if (layer == 0) return BagSupportRole::Platform;
    return supportB < 0 ? BagSupportRole::SingleContact : BagSupportRole::PressureBridge;
}

} // namespace ostravel
