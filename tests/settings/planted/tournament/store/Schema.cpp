// Planted for the check of the settings' readers: a new file's values name
// every field, by name, column and number.
#include "tournament/store/SettingsFields.h"
{EF::NumberOfEvents, 1}, {EF::EventKoRr, 0}, {EF::OptionFlag, 0}, {EF::LogoFileName, ""},
db.exec(QStringLiteral("UPDATE \"EntryFees\" SET \"Field37\" = 10 WHERE \"RowPos\" = 0"));
t.set(Rows::Settings, 40, 0);
