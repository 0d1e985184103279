#include "LargeTournament.h"
#include "platform/Cell.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "support/TournamentSupport.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <array>
#include <map>
#include <stdexcept>

using namespace TestSupport;

namespace {

// Every row of a table as another connection reads it from the file, value
// by value through SQLite's interface: the key, then the cells in the
// table's column order.
struct FileRows {
    std::vector<qint64> keys;
    std::vector<QVariantList> cells;
};

FileRows readFromFile(const QString& path, const Table& table, const QString& key) {
    QString sql = QStringLiteral("SELECT ") + key;
    for (const Column& c : table.columns())
        sql += QStringLiteral(", \"") + c.name + QLatin1Char('"');
    sql +=
        QStringLiteral(" FROM \"") + table.name() + QStringLiteral("\" ORDER BY ") + table.order();
    FileRows out;
    for (QVariantList& row : fileRows(path, sql)) {
        out.keys.push_back(row.takeFirst().toLongLong());
        out.cells.push_back(row);
    }
    return out;
}

// The in-memory table equals the file, cell by cell: the same rows in the
// same order, each cell of the same type and value. Empty when equal, else
// the first difference.
QString differenceFromFile(const QString& path, const Table& table, const QString& key) {
    const FileRows file = readFromFile(path, table, key);
    if (static_cast<int>(file.keys.size()) != table.rowCount())
        return QStringLiteral("%1 holds %2 rows, the file %3")
            .arg(table.name())
            .arg(table.rowCount())
            .arg(file.keys.size());
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.rowKey(r) != file.keys[static_cast<size_t>(r)])
            return QStringLiteral("%1 row %2 has another key").arg(table.name()).arg(r);
        for (int f = 0; f < table.columnCount(); ++f) {
            const QVariant& mine = table.value(r, f);
            const QVariant& theirs = file.cells[static_cast<size_t>(r)][f];
            if (mine.typeId() != theirs.typeId() || mine != theirs ||
                mine.isNull() != theirs.isNull())
                return QStringLiteral("%1 row %2 field %3: %4 (%5) in memory, %6 (%7) in the file")
                    .arg(table.name())
                    .arg(r)
                    .arg(f)
                    .arg(mine.toString(), QString::fromLatin1(mine.typeName()), theirs.toString(),
                         QString::fromLatin1(theirs.typeName()));
        }
    }
    return QString();
}

QString keyOf(const QString& table) {
    if (table == QLatin1String("EntryFees"))
        return Schema::entryFeesKey();
    if (table == QLatin1String("Events"))
        return Schema::eventsKey();
    if (table == QLatin1String("PlayerData"))
        return Schema::playerDataKey();
    return Schema::scheduleKey();
}

// Opens a copy of the file, named `name` in the folder, as the program
// opens a tournament; false when the copy could not be made.
bool openCopy(Session& s, const QString& from, const QString& folder, const QString& name,
              Session::Players players = Session::Players::Read) {
    const QString path = QDir(folder).filePath(name);
    if (!QFile::copy(from, path))
        return false;
    s.dbFile = path;
    s.layoutDir = folder;
    s.open(players);
    return true;
}

Table& tableOf(Session& s, const QString& table) {
    if (table == QLatin1String("EntryFees"))
        return s.entryFees();
    if (table == QLatin1String("Events"))
        return s.events();
    if (table == QLatin1String("PlayerData"))
        return s.players();
    return s.schedule();
}

} // namespace

// The tables read at opening hold what the file holds, cell by cell; the
// file alone is complete once an action is over; the whole numbers kept
// beside the cells follow every write, reload, rollback and switch.
class TestTableReading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachTableEqualsTheFile_data();
    void eachTableEqualsTheFile();
    void fileAloneIsCompleteAfterAnAction();
    void drawsAndScheduleAreReadOnFirstUse();
    void playersNotReadAreNeitherReadNorWritten_data();
    void playersNotReadAreNeitherReadNorWritten();
    void theFirstRowsAloneAreTheWholeTablesFirst_data();
    void theFirstRowsAloneAreTheWholeTablesFirst();
    void levelPlayersKeepTheirPlaces();
    void everyRowVisitedWithoutReadingItIn();
    void cellsHoldingOneValueStayApart_data();
    void cellsHoldingOneValueStayApart();
    void wholeNumbersFollowEveryWrite_data();
    void wholeNumbersFollowEveryWrite();
    void wholeNumbersFollowRollbackReloadAndRemoval();
    void wholeNumbersFollowADatabaseSwitch();
    void theGeneratedFeesAreThePrograms();

