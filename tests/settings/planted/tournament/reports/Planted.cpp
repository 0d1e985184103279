// Planted for the check of the settings' readers: the number of courts and
// the club's name read by their stored columns in SQL and by bare numbers,
// four times, beside reads that pass.
#include "platform/Database.h"
QVariant courts = db.value(QStringLiteral("SELECT \"Field37\" FROM \"EntryFees\" WHERE \"RowPos\" = 0"));
db.exec(QStringLiteral("UPDATE EntryFees SET field9 = ? WHERE RowPos = 0"), {name});
QVariant scan = db.value(QStringLiteral("SELECT \"Field46\", \"Field370\" FROM \"EntryFees\""));
int n = entryFees.toInt(Rows::Settings, 37);
QString club = entryFees.text(Rows::Settings,
                              (9));
QString event = entryFees.text(Rows::eventRow(2), 1);
int parsed = QStringLiteral("10").toInt(&ok, 10);
int rounded = Cell::toInt(v, 0);
