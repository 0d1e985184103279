/*
 * Builds small tournament databases for tests that need no window, and reads them back to be
 * checked. createTournament writes a new file into a folder and points a Session at it; once the
 * session is open, the builders put players, events, courts and draws into its tables. Checks can
 * take another way: fileRows opens the file over a connection of its own, and fileCell,
 * storedPlayerCell and fileCells go through it, so they tell what reached the disk rather than
 * what the session holds in memory. Copies taken before and after some work are compared by the
 * firstDifference functions, whose empty answer means that nothing differs.
 */
#include "support/TournamentSupport.h"

#include "platform/ActionTransaction.h"
#include "platform/Database.h"
#include "platform/SqliteConnection.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/KoLineTables.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>
#include <sqlite3.h>
#include <stdexcept>

namespace TestSupport {

QString dbPathIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Corv.mdb"));
}

// Leaves the session closed, pointed at the new files: the caller opens it when it wants to.
void createTournament(Session& session, const QString& folder, const QDate& today) {
    Schema::create(dbPathIn(folder), today);
    session.dbFile = dbPathIn(folder);
    session.layoutDir = folder;
    LayoutStore::createFiles(folder, session.baseName);
}

TournamentFixture::TournamentFixture(bool openSession) {
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    // The clock stands still before the tournament is made, because its date goes into the new
    // file. The players' default time available, 11:00:00 AM, is thus an hour ahead.
    clock.set(QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)));
    createTournament(session, dir.path(), clock.today());
    if (openSession)
        session.open();
}

// The session closes in the destructor's body, which runs before the members go, so the database
// is no longer open when the temporary folder is removed.
TournamentFixture::~TournamentFixture() {
    session.close();
}

QString TournamentFixture::dbPath() const {
    return dbPathIn(dir.path());
}

void TournamentFixture::reopen() {
    session.close();
    session.open();
}

// ActionTransaction::run hands back a text only when the body failed, so no value means success.
bool action(Session& session, const std::function<void()>& body) {
    return !ActionTransaction::run(&session.db, body).has_value();
}

// The failure's text, empty on success. A failure with an empty text would look like success here;
// action tells the two apart.
QString actionError(Session& session, const std::function<void()>& body) {
    return ActionTransaction::run(&session.db, body).value_or(QString());
}

void defineEvents(TournamentFixture& fx, const std::vector<EventSpec>& events) {
    fx.eventCount = defineEvents(fx.session, events);
}

// Data rows for a test of how a stored draw type is read: zero, as a number or as text, is the one
// value that is not a knock-out. An empty, null or wordy cell counts as a knock-out.
void drawTypeRows() {
    QTest::addColumn<QVariant>("drawType");
    QTest::addColumn<bool>("knockout");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("\"1\"") << QVariant("1") << true;
    QTest::newRow("2") << QVariant(2) << true;
    QTest::newRow("empty") << QVariant("") << true;
    QTest::newRow("never written") << QVariant() << true;
    QTest::newRow("text") << QVariant("KO") << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("\"0\"") << QVariant("0") << false;
}

