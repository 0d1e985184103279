/*
 * Works out a player's age text and fee sums from dates and table cells, and writes to no table.
 * Amounts are doubles, so owing, amountText and feesTotalText pass them through roundCents before
 * returning or showing them. Typed text comes in through readAmount, and inWholeCents tells
 * whether the number has a part of a cent.
 */
#include "tournament/players/AgeAndFees.h"

#include "platform/Cell.h"
#include "platform/Rounding.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace AgeAndFees {

QString elapsedAge(const QDate& birth, const QDate& cutoff) {
    QDate from = birth;
    QDate to = cutoff;
    QString sign;
    // The steps below count forwards only, so a birth after the cut-off is swapped and remembered
    // in the sign.
    if (from > to) {
        std::swap(from, to);
        sign = QStringLiteral("-");
    }
    // Each difference may be one too many and is then taken back. Birth on 20 August, cut-off on
    // 10 May 24 calendar years later: 24 years overshoot, so 23; then 9 months overshoot, so 8; 20
    // April to 10 May leaves 20 days, giving "23:08:20".
    int years = to.year() - from.year();
    if (from.addYears(years) > to)
        --years;
    // QDate falls back to the month's last day where a day does not exist, so a birth on 29
    // February completes a common year on 28 February.
    const QDate afterYears = from.addYears(years);
    int months = (to.year() - afterYears.year()) * 12 + to.month() - afterYears.month();
    if (afterYears.addMonths(months) > to)
        --months;
    const QDate afterMonths = afterYears.addMonths(months);
    const qint64 days = afterMonths.daysTo(to);
    return sign + QStringLiteral("%1:%2:%3")
                      .arg(years, 2, 10, QLatin1Char('0'))
                      .arg(months, 2, 10, QLatin1Char('0'))
                      .arg(days, 2, 10, QLatin1Char('0'));
}

double eventFee(const Table& entryFees, int event) {
    // Event 0, meaning no event, and numbers beyond the table cost 0 without a cell being read.
    if (event < 1 || event > Rows::MaxEvents || event >= entryFees.rowCount())
        return 0.0;
    return Cell::toNumber(entryFees.value(Rows::eventRow(event), EF::EventFee), 0.0);
}

// Half to even on cents; 9.875 is taken as a true half.
double roundCents(double amount) {
    return Rounding::halfEven(amount, 2);
}

double owing(double entries, double extras, double paid) {
    // Rounding each part first matters: 10.004 and 10.004 give 20.00, while rounding only their
    // sum would give 20.01. Paying more than the fees gives a negative result.
    return roundCents(roundCents(entries) + roundCents(extras) - roundCents(paid));
}

double owingOf(const Table& players, int row) {
    return owing(players.toNumber(row, PD::FeesEntries, 0.0),
                 players.toNumber(row, PD::FeesExtras, 0.0),
                 players.toNumber(row, PD::FeesPaid, 0.0));
}

QString amountText(double amount) {
    QString s = QString::number(roundCents(amount), 'f', 2);
    // A small negative such as -0.001 can round to negative zero, whose text would carry a minus
    // sign.
    return s == QLatin1String("-0.00") ? QStringLiteral("0.00") : s;
}

bool readAmount(const QString& text, double* out) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("-") ||
        t == QLatin1String("+")) {
        *out = 0.0;
        return true;
    }
    return Cell::parsePlainNumber(t, out);
}

bool inWholeCents(double amount) {
    // Within what reading the typed decimals into a double may add.
    const double cents = amount * 100.0;
    // 32.55 lands within the allowance of 3255 and passes; 32.555 gives about 3255.5, half a cent
    // off, and fails.
    return std::abs(cents - std::round(cents)) <= 1e-6 + std::abs(cents) * 1e-12;
}

QString feesTotalText(const Table& players) {
    // Added up without reading the players' fees into memory.
    double total = 0.0;
    players.visitRows(std::array{int(PD::FeesEntries), int(PD::FeesExtras)},
                      [&](const Table::RowCells& fees) {
                          // 0 and 1 are places in the field list above, entries and then extras,
                          // not field numbers.
                          total += fees.toNumber(0);
                          total += fees.toNumber(1);
                      });
    return QStringLiteral("Fees Total = $ ") + QString::number(roundCents(total), 'f', 2);
}

} // namespace AgeAndFees
