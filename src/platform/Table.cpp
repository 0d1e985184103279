/*
 * Keeps a database table's rows in memory and writes changes to the file before the copy. load()
 * fills three parallel stores: keys_ by row, cells_ row by row as places into values_, and wholes_
 * with the ints of the columns marked whole; code that adds, removes or changes a row has to keep
 * them in step. The setters normalise a value to its stored form, pass over what is already held,
 * run an UPDATE, compare the count of rows it touched, and then change the copy and its stamps.
 * visitRows() answers from the copy once it is read, and otherwise steps through the file itself.
 */
#include "platform/Table.h"

#include "platform/Cell.h"
#include "platform/DbError.h"

#include <QSet>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <sqlite3.h>

namespace {
// Every change of every table takes the next number.
std::atomic<quint64> lastTableStamp{0};

// Compares two values in their stored form. Two nulls are the same and a null differs from any
// value. Types must match too, so the integer 1 and the real 1.0 are different; both sides need to
// have been normalised for the same column.
bool sameStored(const QVariant& a, const QVariant& b) {
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    if (a.typeId() != b.typeId())
        return false;
    // The types most cells hold, compared without the variant's dispatch.
    switch (a.typeId()) {
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(a.constData()) ==
               *static_cast<const qlonglong*>(b.constData());
    case QMetaType::QString:
        return *static_cast<const QString*>(a.constData()) ==
               *static_cast<const QString*>(b.constData());
    // Reals and blobs end here.
    default:
        return a == b;
    }
}
} // namespace

Table::Table(Database& db, QString name, QString key, std::vector<Column> columns, QString orderBy,
             int firstRows)
    : db_(db), name_(std::move(name)), key_(std::move(key)), columns_(std::move(columns)),
      orderBy_(std::move(orderBy)), firstRows_(firstRows) {
    // One place for a prepared UPDATE per column, filled by fieldUpdate() when the column is first
    // written.
    fieldUpdates_.resize(columns_.size(), nullptr);
    // A column marked whole takes the next slot in each row's block of wholes_, the others take
    // -1. Columns marked yes, no, yes get the slots 0, -1, 1, and each row's block is two ints
    // wide.
    for (const Column& c : columns_)
        wholeSlot_.push_back(c.whole ? wholeCount_++ : -1);
    fieldStamps_.resize(columns_.size(), 0);
    stampRows();
    // On a reload of the database only a copy that has been read is read again; an unread or
    // waiting table keeps its state.
    hookId_ = db_.addReloadHook([this] {
        if (state_ == State::Read)
            load();
    });
}

// The hook captures this table's address, so it must be gone before the table is.
Table::~Table() {
    db_.removeReloadHook(hookId_);
}

// Marks a change of the rows as such. changeStamp(fields) starts from rowsStamp_, so this counts
// as a change of every field. The counter is shared by all tables, so no stamp is given twice.
void Table::stampRows() {
    rowsStamp_ = lastStamp_ = ++lastTableStamp;
}

// Marks one field alone. Those who ask about other fields see no change, while changeStamp()
// without fields moves as well, through lastStamp_.
void Table::stampField(int field) {
    fieldStamps_[static_cast<size_t>(field)] = lastStamp_ = ++lastTableStamp;
}

// The newest among the stamp of the rows and those of the fields asked about. With the rows at 5,
// field 1 at 8 and field 2 at 9, asking about field 1 gives 8. A field number out of range is
// passed over, not refused.
quint64 Table::changeStamp(std::span<const int> fields) const {
    // Comes before the stamps are looked at, since a load stamps the rows anew.
    readIfWaiting();
    quint64 stamp = rowsStamp_;
    for (int field : fields)
        if (field >= 0 && field < columnCount())
            stamp = std::max(stamp, fieldStamps_[static_cast<size_t>(field)]);
    return stamp;
}

quint64 Table::changeStamp() const {
    readIfWaiting();
    return lastStamp_;
}

// The key is selected first and the columns follow in their own order, so field i is result column
// i + 1. load() reads the cells by that rule.
QString Table::selectSql(bool ordered) const {
    QString sql = QStringLiteral("SELECT ") + key_;
    for (const Column& c : columns_)
        sql += QStringLiteral(", ") + Database::quoted(c.name);
    sql += QStringLiteral(" FROM ") + Database::quoted(name_);
    if (ordered)
        sql += orderClause();
    return sql;
}

// An order led by another column than the key gets the key added at its end, so that rows with
// equal values still come in a settled order: with the key id, an order by name becomes ORDER BY
// name, id.
QString Table::orderClause() const {
    if (orderBy_.isEmpty())
        return QString();
    if (!sortsApart())
        return QStringLiteral(" ORDER BY ") + orderBy_;
    return QStringLiteral(" ORDER BY ") + orderBy_ + QStringLiteral(", ") + key_;
}

// A firstRows_ of zero or less sets no limit.
QString Table::limitClause() const {
    return firstRows_ > 0 ? QStringLiteral(" LIMIT ") + QString::number(firstRows_) : QString();
}

// The keys as a JSON array such as [3,7,12], bound as one text parameter and unfolded by json_each
// in the statement. The statement's text is then the same for any number of keys. No keys give [].
QByteArray Table::jsonOf(std::span<const qint64> keys) {
    QByteArray json = "[";
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            json += ',';
        json += QByteArray::number(keys[i]);
    }
    json += ']';
    return json;
}

