#include "platform/Table.h"

#include "platform/Cell.h"
#include "platform/DbError.h"

#include <QSqlError>
#include <cmath>

namespace {
bool sameStored(const QVariant& a, const QVariant& b) {
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    return a.typeId() == b.typeId() && a == b;
}
} // namespace

Table::Table(Database& db, QString name, QString key, std::vector<Column> columns, QString orderBy)
    : db_(db), name_(std::move(name)), key_(std::move(key)), columns_(std::move(columns)),
      orderBy_(std::move(orderBy)) {
    updates_.resize(columns_.size());
    hookId_ = db_.addReloadHook([this] { load(); });
}

Table::~Table() {
    db_.removeReloadHook(hookId_);
}

void Table::load() {
    QString sql = QStringLiteral("SELECT ") + key_;
    for (const Column& c : columns_)
        sql += QStringLiteral(", ") + Database::quoted(c.name);
    sql += QStringLiteral(" FROM ") + Database::quoted(name_);
    if (!orderBy_.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy_;

    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    size_t expected = 0;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + Database::quoted(name_)) && q.next())
        expected = static_cast<size_t>(q.value(0).toLongLong());
    q.finish();
    if (!q.exec(sql))
        throw DbError(
            QStringLiteral("The table %1 could not be read: %2").arg(name_, q.lastError().text()));
    std::vector<qint64> keys;
    std::vector<QVariant> cells;
    const int n = columnCount();
    keys.reserve(expected);
    cells.reserve(expected * static_cast<size_t>(n));
    while (q.next()) {
        keys.push_back(q.value(0).toLongLong());
        for (int i = 0; i < n; ++i) {
            QVariant v = q.value(i + 1);
            cells.push_back(v.isNull() ? QVariant() : std::move(v));
        }
    }
    keys_ = std::move(keys);
    cells_ = std::move(cells);
    // Statements prepared on an earlier connection or table name are dropped.
    for (auto& u : updates_)
        u.reset();
    rowUpdate_.reset();
}

void Table::clear() {
    keys_.clear();
    cells_.clear();
    for (auto& u : updates_)
        u.reset();
    rowUpdate_.reset();
}

void Table::setOrder(const QString& orderBy) {
    orderBy_ = orderBy;
    load();
}

void Table::check(int row, int field) const {
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("Row %1 of the table %2 does not exist.").arg(row).arg(name_));
    if (field < 0 || field >= columnCount())
        throw DbError(
            QStringLiteral("Field %1 of the table %2 does not exist.").arg(field).arg(name_));
}

const QVariant& Table::value(int row, int field) const {
    check(row, field);
    return cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(field)];
}

QString Table::text(int row, int field) const {
    return Cell::text(value(row, field));
}

bool Table::isEmpty(int row, int field) const {
    return Cell::isEmpty(value(row, field));
}

int Table::toInt(int row, int field, int fallback) const {
    return Cell::toInt(value(row, field), fallback);
}

double Table::toNumber(int row, int field, double fallback) const {
    return Cell::toNumber(value(row, field), fallback);
}

QVariant Table::normalise(Affinity affinity, const QVariant& v) {
    if (Cell::isEmpty(v))
        return v.isNull() || !v.isValid() ? QVariant() : QVariant(QStringLiteral(""));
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
        if (affinity == Affinity::Integer && d == std::floor(d) && std::fabs(d) < 9e15)
            return QVariant(static_cast<qlonglong>(d));
        return QVariant(d);
    }
    case Affinity::Any:
        break;
    }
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

QSqlQuery& Table::updateQuery(int field) {
    auto& slot = updates_[static_cast<size_t>(field)];
    if (!slot) {
        slot = db_.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(Database::quoted(name_),
                                    Database::quoted(columns_[static_cast<size_t>(field)].name),
                                    key_));
    }
    return *slot;
}