// Returns the players' numbers in the order of the specs, not their rows: the player table is
// reopened at the end, so a row is looked up afterwards with rowOfPlayer. A number given in a spec
// is taken as it is, so the caller keeps it from clashing with a player already there.
std::vector<int> addPlayers(Session& session, const std::vector<PlayerSpec>& players) {
    Table& t = session.players();
    std::vector<int> numbers;
    TransactionGuard tx(session.db);
    // Numbering goes on from the stored last number or the highest number in the table, whichever
    // is greater, so a file whose counter lags behind its players still gets fresh numbers.
    int highest = session.entryFees().toInt(Rows::Settings, EF::LastPlayerNumber);
    for (int r = 0; r < t.rowCount(); ++r)
        highest = std::max(highest, t.toInt(r, PD::PlayerNumber));
    for (const PlayerSpec& p : players) {
        const int row = t.appendRow();
        // With the highest number at 0, specs numbered 0, 7 and 0 become players 1, 7 and 8: a
        // given number lifts the count for those after it.
        const int number = p.number > 0 ? p.number : ++highest;
        highest = std::max(highest, number);
        const QString dash = QStringLiteral("--------");
        const std::vector<std::pair<int, QVariant>> values = {
            {PD::PlayersSurnameName, p.surname},
            {PD::PlayersChristianName, p.given},
            {PD::PlayersInitial, p.initial},
            {PD::PlayersGrade, QStringLiteral("Multiple")},
            {PD::MailingList, 0},
            {PD::PlayerNumber, number},
            {PD::PlayerStatus, 400000},
            {PD::Seed, 100},
            {PD::PlayersCountry, dash},
            {PD::DateOfBirth, QStringLiteral("")},
            {PD::ClubBelongsTo, dash},
            {PD::PlayersState, dash},
            {PD::PlayersSex, p.sex},
            {PD::DoublesPartner, 0},
            {PD::MixedPartner, 0},
            {PD::PartnersSurnameName, QStringLiteral("To Be Entered")},
            {PD::PartnersChristianName, QStringLiteral("To Be Entered")},
            {PD::FeesEntries, 0},
            {PD::FeesExtras, 0},
            {PD::FeesPaid, 0},
            {PD::FeesOwing, 0},
            {PD::CheckedIn, 0},
            {PD::TimeAvailable, QStringLiteral("11:00:00 AM")}};
        for (const auto& [f, v] : values)
            t.set(row, f, v);
        for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
            t.set(row, f, 0);
        // Written last, so a spec's own values replace the defaults above, as entrant's grade
        // replaces "Multiple". A player's number belongs in the spec's number field, since the
        // returned list and the stored last number are taken from there.
        for (const auto& [f, v] : p.more)
            t.set(row, f, v);
        numbers.push_back(number);
    }
    session.entryFees().set(Rows::Settings, EF::LastPlayerNumber, highest);
    tx.commit();
    session.reopenPlayers();
    return numbers;
}

// Searches from the top and gives the first match, -1 when no player has the number. playerStatus
// and setPlayerStatus pass the result straight on as a row, so they need a player who exists.
int rowOfPlayer(const Session& session, int number) {
    const Table& t = session.players();
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.toInt(r, PD::PlayerNumber) == number)
            return r;
    return -1;
}

QString playerStatus(const Session& session, int number) {
    return session.players().text(rowOfPlayer(session, number), PD::PlayerStatus);
}

void setPlayerStatus(Session& session, int number, const QString& code) {
    session.players().set(rowOfPlayer(session, number), PD::PlayerStatus, code);
}

// Puts the entries into a spec's further values, which addPlayers writes over its defaults. Events
// fill the slots in order: {3, 5} puts 3 in EnteredEvent1 and 5 in EnteredEvent2. There are six
// slots, so the list holds at most six events.
PlayerSpec entrant(int number, const QString& surname, const QString& given, const QString& initial,
                   int sex, const QString& grade, const QList<int>& events, int doubles,
                   int mixed) {
    PlayerSpec p{surname, given, initial, sex, number};
    p.more.push_back({PD::PlayersGrade, grade});
    for (int s = 0; s < events.size(); ++s)
        p.more.push_back({PD::EnteredEvent1 + s, events[s]});
    p.more.push_back({PD::DoublesPartner, doubles});
    p.more.push_back({PD::MixedPartner, mixed});
    return p;
}

// The field is a position in the schema's column list, which gives the column's name for the
// query; it must be a valid PD field.
QVariant storedPlayerCell(const QString& dbPath, int number, int field) {
    return fileCell(dbPath, QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber"), number,
                    Schema::playerDataColumns()[static_cast<size_t>(field)].name);
}

// For a player not in the file each cell comes back null, which reads here as 0 or an empty text.
PartnerFields storedPartners(const QString& dbPath, int number) {
    return {storedPlayerCell(dbPath, number, PD::DoublesPartner).toInt(),
            storedPlayerCell(dbPath, number, PD::PartnersSurnameName).toString(),
            storedPlayerCell(dbPath, number, PD::PartnersChristianName).toString(),
            storedPlayerCell(dbPath, number, PD::PartnersInitial).toString(),
            storedPlayerCell(dbPath, number, PD::MixedPartner).toInt()};
}