namespace {
// The place of a cell read from the file. Its value is the one
// Database::valueOf gives: no value for NULL, integers as qlonglong, reals as
// double, text as a QString, blobs as a QByteArray.
// The column's value is taken once and read through it: the connection is
// used by this thread alone, so its unprotected value may be read directly.
CellValues::Place placeOf(sqlite3_stmt* st, int column, CellValues& values) {
    sqlite3_value* v = sqlite3_column_value(st, column);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return CellValues::NoValue;
    case SQLITE_INTEGER:
        return values.ofInteger(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return values.ofReal(sqlite3_value_double(v));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        return values.ofBytes(QByteArray(p, sqlite3_value_bytes(v)));
    }
    default: {
        // The text is asked for before its length: the call may convert the value to UTF-8, and
        // the length wanted is that of the converted bytes.
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return values.ofText(p, sqlite3_value_bytes(v));
    }
    }
}
} // namespace

// Whether something else than the key leads the order, judged from the text with its double quotes
// removed. With the key id, the orders id, id DESC and id, name do not sort apart, while name and
// idx do. The space or comma after the key is what tells idx from id.
bool Table::sortsApart() const {
    const QString key = QString(key_).remove(QLatin1Char('"'));
    const QString order = QString(orderBy_).remove(QLatin1Char('"'));
    return !order.isEmpty() && order != key && !order.startsWith(key + QLatin1Char(' ')) &&
           !order.startsWith(key + QLatin1Char(','));
}

void Table::load() {
    // A table read in an order of other columns than its key (the players by
    // name) has its keys read apart in that order, then its rows in the
    // file's own order, each put in its place: SQLite sorts the keys alone
    // rather than whole rows; of the first rows alone, the rows of those
    // keys alone. Any other is counted first, so that the copy is made in
    // place once rather than moved as it grows.
    const bool apart = sortsApart();
    std::vector<qint64> keys;
    QHash<qint64, size_t> placeOfKey;
    size_t expected = 0;
    if (apart) {
        // The first of two reads: the keys alone, in the order wanted and cut to the limit.
        Database::Statement order =
            readStatement(QStringLiteral("SELECT %1 FROM %2").arg(key_, Database::quoted(name_)) +
                          orderClause() + limitClause());
        while (order.next())
            keys.push_back(order.integer(0));
        expected = keys.size();
        placeOfKey.reserve(static_cast<qsizetype>(expected));
        // Turns each key into its row number: keys read as 9, 4, 7 give row 0 to 9, row 1 to 4 and
        // row 2 to 7.
        for (size_t i = 0; i < expected; ++i)
            placeOfKey.insert(keys[i], i);
    } else {
        // Used only to reserve memory. The rows are added as they come, so a count that no longer
        // fits costs a move of the vectors and no wrong result.
        expected = countRows();
        if (firstRows_ > 0)
            expected = std::min(expected, static_cast<size_t>(firstRows_));
        keys.reserve(expected);
    }
    const bool someKeys = apart && firstRows_ > 0;
    // Read apart, the rows come without an ORDER BY, as placeOfKey puts them in place; a limit is
    // then kept by naming the keys already found. Read in one pass, the statement carries the
    // order and the limit itself.
    Database::Statement st = readStatement(
        selectSql(!apart) + (someKeys ? QStringLiteral(" WHERE ") + key_ +
                                            QStringLiteral(" IN (SELECT value FROM json_each(?))")
                             : apart ? QString()
                                     : limitClause()));
    if (someKeys)
        st.bind(1, QString::fromLatin1(jsonOf(keys)));
    const size_t n = columns_.size();
    const size_t w = static_cast<size_t>(wholeCount_);
    // The copy's memory is asked for at once, before it is filled (a few
    // megabytes at a large tournament).
    std::vector<CellValues::Place> cells;
    std::vector<int> wholes;
    cells.reserve(expected * n);
    wholes.reserve(expected * w);
    // Rows read apart may arrive in any order, so all places must exist before the first is
    // filled. In one pass the vectors grow by a row at a time within the memory reserved.
    if (apart) {
        cells.assign(expected * n, CellValues::NoValue);
        wholes.assign(expected * w, NoWhole);
    }
    CellValues values;
    size_t read = 0;
    while (st.next()) {
        const qint64 key = st.integer(0);
        // In one pass the row is the number of keys so far, taken before the key is pushed below.
        size_t row = keys.size();
        if (apart) {
            const auto found = placeOfKey.constFind(key);
            // A key the first read did not list belongs to a row that appeared between the two
            // reads, and has no place in the copy.
            if (found == placeOfKey.constEnd())
                throw DbError(QStringLiteral("The table %1 changed while it was read.").arg(name_));
            row = *found;
        } else {
            keys.push_back(key);
            cells.resize(cells.size() + n);
            wholes.resize(wholes.size() + w);
        }
        // Cells lie row by row: with five columns, field 2 of row 3 is at 3 * 5 + 2 = 17. wholes_
        // is laid out the same way, with wholeCount_ as its width.
        CellValues::Place* cell = &cells[row * n];
        int* whole = w > 0 ? &wholes[row * w] : nullptr;
        for (size_t i = 0; i < n; ++i) {
            // Result column 0 is the key, hence the + 1.
            cell[i] = placeOf(st.get(), static_cast<int>(i) + 1, values);
            if (const int slot = wholeSlot_[i]; slot >= 0)
                whole[slot] = wholeOf(values.at(cell[i]));
        }
        ++read;
    }
    // Finds rows that went away between the two reads. In one pass each row read pushes its own
    // key, so the numbers agree by themselves.
    if (read != keys.size())
        throw DbError(QStringLiteral("The table %1 changed while it was read.").arg(name_));
    values.finishReading();
    // The members are replaced only now that all rows are in: a throw further up leaves the former
    // copy and its state as they were.
    keys_ = std::move(keys);
    cells_ = std::move(cells);
    values_ = std::move(values);
    wholes_ = std::move(wholes);
    state_ = State::Read;
    // A reload counts as a change of all fields, even if the file gave the same values again.
    stampRows();
}