private:
    QTemporaryDir dir_;
    QString generated_;
};

void TestTableReading::initTestCase() {
    QVERIFY(dir_.isValid());
    generated_ = dir_.filePath(QStringLiteral("Generated.mdb"));
    makeLargeTournament(generated_, 250);
    // Cells of every kind SQLite keeps, where a column takes any: integer,
    // real, numeric and other text, an empty text, no value, bytes, and text
    // beyond ASCII repeated down a column.
    Database db;
    db.open(generated_);
    const QString set =
        QStringLiteral("UPDATE \"Events\" SET \"Field%1\" = ? WHERE \"RowPos\" = ?");
    const QVariantList values = {QVariant(7LL),
                                 QVariant(2.5),
                                 QVariant(QStringLiteral("007")),
                                 QVariant(QStringLiteral("")),
                                 QVariant(QMetaType::fromType<QString>()),
                                 QVariant(QByteArray("\x00\xff", 2)),
                                 QVariant(QStringLiteral("Zoë Ñandú 網球")),
                                 QVariant(QStringLiteral("Zoë Ñandú 網球"))};
    for (int i = 0; i < values.size(); ++i)
        db.exec(set.arg(EV::FieldCount - 1), {values[i], 2000 + i});
    db.exec(QStringLiteral("UPDATE \"sch\" SET \"Field3\" = 'Court ' || \"242\""));
    db.close();
}

