/*
 * Lays out a new tournament database and fills in its starting values. create() builds the four
 * tables in a temporary file, in one transaction, and gives the file its real name only when it is
 * complete. The column lists serve twice: they give the SQL for the tables, and their positions
 * turn field numbers into column names for setRows(). As setRows() only updates, insertKeys() must
 * have added a table's rows before it; PlayerData alone starts without rows.
 */
#include "tournament/store/Schema.h"

#include "platform/Database.h"
#include "platform/Dates.h"
#include "platform/DbError.h"
#include "platform/DurableFiles.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/KoLineTables.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"

#include <QFile>
#include <QFileInfo>

namespace Schema {

namespace {

// The position of a name is its PD field number, so the order must match the PD constants. A list
// that is too long does not compile, but one that is too short does, and leaves null pointers at
// its end.
const char* const kPlayerColumns[PD::FieldCount] = {"PlayersSurnameName",
                                                    "PlayersChristianName",
                                                    "PlayersInitial",
                                                    "PlayersAddress1",
                                                    "PlayersAddress2",
                                                    "PlayersTown",
                                                    "PlayersPostCode",
                                                    "PlayersPhone",
                                                    "PlayersEmail",
                                                    "PlayersGrade",
                                                    "MailingList",
                                                    "PlayerNumber",
                                                    "PlayerStatus",
                                                    "Seed",
                                                    "PlayersCountry",
                                                    "DateOfBirth",
                                                    "ClubBelongsTo",
                                                    "PlayersState",
                                                    "PlayersSex",
                                                    "PairListed",
                                                    "Spare20",
                                                    "DoublesPartner",
                                                    "MixedPartner",
                                                    "Spare23",
                                                    "EnteredEvent1",
                                                    "EnteredEvent2",
                                                    "EnteredEvent3",
                                                    "EnteredEvent4",
                                                    "EnteredEvent5",
                                                    "EnteredEvent6",
                                                    "PartnersSurnameName",
                                                    "PartnersChristianName",
                                                    "PartnersInitial",
                                                    "Spare33",
                                                    "CheckInTime",
                                                    "FeesEntries",
                                                    "FeesExtras",
                                                    "FeesPaid",
                                                    "FeesOwing",
                                                    "CheckedIn",
                                                    "TimeAvailable",
                                                    "MatchTime1",
                                                    "MatchPlayed1",
                                                    "MatchTime2",
                                                    "MatchPlayed2",
                                                    "MatchTime3",
                                                    "MatchPlayed3",
                                                    "MatchTime4",
                                                    "MatchPlayed4",
                                                    "MatchTime5",
                                                    "MatchPlayed5",
                                                    "MatchTime6",
                                                    "MatchPlayed6",
                                                    "MatchTime7",
                                                    "MatchPlayed7",
                                                    "MatchTime8",
                                                    "MatchPlayed8",
                                                    "MatchTime9",
                                                    "MatchPlayed9",
                                                    "MatchTime10",
                                                    "MatchPlayed10",
                                                    "MatchTime11",
                                                    "MatchPlayed11",
                                                    "MatchTime12",
                                                    "MatchPlayed12",
                                                    "MatchTime13",
                                                    "MatchPlayed13",
                                                    "MatchTime14",
                                                    "MatchPlayed14",
                                                    "MatchTime15",
                                                    "MatchPlayed15",
                                                    "EventFinished1",
                                                    "EventFinished2",
                                                    "EventFinished3",
                                                    "EventFinished4",
                                                    "EventFinished5",
                                                    "EventFinished6",
                                                    "PlayerListed",
                                                    "FeesDatePaid"};

// Single fields are picked out by the switch, the two runs of six event slots by range, and what
// is left is text. A new numeric field must therefore be named here, or its column becomes TEXT.
Affinity playerAffinity(int f) {
    switch (f) {
    case PD::MailingList:
    case PD::PlayerNumber:
    case PD::Seed:
    case PD::PlayersSex:
    case PD::PairListed:
    case PD::DoublesPartner:
    case PD::MixedPartner:
    case PD::CheckedIn:
    case PD::PlayerListed:
        return Affinity::Integer;
    case PD::FeesEntries:
    case PD::FeesExtras:
    case PD::FeesPaid:
    case PD::FeesOwing:
        return Affinity::Real;
    case PD::Spare20:
    case PD::Spare23:
    case PD::Spare33:
        return Affinity::Any;
    default:
        break;
    }
    if (f >= PD::EnteredEvent1 && f <= PD::EnteredEvent6)
        return Affinity::Integer;
    // EventFinished1 to EventFinished6, one flag for each event slot; the end is written as + 6
    // and excluded.
    if (f >= PD::EventFinished1 && f < PD::EventFinished1 + 6)
        return Affinity::Integer;
    return Affinity::Text;
}

// The fields the rules that walk every player read as whole numbers: the
// number, status, sex, check-in, partners, and each slot's event and
// finished flag.
bool isWhole(int f) {
    switch (f) {
    case PD::PlayerNumber:
    // PlayerStatus counts as whole here although playerAffinity() gives it a TEXT column, while
    // Seed and MailingList are INTEGER columns and are not in this set. The two functions
    // therefore cannot be derived from each other, and a new field has to be considered in both.
    case PD::PlayerStatus:
    case PD::PlayersSex:
    case PD::CheckedIn:
    case PD::DoublesPartner:
    case PD::MixedPartner:
        return true;
    default:
        break;
    }
    return (f >= PD::EnteredEvent1 && f <= PD::EnteredEvent6) ||
           (f >= PD::EventFinished1 && f < PD::EventFinished1 + 6);
}

// The leading space lets the result follow a quoted column name directly. Any gives no type at
// all, and SQLite then stores a value as it is bound, without converting it between text and
// number.
QString affinitySql(Affinity a) {
    switch (a) {
    case Affinity::Text:
        return QStringLiteral(" TEXT");
    case Affinity::Integer:
        return QStringLiteral(" INTEGER");
    case Affinity::Real:
        return QStringLiteral(" REAL");
    case Affinity::Any:
        break;
    }
    return QString();
}

// Element i is named Field followed by i, so a field number is both the index in the list and the
// number in the column's name. The columns carry no type, as the same field can hold text in one
// row and a number in another.
std::vector<Column> numbered(int count) {
    std::vector<Column> cols;
    for (int i = 0; i < count; ++i)
        cols.push_back({QStringLiteral("Field%1").arg(i), Affinity::Any});
    return cols;
}

// Each column brings its own comma in front, so the result fits only after a first column, here
// the key. createPlayerData() has no key column and joins its list itself.
QString columnsSql(const std::vector<Column>& cols) {
    QString s;
    for (const Column& c : cols)
        s += QStringLiteral(", \"%1\"%2").arg(c.name, affinitySql(c.affinity));
    return s;
}

// Adds rows 0 to count - 1 holding only their key.
void insertKeys(Database& db, const QString& table, const QString& key, int count) {
    // The bound value is the last key, not the count: for 200 rows it is 199, and the recursion
    // stops once x reaches it. Row 0 is the start of the recursion and is added even for a count
    // of 0. The table name is quoted here, but the key has to arrive with its quotes.
    db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n "
                           "WHERE x < ?) INSERT INTO \"%1\" (%2) SELECT x FROM n")
                .arg(table, key),
            {count - 1});
}

