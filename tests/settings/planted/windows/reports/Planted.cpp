// Planted for the check of the settings' readers: the guarded header included
// where no field is written, and the number of events read under the name of
// its ordinal on the event rows.
#include "tournament/store/Fields.h"
#include "tournament/store/SettingsFields.h"
int events = entryFees.toInt(Rows::Settings, EF::EventNumber);
QString name = entryFees.text(Rows::eventRow(1), EF::EventName);