Database::Statement Table::readStatement(const QString& sql) const {
    Database::Statement st = db_.statement(sql);
    st.toldAs(QStringLiteral("The table ") + name_);
    return st;
}

// Counts the whole table without regard to firstRows_; load() takes the smaller of the two.
size_t Table::countRows() const {
    Database::Statement count =
        readStatement(QStringLiteral("SELECT COUNT(*) FROM ") + Database::quoted(name_));
    return count.next() ? static_cast<size_t>(count.integer(0)) : 0;
}

void Table::visitRows(std::span<const int> fields,
                      const std::function<void(const RowCells& cells)>& visit) const {
    // The flag tells all rows from no rows, which an empty list of keys could not do alone.
    visitRows({}, fields, visit, false);
}

void Table::visitRows(std::span<const qint64> keys, std::span<const int> fields,
                      const std::function<void(const RowCells& cells)>& visit) const {
    // Here an empty list of keys means that no row is visited.
    visitRows(keys, fields, visit, true);
}

// Hands each row to the visitor through one RowCells, changed in place for the next row, so a
// visitor must not keep a reference to it. Rows come in the table's order from the copy, and in
// whatever order SQLite finds them from the file, not in the order of the keys given. A key given
// twice is visited once, and an unknown key is passed over.
void Table::visitRows(std::span<const qint64> keys, std::span<const int> fields,
                      const std::function<void(const RowCells& cells)>& visit,
                      bool theseAlone) const {
    // Checked ahead of the empty list of keys, so that a wrong field is refused even when there is
    // no row to visit.
    for (int f : fields)
        if (f < 0 || f >= columnCount())
            throw DbError(
                QStringLiteral("Field %1 of the table %2 does not exist.").arg(f).arg(name_));
    if (theseAlone && keys.empty())
        return;
    for (int f : fields)
        noteRead(f);
    RowCells cells(*this, fields);
    if (state_ == State::Read) {
        QSet<qint64> wanted;
        // A set, so that each row costs one lookup instead of a search through the keys.
        if (theseAlone)
            wanted = QSet<qint64>(keys.begin(), keys.end());
        for (size_t r = 0; r < keys_.size(); ++r) {
            if (theseAlone && !wanted.contains(keys_[r]))
                continue;
            // The row number is what held() needs; with st_ unset, RowCells answers from the copy.
            cells.row_ = static_cast<int>(r);
            cells.key_ = keys_[r];
            visit(cells);
        }
        return;
    }
    QString sql = QStringLiteral("SELECT ") + key_;
    for (int f : fields)
        sql += QStringLiteral(", ") + Database::quoted(columns_[static_cast<size_t>(f)].name);
    sql += QStringLiteral(" FROM ") + Database::quoted(name_);
    if (theseAlone)
        sql += QStringLiteral(" WHERE ") + key_ +
               QStringLiteral(" IN (SELECT value FROM json_each(?))");
    Database::Statement st = readStatement(sql);
    if (theseAlone)
        st.bind(1, QString::fromLatin1(jsonOf(keys)));
    // Setting st_ is what turns the RowCells methods from the copy to the current row of the
    // statement.
    cells.st_ = st.get();
    cells.file_.resize(fields.size());
    while (st.next()) {
        cells.key_ = st.integer(0);
        // The value pointers kept for the last row ended with the step to this one, so they are
        // forgotten before the visitor asks for a cell.
        std::fill(cells.file_.begin(), cells.file_.end(), nullptr);
        visit(cells);
    }
}

// The file's cells are answered from SQLite's own value where its type
// tells (no value, a whole number, a real, a text), as the table would hold
// it; any other through the value itself.
sqlite3_value* Table::RowCells::fileValue(int i) const {
    // Each value taken once, at its first use in the row: the connection is
    // this thread's alone, so its unprotected values are read directly.
    sqlite3_value*& v = file_[static_cast<size_t>(i)];
    // i counts the fields asked for, which follow the key in the result.
    if (!v)
        v = sqlite3_column_value(st_, i + 1);
    return v;
}

// i is a place in the list of fields asked for, not a field number: with the fields 4 and 7,
// held(1) reads field 7.
const QVariant& Table::RowCells::held(int i) const {
    return table_.values_.at(table_.cell(row_, fields_[static_cast<size_t>(i)]));
}

QVariant Table::RowCells::value(int i) const {
    if (!st_)
        return held(i);
    sqlite3_value* v = fileValue(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    // Only text comes here, and text() answers that without asking value() back. For numbers and
    // blobs it is text() that asks value(), so the two do not call each other in a circle.
    default:
        return QVariant(text(i));
    }
}

bool Table::RowCells::isEmpty(int i) const {
    if (!st_) {
        const CellValues::Place place = table_.cell(row_, fields_[static_cast<size_t>(i)]);
        return place == CellValues::NoValue || place == CellValues::EmptyText;
    }
    sqlite3_value* v = fileValue(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_TEXT:
        return sqlite3_value_bytes(v) == 0;
    // Numbers, 0 included, and blobs, even those of no bytes, are not empty.
    default:
        return false;
    }
}

bool Table::RowCells::isNumber(int i) const {
    if (st_) {
        const int type = sqlite3_value_type(fileValue(i));
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            return true;
        if (type == SQLITE_NULL)
            return false;
    }
    // Reached by cells of the copy, and by text and blobs of the file, whose type alone does not
    // settle the question.
    return Cell::isNumber(value(i));
}

double Table::RowCells::toNumber(int i, double fallback) const {
    if (st_) {
        sqlite3_value* v = fileValue(i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_NULL:
            return fallback;
        // Text and blobs go on to Cell::toNumber below, as do the cells of the copy.
        default:
            break;
        }
    }
    return Cell::toNumber(value(i), fallback);
}