using Values = std::vector<std::pair<int, QVariant>>;

// Sets the given fields on the rows from `first` to `last`.
void setRows(Database& db, const QString& table, const QString& key,
             const std::vector<Column>& cols, int first, int last, const Values& values) {
    // Without fields the statement would read SET WHERE, which is not valid SQL.
    if (values.empty())
        return;
    QString sets;
    QVariantList params;
    // The parameters are bound by position, so they are gathered in the order of the question
    // marks: first the values in the order of their columns, then the two ends of the row range.
    for (const auto& [field, v] : values) {
        if (!sets.isEmpty())
            sets += QStringLiteral(", ");
        sets += QStringLiteral("\"%1\" = ?").arg(cols[static_cast<size_t>(field)].name);
        params << v;
    }
    params << first << last;
    db.exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE %3 BETWEEN ? AND ?").arg(table, sets, key),
            params);
}

// A row of EntryFees serves several purposes at once: row 1, for instance, holds event 1, an
// option flag, a label setting and entry 1 of the line tables, each in its own fields. The steps
// below can fill the same rows one after another because setRows() changes only the fields it is
// given.
void createEntryFees(Database& db, const QDate& today) {
    const auto cols = entryFeesColumns();
    const QString t = QStringLiteral("EntryFees");
    const QString key = QStringLiteral("\"RowPos\"");
    // The last column is computed from Field46 whenever it is read and takes no space in the file.
    // It cannot be written to, and it is not among entryFeesColumns(), so field numbers do not
    // reach it.
    db.exec(QStringLiteral("CREATE TABLE \"EntryFees\" (\"RowPos\" INTEGER PRIMARY KEY%1, "
                           "\"tempscanchannumber\" INTEGER GENERATED ALWAYS AS "
                           "(CAST(\"Field46\" AS INTEGER)) VIRTUAL)")
                .arg(columnsSql(cols)));
    // The rows have to exist before the first setRows(): an update of a missing row changes
    // nothing and reports no error.
    insertKeys(db, t, key, Rows::EntryFeesRows);
    const QString& dash = StoredCodes::NoListEntry;
    setRows(db, t, key, cols, 0, 0,
            {{EF::NumberOfEvents, 1},
             {EF::ClubListName, dash},
             {EF::StateListName, dash},
             {EF::CountryListName, dash},
             {EF::LastPlayerNumber, 0},
             {EF::LogoFileName, QStringLiteral("")},
             {EF::LastUseDate, Dates::format(today)},
             {EF::SplitterBarWidth, 5},
             {EF::EventsListShading, 0},
             {EF::EventsListFontSize, 0},
             {EF::EventsListBorders, 0},
             {EF::ReportShading, 0},
             {EF::ReportFontSize, 0},
             {EF::ReportBorders, 0},
             {EF::NumberOfCourts, 10},
             {EF::SplashAutoClose, 0},
             {EF::TimesMatchTypes, 7},
             {EF::TimesSexFilter, 0},
             {EF::TimesReport, 0},
             {EF::TimesShading, 0},
             {EF::TimesFontSize, 0},
             {EF::TimesBorders, 0},
             {EF::ScheduleCourts, 1}});
    // Each event starts as a newly defined event; field 0 holds its number.
    setRows(db, t, key, cols, 1, Rows::MaxEvents,
            {{EF::EventName, QStringLiteral("New Event")},
             {EF::EventFee, QStringLiteral("0")},
             {EF::EventType, 0},
             {EF::EventAgeDate, QStringLiteral("2/02/2012")},
             {EF::EventRoundFormat, 1},
             {EF::EventFinalFormat, 1},
             {EF::EventKoRr, 0},
             {EF::EventGrade, QStringLiteral("New Event")},
             {EF::EventMatchMinutes, 30}});
    // Each row gets a different value here, which setRows() cannot do, since it writes one value
    // to the whole range. Rows 1 to 40 are those of Rows::MaxEvents.
    db.exec(QStringLiteral("UPDATE EntryFees SET Field0 = RowPos WHERE RowPos BETWEEN 1 AND 40"));
    // Three label settings share one field and are told apart by their row: 1 for the font size, 5
    // for the country and 6 for the logo.
    for (int r : {Rows::LabelsFontSizeRow, Rows::LabelsAddCountryRow, Rows::LabelsAddLogoRow})
        setRows(db, t, key, cols, r, r, {{EF::LabelsFontSize, 0}});
    setRows(db, t, key, cols, Rows::NumberOfDaysRow, Rows::NumberOfDaysRow,
            {{EF::NumberOfDays, 3}});
    setRows(db, t, key, cols, 0, Rows::OptionRows - 1, {{EF::OptionFlag, 0}});
    setRows(db, t, key, cols, Rows::ListStyleRow, Rows::ListStyleRow, {{EF::PlayerListStyle, 0}});
    // This range goes up to row 50, past the 40 rows of the events.
    setRows(db, t, key, cols, 1, 50, {{EF::EventIndSelected, 0}});
    setRows(db, t, key, cols, 0, 4,
            {{EF::ShowEventType, 1}, {EF::CourtTabName, QStringLiteral("Not Set")}});
    // Row r takes the lines of entry r for the sheet sizes that have such an entry. Row 5, for
    // example, gets nothing for sheets of 2 and 4; for 8 it gets a first-round line but no bye
    // line, as 5 is not below 8 / 2; for 16, 32 and 64 it gets both. Values are gathered per row
    // so that one update writes them together.
    for (int r = 0; r < KoBracket::MostEntries; ++r) {
        Values v;
        for (int sheet : {2, 4, 8, 16, 32, 64}) {
            int line = KoLineTables::firstRoundLine(sheet, r);
            if (line >= 0)
                v.push_back({KoLineTables::firstRoundColumn(sheet), line});
            int bye = KoLineTables::byeLine(sheet, r);
            // A -1 is not stored: entries in the lower half of the order have no bye line, and
            // their field is left out of the update.
            if (bye >= 0)
                v.push_back({KoLineTables::byeColumn(sheet), bye});
        }
        setRows(db, t, key, cols, r, r, v);
    }
}