// Makes the database itself refuse an update that names this column for this player, so a test can
// see a store fail midway. Other columns, other players and inserts still pass. The trigger is
// stored in the file under a name made of number and column (player 12 and Seed give
// "refuse_12_Seed"), so the same pair can be refused only once.
void refuseChanges(Session& session, int number, const QString& column) {
    session.db.exec(
        QStringLiteral("CREATE TRIGGER \"refuse_%1_%2\" BEFORE UPDATE OF \"%2\" ON PlayerData "
                       "WHEN OLD.PlayerNumber = %1 BEGIN SELECT RAISE(ABORT, 'Player %1 is "
                       "locked'); END")
            .arg(number)
            .arg(column));
}

// Stores the highest event number as the number of events, not how many were given: events 2 and 5
// store 5. Only this call's list counts, so a second call with lower numbers lowers it, and an
// empty list stores 0.
int defineEvents(Session& session, const std::vector<EventSpec>& events) {
    Table& t = session.entryFees();
    TransactionGuard tx(session.db);
    int highest = 0;
    for (const EventSpec& e : events) {
        const int row = Rows::eventRow(e.number);
        t.set(row, EF::EventName, e.name);
        t.set(row, EF::EventType, e.type);
        t.set(row, EF::EventKoRr, e.koRr);
        t.set(row, EF::EventFee, e.fee);
        t.set(row, EF::EventAgeDate, e.ageDate);
        t.set(row, EF::EventGrade, e.grade);
        t.set(row, EF::EventRoundFormat, e.roundFormat);
        t.set(row, EF::EventFinalFormat, e.finalFormat);
        highest = std::max(highest, e.number);
    }
    t.set(Rows::Settings, EF::NumberOfEvents, highest);
    tx.commit();
    return highest;
}

// The outer list is the tabs, the inner one the panes of each. Tabs not given get a single pane
// without a box, and tabs beyond LayoutRows::Tabs are ignored.
void layOutCourts(Session& session, const std::vector<std::vector<CourtPane>>& tabs) {
    // A layout of its own: whatever was laid out before goes, with the
    // courts' matches.
    {
        // The guard has a block of its own, so the clearing is committed and the guard gone before
        // LayoutStore::save writes the new layout.
        TransactionGuard tx(session.db);
        Table& ef = session.entryFees();
        for (int r = 0; r < ef.rowCount(); ++r) {
            // Only cells that hold something are written; those already empty keep their stored
            // form.
            for (int f : {EF::PaneTab, EF::PaneName, EF::PaneUsed, EF::CourtNumber,
                          EF::CourtBoxIndex, EF::CourtBoxBackColor, EF::CourtBoxText})
                if (!ef.isEmpty(r, f))
                    ef.set(r, f, QString());
            for (int f : LayoutRows::StatusFields)
                if (!ef.isEmpty(r, f))
                    ef.set(r, f, QString());
        }
        tx.commit();
    }
    std::array<PaneTree, LayoutRows::Tabs> trees;
    std::vector<LayoutRows::Box> boxes;
    int index = 0;
    for (int t = 0; t < LayoutRows::Tabs; ++t) {
        const bool given = static_cast<size_t>(t) < tabs.size();
        const std::vector<CourtPane> panes =
            given ? tabs[static_cast<size_t>(t)] : std::vector<CourtPane>{};
        PaneTree& tree = trees[static_cast<size_t>(t)];
        tree = PaneTree::grid(std::max<int>(1, static_cast<int>(panes.size())));
        // The pane at position j takes the name at position j, so a pane without a box still uses
        // up its place in the grid.
        const QStringList names = tree.namesInOrder();
        for (size_t j = 0; j < panes.size(); ++j) {
            const CourtPane& p = panes[j];
            if (!p.box)
                continue;
            const QString& pane = names[static_cast<qsizetype>(j)];
            // Box numbers start at 1 and run on across the tabs: a first tab of box, no box, box
            // and a second tab of one box get 1, 2 and then 3.
            tree.setBox(pane, ++index);
            // A box without a court carries "000" and shows the pane's own text; a court's box
            // starts as "Blank" and the pane's text is not used.
            const QString court =
                p.court > 0 ? CourtBoxTag::threeDigits(p.court) : QStringLiteral("000");
            boxes.push_back({index, t, pane,
                             CourtBoxTag::make(QStringLiteral("OLD"), court,
                                               p.court > 0 ? QStringLiteral("Blank") : p.text),
                             p.colour});
        }
    }
    // The trees are listed one by one, so this call must change along with LayoutRows::Tabs.
    LayoutStore::save(session, {&trees[0], &trees[1], &trees[2], &trees[3], &trees[4]}, {}, boxes,
                      {});
}

