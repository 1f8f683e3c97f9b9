#pragma once

namespace ostravel {

/// Why a bag that has a way out may still not be taken.
enum class FeelPressureReason { None, SupportingLoad };

} // namespace ostravel