// All 2880 rows get the same starting values, for the round-robin and the knock-out fields alike,
// because the two kinds of block lie over the same rows in different fields. Row 64, for example,
// is position 2 of event 1's sheet 8 and also the first knock-out line of event 2.
void createEvents(Database& db) {
    const auto cols = eventsColumns();
    const QString t = QStringLiteral("Events");
    const QString key = QStringLiteral("\"RowPos\"");
    db.exec(QStringLiteral("CREATE TABLE \"Events\" (\"RowPos\" INTEGER PRIMARY KEY%1)")
                .arg(columnsSql(cols)));
    insertKeys(db, t, key, Rows::EventsRows);
    const QString e = QStringLiteral("");
    Values v = {{EV::RrPlayerName, e},
                {EV::RrPlayerNumber, 0},
                {EV::RrPartnerName, e},
                {EV::RrPartnerNumber, 0}};
    // Fields 4 to 11 are the games against positions 1 to 8, as Rows::rrGamesField() numbers them
    // (3 + 1 to 3 + 8); field 12, next to them, starts out the same way.
    for (int f = 4; f <= 12; ++f)
        v.push_back({f, e});
    v.insert(v.end(), {{EV::RrPlayerState, StoredCodes::Unavailable},
                       {EV::RrSheetUsed, e},
                       {EV::RrSheetEntries, e},
                       {EV::RrSheetKind, e},
                       {EV::RrCourtNow, 0},
                       {EV::RrCourtNext, 0},
                       {EV::RrPartnerState, StoredCodes::Unavailable},
                       {EV::RrOpponentNext, 0},
                       {EV::RrOpponentNow, 0},
                       {EV::RrSheetToPlay, 0},
                       {EV::RrEventToPlay, 0},
                       {EV::RrSheetGameSet, 0}});
    // Each match round has a group of six fields, found by its base: 29 for round 1, 35 for round
    // 2. The codes must be ones that koGroupBase() knows, as a base of -1 would set fields that
    // belong to something else.
    for (int code : KoBracket::MatchRoundCodes) {
        int base = Rows::koGroupBase(code);
        v.insert(v.end(), {{base + EV::KoEntryName, e},
                           {base + EV::KoPlayerNumber, 0},
                           {base + EV::KoPartnerName, e},
                           {base + EV::KoPartnerNumber, 0},
                           {base + EV::KoEntryState, StoredCodes::UnavailableKoEntryState},
                           {base + EV::KoMatchScore, e}});
    }
    // The champion's group has no match to follow, so it has five fields instead of six and is set
    // apart from the loop.
    v.insert(v.end(), {{EV::KoChampionName, e},
                       {EV::KoChampionNumber, 0},
                       {EV::KoChampionPartnerName, e},
                       {EV::KoChampionPartnerNumber, 0},
                       {EV::KoFinalScore, e},
                       {EV::KoEntries, e},
                       {EV::KoDrawMade, e},
                       {EV::KoKind, e}});
    // Both ends are included, so a field added between these two constants starts at 0 without
    // further change.
    for (int f = EV::KoReserved; f <= EV::KoGameSet; ++f)
        v.push_back({f, 0});
    setRows(db, t, key, cols, 0, Rows::EventsRows - 1, v);
}