namespace {
// Writes a match into a court's cells, either as the one being played or as the next one. An
// unknown court throws before the transaction starts, so nothing is written.
void putMatch(Session& session, int court, const CourtMatch& m, bool now) {
    Table& ef = session.entryFees();
    const int row = Rows::courtRow(ef, court);
    if (row < 0)
        throw std::runtime_error("no such court");
    TransactionGuard tx(session.db);
    ef.set(row, now ? EF::OnCourtEvent : EF::NextCourtEvent, QString::number(m.event));
    // The four line fields follow each other in the order side 1, its partner, side 2, its
    // partner, so the sides must be listed in that same order.
    const int first = now ? EF::OnCourtLine1 : EF::NextCourtLine1;
    const QString sides[] = {m.side1, m.partner1, m.side2, m.partner2};
    for (int i = 0; i < 4; ++i)
        ef.set(row, first + i, sides[i]);
    // A start time and minutes are stored only for a match on court; callNext ignores those two
    // values of the match.
    if (now) {
        ef.set(row, EF::OnCourtStartTime, m.started);
        ef.set(row, EF::OnCourtMinutes, m.minutes);
    }
    tx.commit();
}
} // namespace

void putOnCourt(Session& session, int court, const CourtMatch& match) {
    putMatch(session, court, match, true);
}

void callNext(Session& session, int court, const CourtMatch& match) {
    putMatch(session, court, match, false);
}

// A negative line means that the sheet has no such place for that entry; the table then keeps its
// default there.
KoPlacement::LineTable newFileLineTable(int sheetLines) {
    KoPlacement::LineTable t;
    t.sheetLines = sheetLines;
    for (int k = 0; k < KoBracket::MostEntries; ++k) {
        const int first = KoLineTables::firstRoundLine(sheetLines, k);
        const int bye = KoLineTables::byeLine(sheetLines, k);
        if (first >= 0)
            t.firstRound[static_cast<size_t>(k)] = first;
        if (bye >= 0)
            t.byes[static_cast<size_t>(k)] = bye;
    }
    return t;
}

void makeKnockoutDraw(Session& session, int event, int sizeCode, int toPlay) {
    Table& ev = session.events();
    TransactionGuard tx(session.db);
    const int row = Rows::koBlockRow(event);
    ev.set(row, EV::KoDrawMade, 1);
    // A size code of 0 stands for a sheet whose code was left empty: an empty text is stored, not
    // a 0.
    ev.set(row, EV::KoSheetCode, sizeCode == 0 ? QVariant(QString()) : QVariant(sizeCode));
    // The first round's row step of the sheet; an empty code is shown as 64
    // lines.
    const int lines = KoBracket::sheetLinesOf(sizeCode == 0 ? 6 : sizeCode);
    // The step spreads the first round over the full bracket: a sheet of KoBracket::Lines lines
    // has step 1, one of half as many step 2. A code that gives no lines stores 0 instead of
    // dividing by zero.
    ev.set(row, EV::KoFirstRoundStep, lines == 0 ? 0 : KoBracket::Lines / lines);
    ev.set(row, EV::KoToPlay, toPlay);
    tx.commit();
}

