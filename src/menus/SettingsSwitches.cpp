/*
 * Keeps switches as integer preferences: one never stored reads as on, and each change is saved at
 * once.
 */
#include "menus/SettingsSwitches.h"

#include "engine/storage/Preferences.h"

namespace ostravel {

bool SettingsSwitches::IsOn(int index) {
    return Preferences::GetInt(Keys.at(index), 1) != 0;
}

void SettingsSwitches::Store(int index, bool on) {
    Preferences::SetInt(Keys.at(index), on ? 1 : 0);
    Preferences::Save();
}

} // namespace ostravel