int Table::RowCells::toInt(int i, int fallback) const {
    // The table's own toInt() can answer from wholes_ without looking at the value.
    if (!st_)
        return table_.toInt(row_, fields_[static_cast<size_t>(i)], fallback);
    sqlite3_value* v = fileValue(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        // Compared in 64 bits before it is narrowed: 3000000000 does not fit an int and gives the
        // fallback, not a cut-off number.
        const qint64 n = sqlite3_value_int64(v);
        return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : fallback;
    }
    case SQLITE_NULL:
        return fallback;
    default:
        return Cell::toInt(value(i), fallback);
    }
}

bool Table::RowCells::holdsNumber(int i, int number) const {
    if (!st_)
        return table_.holds(row_, fields_[static_cast<size_t>(i)], number);
    sqlite3_value* v = fileValue(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        // The comparison is made in 64 bits, so 4294967297 is not taken for 1, as it would be if
        // cut to an int first.
        return sqlite3_value_int64(v) == number;
    case SQLITE_NULL:
        return false;
    default:
        return Cell::same(value(i), number);
    }
}

QString Table::RowCells::text(int i) const {
    if (!st_)
        return Cell::text(held(i));
    sqlite3_value* v = fileValue(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT: {
        const int size = sqlite3_value_bytes(v);
        // An empty text gives the same null QString as NULL does; isEmpty() does not tell them
        // apart either.
        if (size == 0)
            return QString();
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), size);
    }
    default:
        return Cell::text(value(i));
    }
}

// Gives the text without making a new one where it can: a QString held in the copy is used as it
// is, and text of the file is viewed in SQLite's own memory, which holds good only until the
// statement steps on. Anything else is written out first.
Table::RowCells::TextView Table::RowCells::textView(int i) const {
    if (!st_) {
        const QVariant& v = held(i);
        if (v.typeId() == QMetaType::QString && !v.isNull())
            return {*static_cast<const QString*>(v.constData()), {}};
    } else {
        sqlite3_value* v = fileValue(i);
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_NULL)
            return {};
        if (type == SQLITE_TEXT)
            return {{},
                    QUtf8StringView(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                    sqlite3_value_bytes(v))};
    }
    // Numbers and blobs, and cells of the copy that hold no QString, have their text made here.
    // scratch_ is shared by all fields, so the next call that needs it overwrites this text.
    scratch_ = text(i);
    return {scratch_, {}};
}

void Table::loadOnFirstUse() {
    clear();
    // Set after clear(), which leaves the state at Unread.
    state_ = State::Waiting;
}

// Forgets the rows and moves the stamp, so that whoever compares stamps sees a change. The columns
// and the order stay. The statements are only forgotten here, to be asked of the database again at
// the next write.
void Table::clear() {
    keys_.clear();
    cells_.clear();
    values_.clear();
    wholes_.clear();
    state_ = State::Unread;
    stampRows();
    std::fill(fieldUpdates_.begin(), fieldUpdates_.end(), nullptr);
    rowUpdate_ = nullptr;
}

// Reads the table at once, whatever its state was. Row numbers taken before may name other rows
// afterwards; keys still name the same ones.
void Table::setOrder(const QString& orderBy) {
    orderBy_ = orderBy;
    load();
}

void Table::throwUnread() const {
    throw DbError(QStringLiteral("The table %1 has not been read.").arg(name_));
}

// The row is judged before the field, so a call with both wrong is told about the row.
void Table::check(int row, int field) const {
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("Row %1 of the table %2 does not exist.").arg(row).arg(name_));
    if (field < 0 || field >= columnCount())
        throw DbError(
            QStringLiteral("Field %1 of the table %2 does not exist.").arg(field).arg(name_));
}

const QVariant& Table::value(int row, int field) const {
    checkRead(row, field);
    return values_.at(cell(row, field));
}

QString Table::text(int row, int field) const {
    return Cell::text(value(row, field));
}

bool Table::isEmpty(int row, int field) const {
    // Answered from the cell's place among the values, without reading the
    // value: no value and the empty text each have a place of their own.
    checkRead(row, field);
    const CellValues::Place place = cell(row, field);
    return place == CellValues::NoValue || place == CellValues::EmptyText;
}

// A column marked whole is answered from wholes_, without touching the value. NoWhole there says
// only that the cell has no whole number that fits, as with 2.5 or no value, and Cell::toInt then
// decides.
int Table::toInt(int row, int field, int fallback) const {
    checkRead(row, field);
    const int slot = wholeSlot_[static_cast<size_t>(field)];
    if (slot >= 0) {
        // With two whole columns, slot 1 of row 3 is at 3 * 2 + 1 = 7.
        const int whole = wholes_[static_cast<size_t>(row) * static_cast<size_t>(wholeCount_) +
                                  static_cast<size_t>(slot)];
        if (whole != NoWhole)
            return whole;
    }
    return Cell::toInt(value(row, field), fallback);
}

bool Table::holds(int row, int field, int number) const {
    checkRead(row, field);
    const int slot = wholeSlot_[static_cast<size_t>(field)];
    // wholes_ settles the question for a marked column, unless the number asked about is NoWhole
    // itself: that stands for cells without a whole number, and comparing would say yes for an
    // empty one.
    if (slot >= 0 && number != NoWhole)
        return wholes_[static_cast<size_t>(row) * static_cast<size_t>(wholeCount_) +
                       static_cast<size_t>(slot)] == number;
    // A cell with no value or the empty text holds no number; a whole number
    // stored as one is compared as it stands. Text and reals are read as
    // Cell::same reads them.
    const CellValues::Place place = cell(row, field);
    if (place == CellValues::NoValue || place == CellValues::EmptyText)
        return false;
    if (const std::optional<qint64> small = CellValues::smallIntegerAt(place))
        return *small == number;
    const QVariant& v = values_.at(place);
    if (v.typeId() == QMetaType::LongLong)
        return *static_cast<const qlonglong*>(v.constData()) == number;
    return Cell::same(v, number);
}

