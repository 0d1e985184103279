#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// Saved schedules: copies of the schedule table sch kept in the same file
// under a name the user types. A typed name never reaches a statement as
// text: it is checked against the naming rule, then quoted as an
// identifier. Only tables of the schedule's layout that are not the
// program's own are listed, and only a listed name is opened or dropped.
namespace SavedSchedules {

// The tables of a tournament file that are never saved schedules (compared
// ignoring case), and the prefix of the database engine's own tables.
const QStringList& reservedNames();
inline const QString EngineTablePrefix = QStringLiteral("sqlite_");
constexpr int MaxNameLength = 64;

// Why a name cannot be saved under: the message's title and text.
struct Refusal {
    QString title;
    QString text;
};
// The name as it is saved: the typed text without blanks around it.
QString nameOf(const QString& typed);
// Nothing when the schedule may be saved under the typed name: it is not
// empty, no table or other object of the file has it in any letter case,
// it is not reserved, holds no control character and is at most 64
// characters long.
std::optional<Refusal> refusal(Database& db, const QString& typed);

// Copies sch with every row under the typed name, as one table of the
// schedule's layout keyed by "242". Throws when the name is refused.
void save(Database& db, const QString& typed);

// The saved schedules of the file, in the order the file made them.
QStringList list(Database& db);
// The listed name that equals the given one ignoring case; empty when none.
QString listedName(const QStringList& listed, const QString& name);
// Drops a saved schedule; throws unless the name is listed.
void remove(Database& db, const QString& name);

} // namespace SavedSchedules