// Sheets and entries are numbered from 1 in the file and from 0 in the lists: sheets[1][2] becomes
// entry 3 of sheet 2. The matches to play belong to the event but are written on the first row of
// each sheet given, so an empty list writes nothing.
void makeRoundRobinSheets(Session& session, int event,
                          const std::vector<std::vector<SheetEntry>>& sheets, int toPlay) {
    Table& ev = session.events();
    TransactionGuard tx(session.db);
    for (size_t s = 0; s < sheets.size(); ++s) {
        const int sheet = static_cast<int>(s) + 1;
        const int first = Rows::rrSheetRow(event, sheet);
        ev.set(first, EV::RrSheetUsed, 1);
        ev.set(first, EV::RrSheetEntries, static_cast<int>(sheets[s].size()));
        ev.set(first, EV::RrEventToPlay, toPlay);
        for (size_t p = 0; p < sheets[s].size(); ++p) {
            const int row = Rows::rrEntryRow(event, sheet, static_cast<int>(p) + 1);
            ev.set(row, EV::RrPlayerNumber, sheets[s][p].player);
            ev.set(row, EV::RrPartnerNumber, sheets[s][p].partner);
        }
    }
    tx.commit();
}

// Setting the locking mode alone does not let go of a lock already held; SQLite drops it the next
// time the file is read, which is what the query is for.
void letAnotherConnectionWrite(Session& session) {
    sqlite3_exec(session.db.handle(),
                 "PRAGMA locking_mode = NORMAL; SELECT count(*) FROM sqlite_master", nullptr,
                 nullptr, nullptr);
}