// The value must already be normalised for this field's column, since the types are compared too:
// the text 5 does not match the integer 5.
bool Table::holdsStored(int row, int field, const QVariant& stored) const {
    checkRead(row, field);
    return placeHolds(cell(row, field), stored);
}

// As above, with a memo that callers carry from row to row. They keep one memo for each stored
// value and do not share it between values.
bool Table::holdsStored(int row, int field, const QVariant& stored, HoldsMemo& memo) const {
    checkRead(row, field);
    return placeHolds(cell(row, field), stored, memo);
}

bool Table::placeHolds(CellValues::Place place, const QVariant& stored) const {
    // A small whole number is held at its own place, or not at all.
    if (stored.typeId() == QMetaType::LongLong && !stored.isNull())
        if (const std::optional<CellValues::Place> own =
                CellValues::placeOfSmallInteger(*static_cast<const qlonglong*>(stored.constData())))
            return place == *own;
    return sameStored(values_.at(place), stored);
}

// The value as an int for wholes_, or NoWhole where there is none. 7 and 7.0 give 7, while 2.5 and
// 3000000000 give NoWhole.
int Table::wholeOf(const QVariant& v) {
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong n = *static_cast<const qlonglong*>(v.constData());
        // The lower bound is left out, so that a number equal to NoWhole is not mistaken for a
        // real answer; such a cell is read from its value.
        return n > NoWhole && n <= INT_MAX ? static_cast<int>(n) : NoWhole;
    }
    double d = 0;
    if (!Cell::isNumber(v))
        return NoWhole;
    d = Cell::toNumber(v);
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. NaN is turned away by the first test, being unequal to itself.
    if (d != std::floor(d) || d <= static_cast<double>(NoWhole) || d > 2147483647.0)
        return NoWhole;
    return static_cast<int>(d);
}

// Null for a column not marked whole, so callers must test it. The pointer leads into wholes_ and
// ends when rows are added, removed or read again.
int* Table::wholeCell(int row, int field) {
    const int slot = wholeSlot_[static_cast<size_t>(field)];
    if (slot < 0)
        return nullptr;
    return &wholes_[static_cast<size_t>(row) * static_cast<size_t>(wholeCount_) +
                    static_cast<size_t>(slot)];
}

double Table::toNumber(int row, int field, double fallback) const {
    return Cell::toNumber(value(row, field), fallback);
}

// Gives a value the form in which a column of this affinity stores it, to be compared with the
// copy before a write and kept in it afterwards. In an Integer column the text 12 and the real
// 12.0 both become the integer 12, and 2.5 stays a real; in a Real column the integer 12 becomes
// 12.0.
QVariant Table::normalise(Affinity affinity, const QVariant& v) {
    // No value and the empty text are kept apart, as sameStored() and the places in cells_ tell
    // them apart.
    if (Cell::isEmpty(v))
        return v.isNull() || !v.isValid() ? QVariant() : QVariant(QStringLiteral(""));
    // A truth value becomes 1 or 0 and then takes the path of the affinity, like any other
    // integer.
    if (v.typeId() == QMetaType::Bool)
        return normalise(affinity, QVariant(v.toBool() ? 1LL : 0LL));
    const bool textual = v.typeId() == QMetaType::QString;
    switch (affinity) {
    case Affinity::Text:
        return textual ? v : QVariant(Cell::text(v));
    case Affinity::Integer:
    case Affinity::Real: {
        double d = 0;
        if (textual && !Cell::parseNumber(v.toString(), &d))
            return v; // text that is no number stays text, as in SQLite
        if (!textual)
            d = v.toDouble();
        // The limit lies just under 2^53, about 9.007e15, up to which a double holds each whole
        // number exactly, so the cast loses nothing.
        if (affinity == Affinity::Integer && d == std::floor(d) && std::fabs(d) < 9e15)
            return QVariant(static_cast<qlonglong>(d));
        return QVariant(d);
    }
    case Affinity::Any:
        break;
    }
    // Without an affinity the value keeps its kind, but these narrower types are widened to
    // qlonglong and double, the types the file's cells are read as. Otherwise sameStored() would
    // find an int 5 different from the 5 in the copy.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return QVariant(v.toLongLong());
    case QMetaType::Float:
        return QVariant(v.toDouble());
    default:
        return v;
    }
}

void Table::dropStaleStatements() {
    // Statements prepared on an earlier connection or table name are dropped.
    if (updatesOpenCount_ != db_.openCount() || updatesName_ != name_) {
        std::fill(fieldUpdates_.begin(), fieldUpdates_.end(), nullptr);
        rowUpdate_ = nullptr;
        updatesOpenCount_ = db_.openCount();
        updatesName_ = name_;
    }
}

// The statement holds the names of the table, field and key, with the value as ?1 and the row's
// key as ?2, so one per field serves all rows. Stale ones are dropped first, as a pointer from a
// closed connection must not be used.
sqlite3_stmt* Table::fieldUpdate(int field) {
    dropStaleStatements();
    sqlite3_stmt*& slot = fieldUpdates_[static_cast<size_t>(field)];
    if (!slot)
        slot = db_.prepared(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %3 = ?2")
                                .arg(Database::quoted(name_),
                                     Database::quoted(columns_[static_cast<size_t>(field)].name),
                                     key_));
    return slot;
}