void Table::set(int row, int field, const QVariant& v) {
    check(row, field);
    QVariant stored = normalise(columns_[static_cast<size_t>(field)].affinity, v);
    QVariant& cell =
        cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(field)];
    if (sameStored(cell, stored))
        return;
    QSqlQuery& q = updateQuery(field);
    db_.run(q, {stored.isNull() ? QVariant(QMetaType::fromType<QString>()) : stored,
                keys_[static_cast<size_t>(row)]});
    if (q.numRowsAffected() != 1)
        throw DbError(QStringLiteral("Row %1 of the table %2 is no longer in the database file.")
                          .arg(row)
                          .arg(name_));
    cell = std::move(stored);
}

std::vector<QVariant> Table::rowValues(int row) const {
    check(row, 0);
    const auto first =
        cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * columns_.size());
    return std::vector<QVariant>(first, first + static_cast<std::ptrdiff_t>(columns_.size()));
}

QSqlQuery& Table::rowUpdateQuery() {
    if (!rowUpdate_) {
        QString sql = QStringLiteral("UPDATE ") + Database::quoted(name_) + QStringLiteral(" SET ");
        for (size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                sql += QStringLiteral(", ");
            sql += Database::quoted(columns_[i].name) + QStringLiteral(" = ?");
        }
        sql += QStringLiteral(" WHERE ") + key_ + QStringLiteral(" = ?");
        rowUpdate_ = db_.prepare(sql);
    }
    return *rowUpdate_;
}

void Table::setRow(int row, const std::vector<QVariant>& values) {
    check(row, 0);
    if (values.size() != columns_.size())
        throw DbError(QStringLiteral("A row of the table %1 needs %2 values, not %3.")
                          .arg(name_)
                          .arg(columns_.size())
                          .arg(values.size()));
    std::vector<QVariant> stored;
    stored.reserve(values.size());
    bool changed = false;
    const size_t base = static_cast<size_t>(row) * columns_.size();
    for (size_t i = 0; i < values.size(); ++i) {
        stored.push_back(normalise(columns_[i].affinity, values[i]));
        changed = changed || !sameStored(cells_[base + i], stored.back());
    }
    if (!changed)
        return;
    QVariantList params;
    params.reserve(static_cast<qsizetype>(stored.size()) + 1);
    for (const QVariant& v : stored)
        params.push_back(v.isNull() ? QVariant(QMetaType::fromType<QString>()) : v);
    params.push_back(keys_[static_cast<size_t>(row)]);
    QSqlQuery& q = rowUpdateQuery();
    db_.run(q, params);
    if (q.numRowsAffected() != 1)
        throw DbError(QStringLiteral("Row %1 of the table %2 is no longer in the database file.")
                          .arg(row)
                          .arg(name_));
    for (size_t i = 0; i < stored.size(); ++i)
        cells_[base + i] = std::move(stored[i]);
}

int Table::appendRow() {
    QSqlQuery q =
        db_.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Database::quoted(name_)));
    db_.run(q, {});
    QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw DbError(QStringLiteral("A new row of the table %1 could not be added.").arg(name_));
    keys_.push_back(id.toLongLong());
    cells_.resize(cells_.size() + columns_.size());
    return rowCount() - 1;
}

void Table::removeRow(int row) {
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("Row %1 of the table %2 does not exist.").arg(row).arg(name_));
    QSqlQuery q = db_.prepare(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::quoted(name_), key_));
    db_.run(q, {keys_[static_cast<size_t>(row)]});
    keys_.erase(keys_.begin() + row);
    auto first =
        cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * columns_.size());
    cells_.erase(first, first + static_cast<std::ptrdiff_t>(columns_.size()));
}

qint64 Table::rowKey(int row) const {
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("Row %1 of the table %2 does not exist.").arg(row).arg(name_));
    return keys_[static_cast<size_t>(row)];
}

int Table::rowOfKey(qint64 key) const {
    for (int i = 0; i < rowCount(); ++i)
        if (keys_[static_cast<size_t>(i)] == key)
            return i;
    return -1;
}