// The table has neither a key column nor starting rows; SQLite's own rowid tells its rows apart.
void createPlayerData(Database& db) {
    const auto cols = playerDataColumns();
    QString sql = QStringLiteral("CREATE TABLE \"PlayerData\" (");
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i)
            sql += QStringLiteral(", ");
        sql += QStringLiteral("\"%1\"%2").arg(cols[i].name, affinitySql(cols[i].affinity));
        // With this collation, comparing and sorting by the two names ignores the case of the
        // letters A to Z, which also holds for playerNameOrder(). SQLite does not fold accented
        // letters.
        if (i == PD::PlayersSurnameName || i == PD::PlayersChristianName)
            sql += QStringLiteral(" COLLATE NOCASE");
    }
    sql += QLatin1Char(')');
    db.exec(sql);
}

void createSchedule(Database& db) {
    db.exec(scheduleTableSql(QStringLiteral("\"sch\"")));
    const auto cols = scheduleColumns();
    const QString t = QStringLiteral("sch");
    // The key column's name is a number, so the quotes are essential: a bare 242 in the WHERE
    // clause would be the constant 242, and an update of row 0 would match no row.
    const QString key = QStringLiteral("\"242\"");
    insertKeys(db, t, key, Rows::ScheduleRows);
    setRows(db, t, key, cols, 0, 0,
            {{SC::DayStart, 540}, {SC::DayFinish, 1080}, {SC::NextPriority, 1}});
    setRows(db, t, key, cols, 0, 4, {{SC::TypeSelected, 0}});
    setRows(db, t, key, cols, 0, 3, {{SC::SchOption, 0}});
    setRows(db, t, key, cols, 29, 29, {{SC::SeparateMulti, 0}});
    // Empty grids of no courts and no time slots, ten manual slots, no
    // priority given.
    setRows(db, t, key, cols, 0, 0, {{SC::GridCourts, 0}});
    setRows(db, t, key, cols, 1, 1, {{SC::GridRows, 0}});
    setRows(db, t, key, cols, 2, 2, {{SC::ManualRows, 10}});
    // Rows 0 to 41, one more on either side than the events 1 to 40.
    setRows(db, t, key, cols, 0, Rows::MaxEvents + 1,
            {{SC::PriMarked, 0},
             {SC::PriNumber, QStringLiteral(" ")},
             {SC::PriEventNo, 0},
             {SC::PriOrder, 0}});
    // The heading rows of the automatic and the manual grid.
    for (int record : {Rows::schAutoRow(0), Rows::schManualRow(0)}) {
        // The same headings go to records 0 and 310, the first of each grid. Record 0 already
        // holds day settings, which stay as they are because the update names only the heading
        // fields and the row mark.
        Values heading;
        for (int f = 0; f < ClockText::HeadingFields; ++f)
            heading.push_back({f, ClockText::headingText(f)});
        heading.push_back({SC::RowMark, 0});
        setRows(db, t, key, cols, record, record, heading);
    }
}

} // namespace