// With nolock SQLite takes no locks, so the file can be read while the session keeps its own lock
// on it. Nothing then shields the reader from a write in progress, so read between transactions.
// The path is made absolute and encoded because a space, "#" or "?" in a folder's name would
// otherwise spoil the URI.
QString readingName(const QString& dbPath) {
    return QUrl::fromLocalFile(QFileInfo(dbPath).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=ro&nolock=1");
}

// Opens and closes a connection for each call, so each answer is read afresh from the file.
// Failing to open, prepare, bind or step throws, which keeps a failed reading from passing for an
// empty result.
std::vector<QVariantList> fileRows(const QString& dbPath, const QString& sql,
                                   const QVariantList& params) {
    SqliteConnection connection(readingName(dbPath).toUtf8(),
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_stmt* st = connection.isOpen() ? connection.statement(sql) : nullptr;
    if (!st)
        throw std::runtime_error(std::string("cannot read the file: ") +
                                 sqlite3_errmsg(connection.get()));
    // SQLite numbers parameters from 1 but result columns from 0.
    for (int i = 0; i < params.size(); ++i)
        if (!Database::bind(st, i + 1, params.at(i)))
            throw std::runtime_error(sqlite3_errmsg(connection.get()));
    std::vector<QVariantList> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << Database::valueOf(st, c);
        rows.push_back(row);
    }
    // The loop also ends on an error; without this check the rows read so far would pass for the
    // whole result.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
    return rows;
}

// Gives the first matching row's cell, and null both for a missing row and for a cell holding
// NULL. Only the key is bound; the names are pasted into the query and must be real ones, as
// SQLite may take an unknown name in double quotes for a text.
QVariant fileCell(const QString& dbPath, const QString& table, const QString& keyColumn, qint64 key,
                  const QString& column) {
    const auto rows = fileRows(
        dbPath,
        QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3 = ?").arg(column, table, keyColumn),
        {key});
    return rows.empty() ? QVariant() : rows.front().value(0);
}

// Empty for a file that cannot be opened as well as for an empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Copies every table for firstDifference. A row holds its rowid, then a type and a value for each
// column: columns A and B give rowid, type of A, A, type of B, B. The types are kept because an
// integer 1 and a real 1.0 can compare equal as values. Each table needs a rowid, which also fixes
// the order of the rows.
FileCells fileCells(const QString& dbPath) {
    FileCells cells;
    const auto tables = fileRows(
        dbPath,
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QVariantList& t : tables) {
        const QString name = t.value(0).toString();
        FileCells::Table& table = cells.tables[name];
        QString select = QStringLiteral("SELECT rowid");
        for (const QVariantList& c :
             fileRows(dbPath, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {name})) {
            const QString column = c.value(0).toString();
            table.columns << column;
            select += QStringLiteral(", typeof(\"%1\"), \"%1\"").arg(column);
        }
        table.rows =
            fileRows(dbPath, select + QStringLiteral(" FROM \"%1\" ORDER BY rowid").arg(name));
    }
    return cells;
}

QString firstDifference(const FileCells& before, const FileCells& after) {
    QString first;
    int differing = 0;
    // Counts each difference but words only the first, so the message stays short however much has
    // changed.
    const auto note = [&](const QString& what) {
        if (differing++ == 0)
            first = what;
    };
    for (const auto& [name, was] : before.tables) {
        const auto found = after.tables.find(name);
        if (found == after.tables.end()) {
            note(QStringLiteral("the table %1 is gone").arg(name));
            continue;
        }
        const FileCells::Table& is = found->second;
        // Tables of another shape count as one difference and are not compared cell by cell, since
        // the loops below index both copies by the same rows and columns.
        if (is.columns != was.columns || is.rows.size() != was.rows.size()) {
            note(QStringLiteral("the table %1 has %2 rows of %3 columns, not %4 of %5")
                     .arg(name)
                     .arg(is.rows.size())
                     .arg(is.columns.size())
                     .arg(was.rows.size())
                     .arg(was.columns.size()));
            continue;
        }
        for (size_t r = 0; r < was.rows.size(); ++r) {
            const QVariantList& a = was.rows[r];
            const QVariantList& b = is.rows[r];
            for (qsizetype c = 0; c < was.columns.size(); ++c) {
                // Column 0 has its type at 1 and its value at 2, column 1 at 3 and 4. The rowid at
                // 0 is compared with each cell, so a row whose rowid changed counts once for each
                // of its columns.
                const qsizetype type = 1 + 2 * c;
                const QVariant& held = a.value(type + 1);
                const QVariant& read = b.value(type + 1);
                if (a.value(type) == b.value(type) && held == read && a.value(0) == b.value(0))
                    continue;
                // The texts go in through a single arg call, so a "%" and digit inside a cell's
                // text is not taken for a place to fill.
                note(QStringLiteral("%1 row %2 %3: %4 (%5), not %6 (%7)")
                         .arg(name, b.value(0).toString(), was.columns.at(c), read.toString(),
                              b.value(type).toString(), held.toString(), a.value(type).toString()));
            }
        }
    }
    // The loop above goes through the earlier tables only, so tables that were added are looked
    // for here.
    for (const auto& [name, table] : after.tables)
        if (!before.tables.count(name))
            note(QStringLiteral("the table %1 is new").arg(name));
    if (differing == 0)
        return QString();
    return QStringLiteral("the file differs in %1 cells, the first: %2").arg(differing).arg(first);
}

std::vector<std::vector<QVariant>> rowsOf(const Table& table) {
    std::vector<std::vector<QVariant>> rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows.push_back(table.rowValues(r));
    return rows;
}

// Compares a table in memory with a copy made by rowsOf and stops at the first difference. Null
// state and type count as well as the value, so a null cell and an empty text differ. Each row of
// the copy must have as many values as the table has columns.
QString firstDifference(const Table& table, const std::vector<std::vector<QVariant>>& rows) {
    if (table.rowCount() != static_cast<int>(rows.size()))
        return QStringLiteral("%1 rows, not %2").arg(table.rowCount()).arg(rows.size());
    for (int r = 0; r < table.rowCount(); ++r)
        for (int f = 0; f < table.columnCount(); ++f) {
            const QVariant& held = rows[static_cast<size_t>(r)][static_cast<size_t>(f)];
            const QVariant& read = table.value(r, f);
            if (read.isNull() != held.isNull() || read.typeId() != held.typeId() || read != held)
                return QStringLiteral("row %1 field %2: %3 (%4), not %5 (%6)")
                    .arg(r)
                    .arg(f)
                    .arg(read.toString(), QString::fromLatin1(read.typeName()), held.toString(),
                         QString::fromLatin1(held.typeName()));
        }
    return QString();
}

} // namespace TestSupport

namespace TestSupport {
// Qt Test finds this by the argument's namespace and prints its text when a comparison of partners
// fails. It frees the text with delete[], hence the copy made by qstrdup.
char* toString(const PartnerFields& p) {
    return qstrdup(QStringLiteral("doubles %1 (%2 / %3 / %4), mixed %5")
                       .arg(p.doubles)
                       .arg(p.surname, p.given, p.initial)
                       .arg(p.mixed)
                       .toUtf8()
                       .constData());
}
} // namespace TestSupport
