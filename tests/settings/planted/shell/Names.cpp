// Planted for the check of the settings' readers: three fields named past a
// search for "EF::" and a name, each found.
#include "tournament/store/Fields.h"
using namespace EF;
int courts = entryFees.toInt(Rows::Settings, NumberOfCourts);
int spaced = entryFees.toInt(Rows::Settings, EF:: NumberOfCourts);
QString club = entryFees.text(Rows::Settings, EF::
                                                  ClubName);
QString shown = entryFees.text(Rows::Settings, ClubNameShown); /* ClubName */
QString words = QStringLiteral("ClubName, as the set-up window says it");
