#pragma once

#include "platform/CellValues.h"
#include "platform/Database.h"

#include <QString>
#include <QUtf8StringView>
#include <QVariant>
#include <climits>
#include <functional>
#include <limits>
#include <span>
#include <vector>

struct sqlite3_value;

// How a column stores what is written into it, as SQLite does: text columns
// keep numbers as their digits, integer and real columns keep numeric text as
// a number, the others keep values as given.
enum class Affinity { Any, Text, Integer, Real };

struct Column {
    QString name;
    Affinity affinity = Affinity::Any;
    // Also kept as a whole number beside the cell, for the rules that walk
    // every row (statuses, flags, event numbers).
    bool whole = false;
};

// One table (or ordered query) of the tournament database held in memory in
// its order. Rows are addressed by index, fields by ordinal. Reads never touch
// the file; every set() is written through at once with a prepared UPDATE, so
// the file and the copy stay equal. Rows appended stay at the end until the
// table is reloaded in its order. A table holds all its rows, read whole,
// or none (not read yet, or cleared); a table of the first rows alone (a
// first look at a long table, before it is read) is a table of its own over
// the same rows of the file, holding those rows whole. A cell is the place of its value among the
// table's values (CellValues), each value held once. The rows are read and
// written through SQLite's own interface, on the session's connection (its
// statements from the connection's one cache). The columns marked `whole`
// also keep each cell as a whole number, set with the cell at every load,
// write, append and removal.
class Table {
public:
    // `key` is the SQL name of the column that identifies a row in the file
    // (a row-position column, or rowid); `orderBy` the ORDER BY clause;
    // `firstRows`, when given, the number of rows in that order the table
    // holds: the first ones alone.
    Table(Database& db, QString name, QString key, std::vector<Column> columns, QString orderBy,
          int firstRows = 0);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const QString& name() const { return name_; }
    const QString& key() const { return key_; }
    const std::vector<Column>& columns() const { return columns_; }

    // Reads the whole table from the file, in its order.
    void load();
    // Forgets the rows read before and reads the table when it is first
    // used: by the first call that reads, writes or counts its rows.
    void loadOnFirstUse();
    // The cells of one row as visitRows() hands them over: cell i is that of
    // the i-th field asked for, each answered as Cell answers it of the value
    // the table holds (from memory, or straight from the file).
    class RowCells {
    public:
        qint64 key() const { return key_; }
        QVariant value(int i) const;
        // Cell::isEmpty, isNumber, toNumber, toInt, text of the value, and
        // Cell::same(value, number) (holdsNumber: a name of its own, as the
        // settings check reads a table's holds(row, field, number)).
        bool isEmpty(int i) const;
        bool isNumber(int i) const;
        double toNumber(int i, double fallback = 0.0) const;
        int toInt(int i, int fallback = 0) const;
        bool holdsNumber(int i, int number) const;
        QString text(int i) const;
        // The text of the cell as held, without a copy where it can: in
        // memory as UTF-16, from the file as UTF-8 (the other view empty);
        // good until the next call.
        struct TextView {
            QStringView utf16;
            QUtf8StringView utf8;
        };
        TextView textView(int i) const;

    private:
        friend class Table;
        RowCells(const Table& table, std::span<const int> fields)
            : table_(table), fields_(fields) {}
        const QVariant& held(int i) const;
        sqlite3_value* fileValue(int i) const;
        const Table& table_;
        std::span<const int> fields_;
        // The file's row, when a statement stands on it (else the table's
        // row): its values as SQLite holds them, each taken at its first use.
        sqlite3_stmt* st_ = nullptr;
        mutable std::vector<sqlite3_value*> file_;
        int row_ = 0;
        qint64 key_ = 0;
        mutable QString scratch_;
    };
    // Hands `visit` the cells of these fields of every row, in no particular
    // order, without reading the rows into memory: from memory when the
    // table is read, else from the file (which holds what memory holds).
    // For a pass over every row that keeps only what it works out (counts,
    // marks, the rows to repair). Throws DbError when the file cannot be
    // read.
    void visitRows(std::span<const int> fields,
                   const std::function<void(const RowCells& cells)>& visit) const;
    // The same of the rows with these keys alone.
    void visitRows(std::span<const qint64> keys, std::span<const int> fields,
                   const std::function<void(const RowCells& cells)>& visit) const;
    // Forgets the rows and the prepared statements (the file is being closed).
    void clear();
    // Not read (made, or cleared with its file closed), waiting to be read
    // at its first use (loadOnFirstUse), or read whole.
    enum class State { Unread, Waiting, Read };
    State state() const { return state_; }
    // Whether the rows have been read since the table was made or cleared.
    // Only a table read is read again after a rollback.
    bool isLoaded() const { return state_ == State::Read; }
    // A number that changes whenever the rows may have changed (read again,
    // added, removed, or many fields of a row written at once) or a cell of
    // one of these fields was written, and that no other table ever gives:
    // what was worked out from these fields alone still holds while it is
    // the same.
    quint64 changeStamp(std::span<const int> fields) const;
    // As changeStamp() of every field: changes at any change at all.
    quint64 changeStamp() const;
    // Told of each field of a table that is read from now on, whatever the
    // table (a test's record of what a view reads, to hold it against the
    // view's change stamps); none while null. Writes are not told.
    using ReadWatch = std::function<void(const Table& table, int field)>;
    static void watchReads(const ReadWatch* watch) { readWatch_ = watch; }