void Table::set(int row, int field, const QVariant& v) {
    // A table written is one read whole, read again after a rollback.
    requireRows();
    check(row, field);
    QVariant stored = normalise(columns_[static_cast<size_t>(field)].affinity, v);
    // A reference into cells_, good only while no row is added, removed or read again before it is
    // assigned below.
    CellValues::Place& place = cell(row, field);
    // A cell that already holds the value costs no write and moves no stamp.
    if (sameStored(values_.at(place), stored))
        return;
    const auto missing = [&] {
        return DbError(QStringLiteral("Row %1 of the table %2 is no longer in the database file.")
                           .arg(row)
                           .arg(name_));
    };
    Database::Statement st(db_, fieldUpdate(field));
    st.bind(1, stored);
    st.bind(2, keys_[static_cast<size_t>(row)]);
    // The key names one row, so any other count means that the row has left the file. The copy is
    // still untouched at this point.
    if (st.run() != 1)
        throw missing();
    place = values_.of(stored);
    // wholes_ repeats the cell for toInt() and holds(), and has to follow each change of cells_.
    if (int* whole = wholeCell(row, field))
        *whole = wholeOf(stored);
    stampField(field);
}

// Replaces the field's value wherever it is exactly `from`, and returns the number of rows
// changed. The rows are found in the copy, and the file's own WHERE has to match as many, or the
// two no longer agree.
int Table::replaceText(int field, const QString& from, const QVariant& to) {
    requireRows();
    if (field < 0 || field >= columnCount())
        throw DbError(
            QStringLiteral("Field %1 of the table %2 does not exist.").arg(field).arg(name_));
    const Column& column = columns_[static_cast<size_t>(field)];
    if (column.affinity != Affinity::Text)
        throw DbError(
            QStringLiteral("The field %1 of the table %2 is no text field.").arg(field).arg(name_));
    // Cells without text are left alone: an empty text to look for changes nothing.
    if (from.isEmpty())
        return 0;
    std::vector<int> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (!isEmpty(r, field) && text(r, field) == from)
            rows.push_back(r);
    if (rows.empty())
        return 0;
    const QVariant stored = normalise(column.affinity, to);
    // arg() fills both %2 with the column's name. The question marks take the new value first and
    // the old one second.
    if (db_.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                     .arg(Database::quoted(name_), Database::quoted(column.name)),
                 {stored, from}) != static_cast<int>(rows.size()))
        throw DbError(QStringLiteral("The table %1 in the database file no longer holds what the "
                                     "program read.")
                          .arg(name_));
    // The value is put among values_ once, and all the changed cells share its place.
    const CellValues::Place place = values_.of(stored);
    const int whole = wholeOf(stored);
    stampField(field);
    for (int r : rows) {
        cell(r, field) = place;
        if (int* w = wholeCell(r, field))
            *w = whole;
    }
    return static_cast<int>(rows.size());
}

// Gives all rows the same values, and empties further fields, with one UPDATE. With values for
// fields 1 and 4 where only row 2 lacks the one for field 1, the statement sets field 1 alone, for
// the key of row 2.
void Table::setEveryRow(const std::vector<std::pair<int, QVariant>>& values,
                        const std::vector<int>& emptied) {
    requireRows();
    const int rows = rowCount();
    for (const auto& [field, value] : values)
        check(0, field);
    for (int field : emptied)
        check(0, field);
    // One pass, row by row (a row's cells lie together, a field's a row
    // apart): the rows some value would change, and the fields some row
    // would. Only those fields are written, and only in those rows: the
    // others already hold every value and are left as they are.
    std::vector<std::pair<int, QVariant>> wanted;
    wanted.reserve(values.size());
    for (const auto& [field, value] : values)
        wanted.emplace_back(field, normalise(columns_[static_cast<size_t>(field)].affinity, value));
    std::vector<char> written(wanted.size(), 0);
    // One memo for each value, carried down through the rows.
    std::vector<HoldsMemo> memos(wanted.size());
    std::vector<char> emptiedSomewhere(emptied.size(), 0);
    std::vector<int> changing;
    changing.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        bool changes = false;
        // All the values are looked at even after one is found to differ, since written decides
        // which columns the statement sets.
        for (size_t i = 0; i < wanted.size(); ++i)
            if (!placeHolds(cell(r, wanted[i].first), wanted[i].second, memos[i])) {
                written[i] = 1;
                changes = true;
            }
        for (size_t i = 0; i < emptied.size(); ++i) {
            const CellValues::Place place = cell(r, emptied[i]);
            if (place != CellValues::NoValue && place != CellValues::EmptyText) {
                emptiedSomewhere[i] = 1;
                changes = true;
            }
        }
        if (changes)
            changing.push_back(r);
    }
    if (changing.empty())
        return;
    std::vector<std::pair<int, QVariant>> writes;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (written[i])
            writes.push_back(std::move(wanted[i]));
    std::vector<int> empties;
    for (size_t i = 0; i < emptied.size(); ++i)
        if (emptiedSomewhere[i])
            empties.push_back(emptied[i]);
    const bool everyRow = changing.size() == static_cast<size_t>(rows);
    QString sql = QStringLiteral("UPDATE ") + Database::quoted(name_) + QStringLiteral(" SET ");
    // The question marks carry no numbers, so the parameters are pushed in the order they are
    // written: the values first, the list of keys last. The emptied fields take none.
    QVariantList params;
    for (const auto& [field, stored] : writes) {
        if (!params.isEmpty())
            sql += QStringLiteral(", ");
        sql += Database::quoted(columns_[static_cast<size_t>(field)].name) + QStringLiteral(" = ?");
        params.push_back(stored);
    }
    for (size_t i = 0; i < empties.size(); ++i) {
        const QString name = Database::quoted(columns_[static_cast<size_t>(empties[i])].name);
        // Emptied fields add nothing to params, so the need for a comma is told from i and writes.
        if (i > 0 || !writes.empty())
            sql += QStringLiteral(", ");
        // A NULL stays NULL, in step with the update of the copy below, which passes over cells
        // without a value.
        sql += name + QStringLiteral(" = CASE WHEN ") + name +
               QStringLiteral(" IS NULL THEN NULL ELSE '' END");
    }
    if (!everyRow) {
        sql += QStringLiteral(" WHERE ") + key_ +
               QStringLiteral(" IN (SELECT value FROM json_each(?))");
        params.push_back(QString::fromLatin1(keysJson(changing)));
    }
    // SQLite counts the rows the WHERE finds, even where a value was the same already, so the
    // count has to equal the rows sent.
    if (db_.exec(sql, params) != static_cast<int>(changing.size()))
        throw DbError(QStringLiteral("The table %1 in the database file no longer holds what the "
                                     "program read.")
                          .arg(name_));
    for (const auto& [field, stored] : writes) {
        const CellValues::Place place = values_.of(stored);
        const int whole = wholeOf(stored);
        stampField(field);
        for (int r : changing) {
            cell(r, field) = place;
            if (int* w = wholeCell(r, field))
                *w = whole;
        }
    }
    for (int field : empties) {
        stampField(field);
        for (int r : changing)
            if (cell(r, field) != CellValues::NoValue) {
                cell(r, field) = CellValues::EmptyText;
                if (int* w = wholeCell(r, field))
                    *w = NoWhole;
            }
    }
}

