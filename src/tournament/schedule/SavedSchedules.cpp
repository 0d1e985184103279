/*
 * Saves copies of the "sch" table under names the user types, each as a table of its own in the
 * same database, and lists, finds and drops them. No register of the copies is kept: list
 * recognises one by a name that is not reserved and by its columns. save runs refusal before it
 * creates anything, and remove drops only a table that list returns.
 */
#include "tournament/schedule/SavedSchedules.h"

#include "platform/Database.h"
#include "platform/DbError.h"
#include "tournament/store/Schema.h"

#include <QSet>

namespace SavedSchedules {

namespace {

// Follows a line break in the messages that use it, so save can cut it off and keep the reason
// alone.
const QString kTypeAnother = QStringLiteral(
    "Type another name for the schedule in the box above and press \"Save Schedule\".");

// Case is ignored because SQLite ignores it in table names: "SCH" would mean the same table as
// "sch".
bool isReserved(const QString& name) {
    if (name.startsWith(EngineTablePrefix, Qt::CaseInsensitive))
        return true;
    for (const QString& r : reservedNames())
        if (r.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The names of every object of the file (tables, indexes, views,
// triggers), in the order the file made them.
QStringList objectNames(Database& db, bool tablesOnly) {
    QStringList names;
    for (const QVariantList& row :
         db.rows(tablesOnly ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                             "ORDER BY rowid")
                            : QStringLiteral("SELECT name FROM sqlite_master ORDER BY rowid")))
        names << row.value(0).toString();
    return names;
}

bool hasScheduleLayout(Database& db, const QString& table) {
    QSet<QString> columns;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        columns.insert(row.value(0).toString());
    if (!columns.contains(QStringLiteral("242")))
        return false;
    for (const Column& c : Schema::scheduleColumns())
        if (!columns.contains(c.name))
            return false;
    return true;
}

QString scheduleColumnList() {
    // The quotes matter: a bare 242 in the SELECT would be the number, not the column.
    QString s = QStringLiteral("\"242\"");
    for (const Column& c : Schema::scheduleColumns())
        s += QStringLiteral(", ") + Database::quoted(c.name);
    return s;
}

} // namespace

const QStringList& reservedNames() {
    static const QStringList names = {QStringLiteral("EntryFees"),
                                      QStringLiteral("Events"),
                                      QStringLiteral("MSysAccessObjects"),
                                      QStringLiteral("MSysAccessXML"),
                                      QStringLiteral("MSysACEs"),
                                      QStringLiteral("MSysNavPaneGroupCategories"),
                                      QStringLiteral("MSysNavPaneGroups"),
                                      QStringLiteral("MSysNavPaneGroupToObjects"),
                                      QStringLiteral("MSysNavPaneObjectIDs"),
                                      QStringLiteral("MSysObjects"),
                                      QStringLiteral("MSysQueries"),
                                      QStringLiteral("MSysRelationships"),
                                      QStringLiteral("PlayerData"),
                                      QStringLiteral("sch")};
    return names;
}

// Both refusal and save take the name from here, so the name tested is the name created.
QString nameOf(const QString& typed) {
    return typed.trimmed();
}

// The first rule broken decides the message, and no value means the name can be used. A reserved
// name whose table is already in the file is therefore reported as existing; the reserved message
// is for those not there.
std::optional<Refusal> refusal(Database& db, const QString& typed) {
    const QString name = nameOf(typed);
    const QString notAllowed = QStringLiteral("Not Allowed");
    if (name.isEmpty())
        return Refusal{QStringLiteral("No Name"),
                       QStringLiteral("There is no schedule name to save.\nType a name for the "
                                      "schedule in the box above and press \"Save Schedule\".")};
    // Indexes, views and triggers are compared too, not just tables, as SQLite will not create a
    // table under the name of an existing index or view.
    for (const QString& existing : objectNames(db, false))
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return Refusal{notAllowed,
                           QStringLiteral("You cannot use that name, it already exists.\n") +
                               kTypeAnother};
    if (isReserved(name))
        return Refusal{notAllowed,
                       QStringLiteral("You cannot use that name, it is kept for the program's "
                                      "own tables.\n") +
                           kTypeAnother};
    // Tabs and line breaks at either end are already trimmed away by nameOf, so this catches those
    // inside the name.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return Refusal{notAllowed, QStringLiteral("A schedule name cannot hold tabs, line "
                                                      "breaks or other control characters.\n") +
                                           kTypeAnother};
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (name.size() > MaxNameLength)
        return Refusal{notAllowed,
                       QStringLiteral("A schedule name can be at most %1 characters long.\n")
                               .arg(MaxNameLength) +
                           kTypeAnother};
    return std::nullopt;
}

void save(Database& db, const QString& typed) {
    // The error carries only the first line of the refusal, for instance "You cannot use that
    // name, it already exists."
    if (const auto refused = refusal(db, typed))
        throw DbError(refused->text.section(QLatin1Char('\n'), 0, 0));
    const QString table = Database::quoted(nameOf(typed));
    db.exec(Schema::scheduleTableSql(table));
    const QString columns = scheduleColumnList();
    // Naming the columns on both sides pairs them by name, whatever their order in the two tables.
    // Both arguments go into one arg call so that a "%2" within the schedule's name is not itself
    // replaced.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM \"sch\"").arg(table, columns));
}

QStringList list(Database& db) {
    QStringList out;
    for (const QString& t : objectNames(db, true))
        if (!isReserved(t) && hasScheduleLayout(db, t))
            out << t;
    return out;
}

// Returns the spelling held in the list, or an empty string when nothing matches.
QString listedName(const QStringList& listed, const QString& name) {
    for (const QString& t : listed)
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return QString();
}

void remove(Database& db, const QString& name) {
    // Looking the name up first lets "summer" drop a table stored as "Summer", and turns any table
    // that is not a saved schedule into the error below.
    const QString table = listedName(list(db), name);
    if (table.isEmpty())
        throw DbError(QStringLiteral("There is no saved schedule named \"%1\".").arg(name));
    db.exec(QStringLiteral("DROP TABLE %1").arg(Database::quoted(table)));
}

} // namespace SavedSchedules