    // Reads another table of the same layout from now on (a saved schedule).
    void setName(const QString& name) { name_ = name; }
    // Reads it again in another order (the draws read players by seed, say).
    void setOrder(const QString& orderBy);
    void setOrderWithoutLoading(const QString& orderBy) { orderBy_ = orderBy; }
    const QString& order() const { return orderBy_; }

    // Every call that reads, counts or writes rows reads a table waiting for
    // its first use, and throws DbError for a table not read: a table that
    // does not hold its rows has no rows to tell of.
    int rowCount() const {
        requireRows();
        return static_cast<int>(keys_.size());
    }
    int columnCount() const { return static_cast<int>(columns_.size()); }

    // Throw DbError when the row or field does not exist.
    const QVariant& value(int row, int field) const;
    QString text(int row, int field) const;
    // Cell::isEmpty of the value, answered without reading it.
    bool isEmpty(int row, int field) const;
    int toInt(int row, int field, int fallback = 0) const;
    // Whether the cell holds this whole number, as a number or as text that
    // reads as one: Cell::same(value(row, field), number), answered from the
    // whole numbers kept for a `whole` column.
    bool holds(int row, int field, int number) const;
    double toNumber(int row, int field, double fallback = 0.0) const;
    // Whether the cell holds exactly this value, of the same type, or no
    // value like it: `stored` as normalise() gives it for the column, so
    // that true means set() would write nothing.
    bool holdsStored(int row, int field, const QVariant& stored) const;
    // The answer of holdsStored() for one stored value asked of many cells
    // in turn: cells holding the same held value (most of a column's cells)
    // are answered once. Good while no cell is written.
    class HoldsMemo {
    public:
        HoldsMemo() = default;

    private:
        friend class Table;
        CellValues::Place place_ = std::numeric_limits<CellValues::Place>::max();
        bool holds_ = false;
    };
    bool holdsStored(int row, int field, const QVariant& stored, HoldsMemo& memo) const;

    // Writes one cell through to the file. Writing the value the cell already
    // holds changes nothing and costs nothing.
    void set(int row, int field, const QVariant& v);

    // Writes each value into its field in every row, and empties every cell
    // of the `emptied` fields that is not empty (a cell with no value keeps
    // none), with one UPDATE: the way to change a field of every record at
    // once. Rows already holding what they would get are left out, and
    // nothing is written when every row holds it. Throws DbError when the
    // file does not hold the rows written as the copy does (the action is
    // then undone).
    void setEveryRow(const std::vector<std::pair<int, QVariant>>& values,
                     const std::vector<int>& emptied = {});

    // Writes the same values into the same fields of each of the given rows
    // with one UPDATE, each value stored as set() stores it (a field named
    // twice takes its last value): the way to write many records alike.
    // Rows already holding every value are left out; nothing is written
    // when none would change. Throws DbError when the file no longer holds
    // one of the rows (the action is then undone).
    void setInRows(const std::vector<int>& rows,
                   const std::vector<std::pair<int, QVariant>>& values);

    // The values of every field of a row, in field order.
    std::vector<QVariant> rowValues(int row) const;
    // Writes a whole row (a value for every field, in field order) with one
    // UPDATE: the way to change many fields of one record at once. Nothing
    // is written when the row already holds these values.
    void setRow(int row, const std::vector<QVariant>& values);
    // Writes many whole rows as setRow() writes each, through one statement
    // bound again for every row: the way to write back a block of records (a
    // schedule grid) at once.
    void setRows(const std::vector<std::pair<int, const std::vector<QVariant>*>>& rows);
    // Writes `to` into every cell of a text column holding exactly the text
    // `from`, with one statement, and returns how many cells changed. Throws
    // DbError when the column is not a text one, or when the file did not
    // hold the text in the same rows (the action is then undone).
    int replaceText(int field, const QString& from, const QVariant& to);