void TestTableReading::eachTableEqualsTheFile_data() {
    QTest::addColumn<QString>("table");
    for (const char* t : {"EntryFees", "Events", "PlayerData", "sch"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestTableReading::eachTableEqualsTheFile() {
    QFETCH(QString, table);
    Session s;
    s.dbFile = generated_;
    s.layoutDir = dir_.path();
    s.open();
    Table& t = tableOf(s, table);
    QVERIFY(t.rowCount() > 0);
    QCOMPARE(differenceFromFile(generated_, t, keyOf(table)), QString());
    // The bytes, the real and the repeated text came through as they are.
    if (table == QLatin1String("Events")) {
        QCOMPARE(t.value(2005, EV::FieldCount - 1).toByteArray(), QByteArray("\x00\xff", 2));
        QCOMPARE(t.toNumber(2001, EV::FieldCount - 1), 2.5);
        QCOMPARE(t.text(2007, EV::FieldCount - 1), QStringLiteral("Zoë Ñandú 網球"));
        QVERIFY(t.isEmpty(2004, EV::FieldCount - 1));
    }
    // Read again, still equal.
    t.load();
    QCOMPARE(differenceFromFile(generated_, t, keyOf(table)), QString());
}

void TestTableReading::fileAloneIsCompleteAfterAnAction() {
    const QString path = dir_.filePath(QStringLiteral("Held.mdb"));
    QVERIFY(QFile::copy(generated_, path));
    Session s;
    s.dbFile = path;
    s.layoutDir = dir_.path();
    s.open();
    QVERIFY(action(s, [&] {
        s.players().set(3, PD::PlayersAddress1, QStringLiteral("Copied"));
        s.players().set(3, PD::PlayerStatus, QStringLiteral("005003"));
        s.events().set(Rows::koLineRow(1, 0), EV::KoEntryName, QStringLiteral("Line one"));
        s.entryFees().set(Rows::Settings, EF::NumberOfCourts, 17);
        s.schedule().set(5, SC::SchOption, 3);
    }));
    const int number = s.players().toInt(3, PD::PlayerNumber);
    // A rollback journal, kept between actions but holding none once the
    // action is over: its header cleared (a write-ahead log would keep the
    // changes beside the file).
    QCOMPARE(s.db.rows(QStringLiteral("PRAGMA journal_mode")).at(0).value(0).toString(),
             QStringLiteral("persist"));
    const QString journal = path + QStringLiteral("-journal");
    QVERIFY(QFile::exists(journal));
    QCOMPARE(fileBytes(journal).left(28), QByteArray(28, '\0'));
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));

    // Copies made with the file manager while the program holds the file:
    // the file alone, and the file with the journal beside it.
    const QString copy = dir_.filePath(QStringLiteral("Copy of Held.mdb"));
    QVERIFY(QFile::copy(path, copy));
    QVERIFY(!QFile::exists(copy + QStringLiteral("-wal")));
    const QString withJournal = dir_.filePath(QStringLiteral("Folder copy of Held.mdb"));
    QVERIFY(QFile::copy(path, withJournal));
    QVERIFY(QFile::copy(journal, withJournal + QStringLiteral("-journal")));
    for (const char* table : {"EntryFees", "Events", "PlayerData", "sch"}) {
        const QString name = QString::fromLatin1(table);
        QCOMPARE(differenceFromFile(copy, tableOf(s, name), keyOf(name)), QString());
    }
    for (const QString& file : {copy, withJournal}) {
        Session opened;
        opened.dbFile = file;
        opened.layoutDir = dir_.path();
        opened.open();
        const int row = rowOfPlayer(opened, number);
        QVERIFY(row >= 0);
        QCOMPARE(opened.players().text(row, PD::PlayersAddress1), QStringLiteral("Copied"));
        QCOMPARE(opened.players().text(row, PD::PlayerStatus), QStringLiteral("005003"));
        QCOMPARE(opened.events().text(Rows::koLineRow(1, 0), EV::KoEntryName),
                 QStringLiteral("Line one"));
        QCOMPARE(opened.entryFees().toInt(Rows::Settings, EF::NumberOfCourts), 17);
        QCOMPARE(opened.schedule().toInt(5, SC::SchOption), 3);
        opened.close();
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }

    // Closed, the file is left alone in its folder.
    s.close();
    QVERIFY(!QFile::exists(journal));
}

void TestTableReading::drawsAndScheduleAreReadOnFirstUse() {
    const QString path = dir_.filePath(QStringLiteral("Lazy.mdb"));
    QVERIFY(QFile::copy(generated_, path));
    Session s;
    s.dbFile = path;
    s.layoutDir = dir_.path();
    s.open();
    // Changed in the file after the opening, before anything asked for them:
    // the first use reads them as they are now.
    letAnotherConnectionWrite(s);
    {
        Database other;
        other.open(path);
        other.exec(QStringLiteral("UPDATE \"Events\" SET \"Field%1\" = 'Later' WHERE "
                                  "\"RowPos\" = ?")
                       .arg(EV::KoEntryName),
                   {Rows::koLineRow(2, 3)});
        other.exec(QStringLiteral("UPDATE \"sch\" SET \"Field3\" = 'Later' WHERE \"242\" = 7"));
    }
    QCOMPARE(s.events().text(Rows::koLineRow(2, 3), EV::KoEntryName), QStringLiteral("Later"));
    QCOMPARE(s.schedule().text(7, 3), QStringLiteral("Later"));
    QCOMPARE(differenceFromFile(path, s.events(), keyOf(QStringLiteral("Events"))), QString());
    // Once read, an action undone reads them again from the file.
    QVERIFY(!action(s, [&] {
        s.events().set(Rows::koLineRow(2, 3), EV::KoEntryName, QStringLiteral("Undone"));
        throw std::runtime_error("undone");
    }));
    QCOMPARE(s.events().text(Rows::koLineRow(2, 3), EV::KoEntryName), QStringLiteral("Later"));
    // Closed, they hold no rows to read; opened again, read again.
    s.close();
    QVERIFY_THROWS_EXCEPTION(DbError, s.events().rowCount());
    s.open();
    QCOMPARE(s.events().text(Rows::koLineRow(2, 3), EV::KoEntryName), QStringLiteral("Later"));
}

void TestTableReading::playersNotReadAreNeitherReadNorWritten_data() {
    QTest::addColumn<QString>("use");
    for (const char* w : {"cell", "row", "every row", "rows", "text", "append", "remove"})
        QTest::newRow(w) << QString::fromLatin1(w);
    for (const char* r :
         {"count", "cell read", "cell tested", "row's key", "key's row", "row's values"})
        QTest::newRow(r) << QString::fromLatin1(r);
}

// The players left unread by the opening (the start-up reads them once its
// first frame is shown) hold no row: a write is refused, and the file keeps
// every row as it was; a read is refused as well, never answered as if the
// file held no player. Once read, the table is the file's, whole.
void TestTableReading::playersNotReadAreNeitherReadNorWritten() {
    QFETCH(QString, use);
    Session s;
    QVERIFY(openCopy(s, generated_, dir_.path(), QStringLiteral("Unread %1.mdb").arg(use),
                     Session::Players::LeftUnread));
    Table& p = s.players();
    const QString key = keyOf(QStringLiteral("PlayerData"));
    const FileRows before = readFromFile(s.dbFile, p, key);
    QCOMPARE(int(before.keys.size()), 250);
    QVERIFY(!p.isLoaded());
    const QVariant town = QStringLiteral("Elsewhere");
    auto tryUse = [&] {
        if (use == QLatin1String("count"))
            p.rowCount();
        else if (use == QLatin1String("cell read"))
            p.text(0, PD::PlayersSurnameName);
        else if (use == QLatin1String("cell tested"))
            p.holds(0, PD::PlayersSex, 0);
        else if (use == QLatin1String("row's key"))
            p.rowKey(0);
        else if (use == QLatin1String("key's row"))
            p.rowOfKey(before.keys.front());
        else if (use == QLatin1String("row's values"))
            p.rowValues(0);
        else if (use == QLatin1String("cell"))
            p.set(0, PD::PlayersTown, town);
        else if (use == QLatin1String("row"))
            p.setRow(0, std::vector<QVariant>(size_t(p.columnCount()), town));
        else if (use == QLatin1String("every row"))
            p.setEveryRow({{PD::PlayersTown, town}});
        else if (use == QLatin1String("rows"))
            p.setInRows({0, 1}, {{PD::PlayersTown, town}});
        else if (use == QLatin1String("text"))
            p.replaceText(PD::PlayersGrade, QStringLiteral("Multiple"), town);
        else if (use == QLatin1String("append"))
            p.appendRow();
        else
            p.removeRow(0);
    };
    QVERIFY_THROWS_EXCEPTION(DbError, tryUse());
    QVERIFY(!p.isLoaded());
    const FileRows after = readFromFile(s.dbFile, p, key);
    QVERIFY(after.keys == before.keys);
    QVERIFY(after.cells == before.cells);
    p.load();
    QCOMPARE(differenceFromFile(s.dbFile, p, key), QString());
}

void TestTableReading::theFirstRowsAloneAreTheWholeTablesFirst_data() {
    QTest::addColumn<int>("first");
    QTest::newRow("one") << 1;
    QTest::newRow("the list's first players") << 64;
    QTest::newRow("every row but one") << 249;
    QTest::newRow("every row") << 250;
    QTest::newRow("more than the file holds") << 400;
}

// A table of the first players alone (what the start-up's first frame
// lists) holds the rows a reading of every player puts first, in the same
// places, each whole and as the file holds it; a write through it reaches
// the file, and the players read afterwards hold it.
void TestTableReading::theFirstRowsAloneAreTheWholeTablesFirst() {
    QFETCH(int, first);
    Session s;
    QVERIFY(openCopy(s, generated_, dir_.path(), QStringLiteral("First %1.mdb").arg(first),
                     Session::Players::LeftUnread));
    Table& p = s.players();
    Table firstRows(s.db, p.name(), p.key(), p.columns(), p.order(), first);
    firstRows.load();
    QVERIFY(!p.isLoaded());
    QCOMPARE(firstRows.rowCount(), std::min(first, 250));
    const FileRows file = readFromFile(s.dbFile, p, keyOf(QStringLiteral("PlayerData")));
    for (int r = 0; r < firstRows.rowCount(); ++r) {
        QCOMPARE(firstRows.rowKey(r), file.keys[size_t(r)]);
        for (int f = 0; f < firstRows.columnCount(); ++f) {
            const QVariant& held = firstRows.value(r, f);
            const QVariant& stored = file.cells[size_t(r)][f];
            QCOMPARE(held.typeId(), stored.typeId());
            QCOMPARE(held, stored);
        }
    }
    const int last = firstRows.rowCount() - 1;
    firstRows.set(last, PD::PlayersTown, QStringLiteral("Written first"));
    p.load();
    QCOMPARE(p.rowKey(last), firstRows.rowKey(last));
    QCOMPARE(p.text(last, PD::PlayersTown), QStringLiteral("Written first"));
    QCOMPARE(differenceFromFile(s.dbFile, p, keyOf(QStringLiteral("PlayerData"))), QString());
}

// Players the name order leaves level (one name, one number): the first of
// them alone are the very rows the whole table puts first.
void TestTableReading::levelPlayersKeepTheirPlaces() {
    TournamentFixture fx;
    std::vector<PlayerSpec> same;
    for (int i = 0; i < 150; ++i)
        same.push_back({QStringLiteral("Level"),
                        QStringLiteral("Al"),
                        QString(),
                        0,
                        7,
                        {{PD::PlayersTown, QStringLiteral("Town %1").arg(i)}}});
    addPlayers(fx.session, same);
    fx.reopen();
    Table& p = fx.session.players();
    Table first(fx.session.db, p.name(), p.key(), p.columns(), p.order(), 64);
    first.load();
    QCOMPARE(first.rowCount(), 64);
    for (int r = 0; r < first.rowCount(); ++r) {
        QCOMPARE(first.rowKey(r), p.rowKey(r));
        QCOMPARE(first.text(r, PD::PlayersTown), p.text(r, PD::PlayersTown));
    }
    // And the order of the whole table is that of a reading of every row.
    Table again(fx.session.db, p.name(), p.key(), p.columns(), p.order());
    again.load();
    for (int r = 0; r < p.rowCount(); ++r)
        QCOMPARE(again.rowKey(r), p.rowKey(r));
}

// A pass over every row hands over what the table holds, whether the rows
// are read or not: from the file while the opening has left the players
// unread, from memory once they are read.
void TestTableReading::everyRowVisitedWithoutReadingItIn() {
    Session s;
    QVERIFY(openCopy(s, generated_, dir_.path(), QStringLiteral("Visited.mdb"),
                     Session::Players::LeftUnread));
    Table& p = s.players();
    const std::array<int, 4> fields{PD::PlayersSurnameName, PD::PlayerNumber, PD::FeesOwing,
                                    PD::DateOfBirth};
    auto visited = [&] {
        std::map<qint64, QVariantList> rows;
        p.visitRows(fields, [&](const Table::RowCells& cells) {
            QVariantList& row = rows[cells.key()];
            for (int i = 0; i < int(fields.size()); ++i)
                row << cells.value(i) << cells.text(i) << cells.isEmpty(i) << cells.isNumber(i)
                    << cells.toNumber(i, -1.5) << cells.toInt(i, -2) << cells.holdsNumber(i, 1);
        });
        return rows;
    };
    const std::map<qint64, QVariantList> fromFile = visited();
    QVERIFY(!p.isLoaded());
    QCOMPARE(int(fromFile.size()), 250);
    // Of a few rows alone, from the file too.
    const FileRows file = readFromFile(s.dbFile, p, keyOf(QStringLiteral("PlayerData")));
    std::map<qint64, QVariantList> some;
    p.visitRows(std::vector<qint64>{file.keys[0], file.keys[3]}, fields,
                [&](const Table::RowCells& cells) { some[cells.key()] << cells.text(0); });
    QCOMPARE(int(some.size()), 2);
    QCOMPARE(some[file.keys[3]].front().toString(),
             file.cells[3][int(PD::PlayersSurnameName)].toString());
    QVERIFY(!p.isLoaded());
    p.load();
    const std::map<qint64, QVariantList> fromMemory = visited();
    QCOMPARE(fromMemory.size(), fromFile.size());
    for (const auto& [key, row] : fromMemory) {
        const QVariantList& other = fromFile.at(key);
        for (qsizetype i = 0; i < row.size(); ++i) {
            QCOMPARE(row[i].typeId(), other[i].typeId());
            QCOMPARE(row[i], other[i]);
        }
        const int r = p.rowOfKey(key);
        for (int i = 0; i < int(fields.size()); ++i) {
            const QVariant& held = p.value(r, fields[size_t(i)]);
            QCOMPARE(row[i * 7].typeId(), held.typeId());
            QCOMPARE(row[i * 7 + 1].toString(), Cell::text(held));
            QCOMPARE(row[i * 7 + 2].toBool(), p.isEmpty(r, fields[size_t(i)]));
            QCOMPARE(row[i * 7 + 6].toBool(), p.holds(r, fields[size_t(i)], 1));
        }
    }
}

void TestTableReading::cellsHoldingOneValueStayApart_data() {
    QTest::addColumn<QString>("write");
    for (const char* w : {"cell", "row", "text", "append", "remove"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

// A value read once is held once, however many cells hold it: a write into
// one of those cells changes that cell alone, and the copy stays equal to
// the file, cell by cell.
void TestTableReading::cellsHoldingOneValueStayApart() {
    QFETCH(QString, write);
    const QString path = dir_.filePath(QStringLiteral("Shared %1.mdb").arg(write));
    QVERIFY(QFile::copy(generated_, path));
    Session s;
    s.dbFile = path;
    s.layoutDir = dir_.path();
    s.open();
    Table& players = s.players();
    QVERIFY(players.rowCount() > 10);
    // Two players of one club, the same status and the same sex.
    int a = -1, b = -1;
    for (int r = 0; r < players.rowCount() && b < 0; ++r)
        for (int q = r + 1; q < players.rowCount() && b < 0; ++q)
            if (!players.isEmpty(r, PD::ClubBelongsTo) &&
                players.text(r, PD::ClubBelongsTo) == players.text(q, PD::ClubBelongsTo) &&
                players.value(r, PD::PlayerStatus) == players.value(q, PD::PlayerStatus) &&
                players.value(r, PD::PlayersSex) == players.value(q, PD::PlayersSex)) {
                a = r;
                b = q;
            }
    QVERIFY(b >= 0);
    const QString club = players.text(b, PD::ClubBelongsTo);
    const QVariant status = players.value(b, PD::PlayerStatus);
    const QVariant sex = players.value(b, PD::PlayersSex);
    const int otherSex = 1 - players.toInt(a, PD::PlayersSex);
    const int rows = players.rowCount();
    int added = -1;
    QVERIFY(action(s, [&] {
        if (write == QLatin1String("cell")) {
            players.set(a, PD::ClubBelongsTo, QStringLiteral("Elsewhere"));
            players.set(a, PD::PlayerStatus, QStringLiteral("001002"));
            players.set(a, PD::PlayersSex, otherSex);
        } else if (write == QLatin1String("row")) {
            std::vector<QVariant> row = players.rowValues(a);
            row[PD::ClubBelongsTo] = QStringLiteral("Elsewhere");
            row[PD::PlayerStatus] = QStringLiteral("001002");
            row[PD::PlayersSex] = otherSex;
            players.setRow(a, row);
        } else if (write == QLatin1String("text")) {
            QVERIFY(players.replaceText(PD::ClubBelongsTo, club, QStringLiteral("Elsewhere")) >= 2);
            players.set(a, PD::PlayersSex, otherSex);
        } else if (write == QLatin1String("append")) {
            added = players.appendRow();
            players.set(added, PD::ClubBelongsTo, club);
            players.set(added, PD::PlayersSex, sex);
            players.set(a, PD::PlayersSex, otherSex);
        } else {
            players.removeRow(a);
        }
    }));
    if (write == QLatin1String("remove")) {
        QCOMPARE(players.rowCount(), rows - 1);
        b -= 1;
    } else {
        QCOMPARE(players.toInt(a, PD::PlayersSex), otherSex);
        QCOMPARE(players.text(b, PD::ClubBelongsTo),
                 write == QLatin1String("text") ? QStringLiteral("Elsewhere") : club);
    }
    QCOMPARE(players.value(b, PD::PlayerStatus), status);
    QCOMPARE(players.value(b, PD::PlayersSex), sex);
    if (added >= 0) {
        QCOMPARE(players.text(added, PD::ClubBelongsTo), club);
        QVERIFY(players.isEmpty(added, PD::PlayersSurnameName));
    }
    // As written (a row added stays at the end until the players are read
    // again in name order), and as read again.
    if (added < 0)
        QCOMPARE(differenceFromFile(path, players, Schema::playerDataKey()), QString());
    s.reopenPlayers();
    QCOMPARE(differenceFromFile(path, players, Schema::playerDataKey()), QString());
}

void TestTableReading::wholeNumbersFollowEveryWrite_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("status called next") << int(PD::PlayerStatus) << QVariant("005003");
    QTest::newRow("status free") << int(PD::PlayerStatus) << QVariant("400000");
    QTest::newRow("status empty") << int(PD::PlayerStatus) << QVariant("");
    QTest::newRow("status short") << int(PD::PlayerStatus) << QVariant("12a");
    QTest::newRow("checked in") << int(PD::CheckedIn) << QVariant(1);
    QTest::newRow("checked in as text") << int(PD::CheckedIn) << QVariant(" 1 ");
    QTest::newRow("checked in as true") << int(PD::CheckedIn) << QVariant(true);
    QTest::newRow("sex female") << int(PD::PlayersSex) << QVariant(1);
    QTest::newRow("event as text") << int(PD::EnteredEvent1) << QVariant("7");
    QTest::newRow("event as real") << int(PD::EnteredEvent3) << QVariant(7.0);
    QTest::newRow("event half") << int(PD::EnteredEvent2) << QVariant(2.5);
    QTest::newRow("event letters") << int(PD::EnteredEvent6) << QVariant("abc");
    QTest::newRow("finished flag") << int(PD::EventFinished1 + 2) << QVariant(-1);
    QTest::newRow("finished empty") << int(PD::EventFinished1) << QVariant();
    QTest::newRow("number too large") << int(PD::DoublesPartner) << QVariant(1e12);
}

void TestTableReading::wholeNumbersFollowEveryWrite() {
    QFETCH(int, field);
    QFETCH(QVariant, value);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann"}, {"Bell", "Bob"}});
    Table& players = fx.session.players();
    // Each cell first holds something else, so that the write changes it.
    QVERIFY(action(fx.session, [&] { players.set(1, field, 4); }));
    QVERIFY(players.holds(1, field, 4));
    QVERIFY(action(fx.session, [&] { players.set(1, field, value); }));
    // The kept number answers as the cell does, before and after reading
    // the file again.
    for (int pass = 0; pass < 2; ++pass) {
        const QVariant& cell = players.value(1, field);
        for (int k : {-1, 0, 1, 2, 3, 4, 7, 5003, 400000})
            QVERIFY2(players.holds(1, field, k) == Cell::same(cell, k),
                     qPrintable(QStringLiteral("pass %1, number %2").arg(pass).arg(k)));
        QCOMPARE(players.toInt(1, field, -9), Cell::toInt(cell, -9));
        fx.session.reopenPlayers();
    }
}

void TestTableReading::wholeNumbersFollowRollbackReloadAndRemoval() {
    TournamentFixture fx;
    const std::vector<int> numbers =
        addPlayers(fx.session, {{"Ames", "Ann"}, {"Bell", "Bob"}, {"Cole", "Cat"}});
    Table& players = fx.session.players();

    // An action undone: the kept numbers are those of the file again.
    QVERIFY(!action(fx.session, [&] {
        players.set(0, PD::CheckedIn, 1);
        players.set(0, PD::PlayerStatus, QStringLiteral("101002"));
        QVERIFY(players.holds(0, PD::CheckedIn, 1));
        throw std::runtime_error("undone");
    }));
    QVERIFY(players.holds(0, PD::CheckedIn, 0));
    QVERIFY(players.holds(0, PD::PlayerStatus, 400000));
    QCOMPARE(players.toInt(0, PD::PlayerStatus), 400000);

    // A change made in the file by another connection, then the players
    // read again.
    letAnotherConnectionWrite(fx.session);
    {
        Database other;
        other.open(fx.dbPath());
        other.exec(QStringLiteral("UPDATE PlayerData SET CheckedIn = 1, PlayerStatus = '012034' "
                                  "WHERE PlayerNumber = ?"),
                   {numbers[1]});
    }
    QVERIFY(players.holds(1, PD::CheckedIn, 0));
    fx.session.reopenPlayers();
    QVERIFY(players.holds(1, PD::CheckedIn, 1));
    QCOMPARE(players.toInt(1, PD::PlayerStatus), 12034);

    // A row removed and one added: each row keeps its own numbers.
    players.removeRow(0);
    QCOMPARE(players.toInt(0, PD::PlayerNumber), numbers[1]);
    QVERIFY(players.holds(0, PD::CheckedIn, 1));
    QVERIFY(players.holds(1, PD::PlayerNumber, numbers[2]));
    const int added = players.appendRow();
    QCOMPARE(players.toInt(added, PD::PlayerNumber, -9), -9);
    QVERIFY(!players.holds(added, PD::CheckedIn, 0));
    players.set(added, PD::CheckedIn, 0);
    QVERIFY(players.holds(added, PD::CheckedIn, 0));
}

void TestTableReading::wholeNumbersFollowADatabaseSwitch() {
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Ann", QString(), 1, 0, {{PD::CheckedIn, 1}}}});
    Table& players = fx.session.players();
    QVERIFY(players.holds(0, PD::PlayersSex, 1));
    QVERIFY(players.holds(0, PD::CheckedIn, 1));

    // Another file, whose first player is a man not checked in.
    TournamentFixture second;
    addPlayers(second.session, {{"Zeta", "Zed"}});
    second.session.close();
    fx.session.close();
    fx.session.dbFile = second.dbPath();
    fx.session.open();
    QCOMPARE(players.rowCount(), 1);
    QVERIFY(players.holds(0, PD::PlayersSex, 0));
    QVERIFY(players.holds(0, PD::CheckedIn, 0));
}

// The benchmark's tournament holds the fees the player window would have
// stored: the entry fees of the events entered, and the amount owing that
// the window shows and the fees list reads.
void TestTableReading::theGeneratedFeesAreThePrograms() {
    Session s;
    s.dbFile = generated_;
    s.layoutDir = dir_.path();
    s.open();
    const Table& players = s.players();
    QVERIFY(players.rowCount() > 0);
    int owing = 0;
    for (int r = 0; r < players.rowCount(); ++r) {
        double entries = 0;
        for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
            entries += AgeAndFees::eventFee(s.entryFees(), players.toInt(r, f));
        QCOMPARE(players.toNumber(r, PD::FeesEntries), entries);
        QVERIFY(Cell::isNumber(players.value(r, PD::FeesOwing)));
        QCOMPARE(players.toNumber(r, PD::FeesOwing), AgeAndFees::owingOf(players, r));
        owing += players.toNumber(r, PD::FeesOwing) != 0;
    }
    // Most players still owe something.
    QVERIFY(owing > players.rowCount() / 2);
}

QTEST_GUILESS_MAIN(TestTableReading)
#include "tst_tablereading.moc"
