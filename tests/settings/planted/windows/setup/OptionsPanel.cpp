// Planted for the check of the settings' readers: the options' panel writes
// the option flags, and reads no draw type.
#include "tournament/store/SettingsFields.h"
ef.set(Rows::optionRow(k), EF::OptionFlag, v);
const bool ko = !Cell::same(ef.value(row, EF::EventKoRr), 0);