std::vector<Column> entryFeesColumns() {
    return numbered(EF::FieldCount);
}

std::vector<Column> eventsColumns() {
    return numbered(EV::FieldCount);
}

// Unlike the other three lists, this one has real names and types, and it also marks the fields to
// be read as whole numbers. Element f is field f.
std::vector<Column> playerDataColumns() {
    std::vector<Column> cols;
    for (int f = 0; f < PD::FieldCount; ++f)
        cols.push_back({QString::fromLatin1(kPlayerColumns[f]), playerAffinity(f), isWhole(f)});
    return cols;
}

std::vector<Column> scheduleColumns() {
    return numbered(SC::FieldCount);
}

// A list of sort terms without the words ORDER BY. The player number comes last to give players of
// the same name a fixed order.
QString playerNameOrder() {
    return QStringLiteral("PlayersSurnameName ASC, PlayersChristianName ASC, PlayerNumber ASC");
}

// The same four names that create() gives its tables; a table added there belongs here too.
QStringList requiredTables() {
    return {QStringLiteral("EntryFees"), QStringLiteral("Events"), QStringLiteral("PlayerData"),
            QStringLiteral("sch")};
}

// The name goes into the statement as it is, so the caller supplies the quotes. As it is a
// parameter, a table with the same columns can be made under another name.
QString scheduleTableSql(const QString& quotedName) {
    return QStringLiteral("CREATE TABLE %1 (\"242\" INTEGER PRIMARY KEY%2)")
        .arg(quotedName, columnsSql(scheduleColumns()));
}