// Takes row numbers, where jsonOf() takes keys: with the keys 10, 11, 15, rows 0 and 2 give
// [10,15]. The rows are not checked here, so callers must have done it.
QByteArray Table::keysJson(const std::vector<int>& rows) const {
    std::vector<qint64> keys;
    keys.reserve(rows.size());
    for (int row : rows)
        keys.push_back(keys_[static_cast<size_t>(row)]);
    return jsonOf(keys);
}

// Gives the listed rows the same values in one UPDATE; RowWrites::writeTo() calls it once for each
// group of rows. A field given twice takes its last value, and a row listed twice is written once.
void Table::setInRows(const std::vector<int>& rows,
                      const std::vector<std::pair<int, QVariant>>& values) {
    requireRows();
    struct Write {
        int field;
        const QVariant* given;
        QVariant stored;
        HoldsMemo memo;
    };
    std::vector<Write> writes;
    writes.reserve(values.size());
    for (const auto& [field, value] : values) {
        check(0, field);
        auto same = std::find_if(writes.begin(), writes.end(),
                                 [f = field](const Write& w) { return w.field == f; });
        Write w{field, &value, normalise(columns_[static_cast<size_t>(field)].affinity, value), {}};
        // A later value for the same field replaces the earlier one, since an UPDATE should name
        // each column once.
        if (same != writes.end())
            *same = std::move(w);
        else
            writes.push_back(std::move(w));
    }
    // The rows some value would change, each once.
    std::vector<int> changing;
    std::vector<bool> taken(static_cast<size_t>(rowCount()), false);
    for (int row : rows) {
        check(row, 0);
        if (taken[static_cast<size_t>(row)])
            continue;
        taken[static_cast<size_t>(row)] = true;
        // One differing cell is enough: the statement sets all the fields in each row it reaches,
        // so the others need no look.
        for (Write& w : writes)
            if (!placeHolds(cell(row, w.field), w.stored, w.memo)) {
                changing.push_back(row);
                break;
            }
    }
    if (changing.empty())
        return;
    // A single cell goes through set(), which keeps a statement for the field. It gets the value
    // as given, because it normalises for itself.
    if (changing.size() == 1 && writes.size() == 1) {
        set(changing.front(), writes.front().field, *writes.front().given);
        return;
    }
    QString sql = QStringLiteral("UPDATE ") + Database::quoted(name_) + QStringLiteral(" SET ");
    for (size_t i = 0; i < writes.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += Database::quoted(columns_[static_cast<size_t>(writes[i].field)].name) +
               QStringLiteral(" = ?") + QString::number(i + 1);
    }
    // The parameters are numbered: with three fields the values are ?1 to ?3 and the list of keys
    // is ?4. The text depends on the fields alone, not on how many rows are written.
    const int keysIndex = static_cast<int>(writes.size()) + 1;
    sql += QStringLiteral(" WHERE ") + key_ + QStringLiteral(" IN (SELECT value FROM json_each(?") +
           QString::number(keysIndex) + QStringLiteral("))");
    Database::Statement st = db_.statement(sql);
    st.bind(keysIndex, QString::fromLatin1(keysJson(changing)));
    for (size_t i = 0; i < writes.size(); ++i)
        st.bind(static_cast<int>(i) + 1, writes[i].stored);
    if (st.run() != static_cast<int>(changing.size()))
        throw DbError(QStringLiteral("The table %1 in the database file no longer holds what the "
                                     "program read.")
                          .arg(name_));
    for (const Write& w : writes) {
        const CellValues::Place place = values_.of(w.stored);
        const int whole = wholeOf(w.stored);
        // All the fields given are stamped, even one that already held its value in these rows:
        // unlike setEveryRow(), this method does not sift the fields.
        stampField(w.field);
        for (int row : changing) {
            cell(row, w.field) = place;
            if (int* slot = wholeCell(row, w.field))
                *slot = whole;
        }
    }
}

std::vector<QVariant> Table::rowValues(int row) const {
    requireRows();
    check(row, 0);
    std::vector<QVariant> values;
    values.reserve(columns_.size());
    for (int f = 0; f < columnCount(); ++f) {
        noteRead(f);
        values.push_back(values_.at(cell(row, f)));
    }
    return values;
}