    // Adds an empty row at the end (written at once) and returns its index.
    int appendRow();
    // Deletes a row from the file and from the copy.
    void removeRow(int row);

    qint64 rowKey(int row) const;
    // Index of the row with this key, -1 when none.
    int rowOfKey(qint64 key) const;

    // The value as the column stores it (see Affinity).
    static QVariant normalise(Affinity affinity, const QVariant& v);

    // What a `whole` column keeps for a cell that is no whole number.
    static constexpr int NoWhole = INT_MIN;
    static int wholeOf(const QVariant& v);

private:
    void visitRows(std::span<const qint64> keys, std::span<const int> fields,
                   const std::function<void(const RowCells& cells)>& visit, bool theseAlone) const;
    // Reads the rows now when they wait for their first use.
    void readIfWaiting() const {
        if (state_ == State::Waiting)
            const_cast<Table*>(this)->load();
    }
    // Reads the rows when they wait for their first use; throws DbError when
    // the table is not read (what it would read or write are rows it does
    // not hold).
    void requireRows() const {
        readIfWaiting();
        if (state_ != State::Read)
            throwUnread();
    }
    [[noreturn]] void throwUnread() const;
    // The ORDER BY clause of the table's order, the key deciding between
    // rows the order leaves level: the first rows alone are the very rows a
    // reading of all of them puts first.
    QString orderClause() const;
    // " LIMIT n" of a table of the first rows alone, else nothing.
    QString limitClause() const;
    // The keys as a JSON array, for `IN (SELECT value FROM json_each(?))`.
    static QByteArray jsonOf(std::span<const qint64> keys);
    void check(int row, int field) const;
    // check() of a cell that is read, told to the watch of reads.
    void checkRead(int row, int field) const {
        check(row, field);
        noteRead(field);
    }
    void noteRead(int field) const {
        if (readWatch_) [[unlikely]]
            (*readWatch_)(*this, field);
    }
    static inline const ReadWatch* readWatch_ = nullptr;
    // holdsStored() for the value at a cell's place.
    bool placeHolds(CellValues::Place place, const QVariant& stored) const;
    bool placeHolds(CellValues::Place place, const QVariant& stored, HoldsMemo& memo) const {
        if (place != memo.place_) {
            memo.place_ = place;
            memo.holds_ = placeHolds(place, stored);
        }
        return memo.holds_;
    }
    // The keys of these rows as a JSON array.
    QByteArray keysJson(const std::vector<int>& rows) const;
    // The statements that write one field of a row, and a whole row.
    sqlite3_stmt* fieldUpdate(int field);
    sqlite3_stmt* rowUpdate();
    QString rowUpdateSql() const;
    // The values of a row as the columns store them; false when the row
    // already holds them all.
    bool storedRow(int row, const std::vector<QVariant>& values, std::vector<QVariant>& stored);
    void keepRow(int row, const std::vector<QVariant>& stored);
    void dropStaleStatements();
    void stampRows();
    void stampField(int field);
    // A reading statement whose failure names this table.
    Database::Statement readStatement(const QString& sql) const;
    // How many rows the file holds, to make room for them.
    size_t countRows() const;
    // Every column, after the key; in the table's order when `ordered`.
    QString selectSql(bool ordered) const;
    // Whether the rows are read in the file's order and placed by their
    // keys, read apart in the table's order (see load()).
    bool sortsApart() const;
    int* wholeCell(int row, int field);
    CellValues::Place& cell(int row, int field) {
        return cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(field)];
    }
    CellValues::Place cell(int row, int field) const {
        return cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(field)];
    }

    Database& db_;
    QString name_;
    QString key_;
    std::vector<Column> columns_;
    QString orderBy_;
    int firstRows_ = 0;
    std::vector<qint64> keys_;
    std::vector<CellValues::Place> cells_;
    CellValues values_;
    // The place of each column among the whole ones, -1 when not one.
    std::vector<int> wholeSlot_;
    int wholeCount_ = 0;
    std::vector<int> wholes_;
    // The updates the connection's cache gave, kept at hand by field (the
    // connection owns them and finalises them when it closes): a write of
    // one cell does not make its statement's text again.
    std::vector<sqlite3_stmt*> fieldUpdates_;
    sqlite3_stmt* rowUpdate_ = nullptr;
    // The connection and table name the updates were prepared for.
    int updatesOpenCount_ = -1;
    QString updatesName_;
    int hookId_ = 0;
    State state_ = State::Unread;
    quint64 rowsStamp_ = 0;
    quint64 lastStamp_ = 0;
    std::vector<quint64> fieldStamps_;
};