// Either the complete database stands at the path when this returns, or it throws. A file that was
// there before is never opened or replaced.
void create(const QString& path, const QDate& today) {
    if (QFile::exists(path))
        throw DbError(QStringLiteral("The file \"%1\" exists already.").arg(path));
    // The temporary file is in the same folder as the final one, so the rename does not have to
    // move data to another volume.
    const QString temp = path + QStringLiteral(".new");
    // A file left by an interrupted run would already hold tables, and CREATE TABLE would fail on
    // them.
    QFile::remove(temp);
    try {
        // Declared inside the try block, so that it is destroyed before the handler below deletes
        // the file it had open.
        Database db;
        db.open(temp);
        {
            // The inner braces end the guard's life before the database is closed. One transaction
            // for all four tables also spares a disk write for each of the many updates.
            TransactionGuard tx(db);
            createEntryFees(db, today);
            createEvents(db);
            createPlayerData(db);
            createSchedule(db);
            tx.commit();
        }
        db.close();
    } catch (...) {
        // The half-built file is removed whatever was thrown, and the same exception then goes on
        // to the caller.
        QFile::remove(temp);
        throw;
    }
    // Its contents are on the disk before its name is, and its name before
    // the call returns: a power cut cannot take the new file back.
    FileProblems::SystemFailure why;
    // The rename is tried only after the contents are synced. QFile::rename() does not overwrite,
    // so a file that has appeared at the path since the first check makes it fail and is kept.
    if (!DurableFiles::syncFile(temp, &why) || !QFile::rename(temp, path)) {
        QFile::remove(temp);
        // When it is the rename that failed, why has not been filled in by it, so the colon and
        // the reason are added only if there are words.
        throw DbError(
            QStringLiteral("The new database \"%1\" could not be put in place%2.")
                .arg(path, why.words.isEmpty() ? QString() : QStringLiteral(": ") + why.words));
    }
    // The rename has succeeded by now, so on failure it is the final path that has to be cleared;
    // the file there is the one made by this call.
    if (!DurableFiles::syncFolder(QFileInfo(path).absolutePath(), &why)) {
        QFile::remove(path);
        throw DbError(QStringLiteral("The new database \"%1\" could not be put in place: %2.")
                          .arg(path, why.words));
    }
}

} // namespace Schema