// Sets all the columns, changed or not, so that one text serves each row. The key's parameter
// comes after those of the columns, where setRows() binds it.
QString Table::rowUpdateSql() const {
    QString sql = QStringLiteral("UPDATE ") + Database::quoted(name_) + QStringLiteral(" SET ");
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += Database::quoted(columns_[i].name) + QStringLiteral(" = ?");
    }
    sql += QStringLiteral(" WHERE ") + key_ + QStringLiteral(" = ?");
    return sql;
}

sqlite3_stmt* Table::rowUpdate() {
    dropStaleStatements();
    if (!rowUpdate_)
        rowUpdate_ = db_.prepared(rowUpdateSql());
    return rowUpdate_;
}

// Fills `stored` with the normalised values and tells whether any of them differs from the copy;
// the file is not touched. There must be a value for each column, in field order.
bool Table::storedRow(int row, const std::vector<QVariant>& values, std::vector<QVariant>& stored) {
    requireRows();
    check(row, 0);
    if (values.size() != columns_.size())
        throw DbError(QStringLiteral("A row of the table %1 needs %2 values, not %3.")
                          .arg(name_)
                          .arg(columns_.size())
                          .arg(values.size()));
    // The vector is cleared and filled again, so that setRows() can pass the same one for each
    // row.
    stored.clear();
    stored.reserve(values.size());
    bool changed = false;
    const size_t base = static_cast<size_t>(row) * columns_.size();
    for (size_t i = 0; i < values.size(); ++i) {
        stored.push_back(normalise(columns_[i].affinity, values[i]));
        // The comparing ends at the first difference, but the normalising goes on: all the values
        // are bound and kept.
        changed = changed || !sameStored(values_.at(cells_[base + i]), stored.back());
    }
    return changed;
}

// To be called once the file holds the row. The stamp is that of the rows, so it counts as a
// change of each field, including those that kept their value.
void Table::keepRow(int row, const std::vector<QVariant>& stored) {
    stampRows();
    const size_t base = static_cast<size_t>(row) * columns_.size();
    for (size_t i = 0; i < stored.size(); ++i) {
        cells_[base + i] = values_.of(stored[i]);
        if (int* whole = wholeCell(row, static_cast<int>(i)))
            *whole = wholeOf(stored[i]);
    }
}

void Table::setRow(int row, const std::vector<QVariant>& values) {
    setRows({{row, &values}});
}

// Writes row by row, the file and then the copy, so a throw at a later row leaves the earlier ones
// changed in both. A row listed twice is compared the second time with what the first left.
void Table::setRows(const std::vector<std::pair<int, const std::vector<QVariant>*>>& rows) {
    std::vector<QVariant> stored;
    for (const auto& [row, values] : rows) {
        // An unchanged row is neither written nor stamped.
        if (!storedRow(row, *values, stored))
            continue;
        Database::Statement st(db_, rowUpdate());
        for (size_t i = 0; i < stored.size(); ++i)
            st.bind(static_cast<int>(i) + 1, stored[i]);
        st.bind(static_cast<int>(stored.size()) + 1, keys_[static_cast<size_t>(row)]);
        if (st.run() != 1)
            throw DbError(
                QStringLiteral("Row %1 of the table %2 is no longer in the database file.")
                    .arg(row)
                    .arg(name_));
        keepRow(row, stored);
    }
}

// Adds a row at the end, whatever the table's order; it finds its sorted place at the next load.
// The cells are taken as having no value without being read back, so the columns must have no
// default in the file.
int Table::appendRow() {
    requireRows();
    db_.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Database::quoted(name_)));
    const qint64 id = db_.lastInsertedRow();
    if (id == 0)
        throw DbError(QStringLiteral("A new row of the table %1 could not be added.").arg(name_));
    keys_.push_back(id);
    // Keys, cells and wholes grow by one row together, as each is found by the row number.
    cells_.resize(cells_.size() + columns_.size(), CellValues::NoValue);
    wholes_.resize(wholes_.size() + static_cast<size_t>(wholeCount_), NoWhole);
    stampRows();
    return rowCount() - 1;
}

// Deletes the row from the file first, then from the copy. The rows after it move up by one, so
// row numbers taken before no longer hold for them.
void Table::removeRow(int row) {
    requireRows();
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("Row %1 of the table %2 does not exist.").arg(row).arg(name_));
    db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::quoted(name_), key_),
             {keys_[static_cast<size_t>(row)]});
    keys_.erase(keys_.begin() + row);
    auto first =
        cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * columns_.size());
    // With five columns, row 2 takes the cells 10 to 14, and exactly these are cut out. wholes_
    // loses its block of wholeCount_ ints in the same way.
    cells_.erase(first, first + static_cast<std::ptrdiff_t>(columns_.size()));
    auto firstWhole = wholes_.begin() + static_cast<std::ptrdiff_t>(row) * wholeCount_;
    wholes_.erase(firstWhole, firstWhole + wholeCount_);
    stampRows();
}

// The key stays with its row while row numbers shift with removals and reloads; rowOfKey() leads
// back from it.
qint64 Table::rowKey(int row) const {
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("Row %1 of the table %2 does not exist.").arg(row).arg(name_));
    return keys_[static_cast<size_t>(row)];
}

// Searches keys_ from the first row on, so the cost grows with the table, which matters when it is
// called in a loop. An unknown key gives -1 and no error.
int Table::rowOfKey(qint64 key) const {
    for (int i = 0; i < rowCount(); ++i)
        if (keys_[static_cast<size_t>(i)] == key)
            return i;
    return -1;
}
