/*
 * Checks scores typed into a round-robin grid and works out totals and played matches from the
 * stored one. check() only returns a verdict; storing is a separate step through storeScore(),
 * which writes one cell and then has the sheet's totals worked out again. The totals and
 * finished() both rest on played(), so they agree on which matches count. Nothing is kept between
 * calls: the events table is read afresh each time.
 */
#include "tournament/draws/RrScores.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace RrScores {

namespace {

constexpr int MaxGames = 20;

bool oneSet(int format) {
    return format >= 0 && format <= 2;
}

bool bestOfGames(int format) {
    return format >= 5 && format <= 9;
}

int valueOf(const QString& score) {
    return Cell::toInt(score);
}

// An empty total can therefore mean either no played match or a sum of 0 games.
QString sumText(int sum) {
    return sum == 0 ? QString() : QString::number(sum);
}

Verdict refused(const QString& message) {
    Verdict v;
    v.kind = Verdict::Kind::Refuse;
    v.message = message;
    return v;
}

// True for an empty text too, which is why scoreText() deals with that case first.
bool allDigits(const QString& text) {
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

// By the time this is called the tests in check() have settled a non-empty other cell: it is N for
// a one-set format with t < N, and N - t for best of games. Plain acceptance is then enough.
Verdict filled(const QString& other, int value) {
    Verdict v;
    if (!other.isEmpty())
        return v; // the checks passed: it holds that value already
    v.kind = Verdict::Kind::Fill;
    v.fill = QString::number(value);
    return v;
}

const QString Higher = QStringLiteral("You cannot have a higher score than the set allowed.");

} // namespace

bool holdsScore(ScoreCell c) {
    return c.position >= 1 && c.position <= Rows::RrPositions && c.column >= 2 &&
           c.column <= Rows::RrPositions + 1 && !RrSheet::isDiagonal(c.position, c.column);
}

std::optional<int> gamesFor(const QString& boxText, const QVariant& stored,
                            const QVariant& format) {
    double d = 0;
    // The comparison with the cast value rejects fractions. A box showing 2.5, 0 or 21 falls
    // through to the stored number or the format's default.
    if (Cell::parsePlainNumber(boxText, &d) && d == static_cast<int>(d) && d >= 1 && d <= MaxGames)
        return static_cast<int>(d);
    return GameSet::gamesOf(stored, format);
}

std::optional<QString> scoreText(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    if (!allDigits(text))
        return std::nullopt;
    return QString::number(text.toInt());
}

Verdict check(int format, std::optional<int> games, const QString& typed, const QString& other,
              bool fill) {
    // Stands before the format test, so letters are refused even for the formats that get no other
    // check.
    if (!scoreText(typed))
        return refused(QStringLiteral("You must enter the score as a number of games."));
    // Without a number of games there is nothing to compare with: the score is accepted and
    // nothing is filled, even when fill is true.
    if (!games || !(oneSet(format) || bestOfGames(format)))
        return {};
    const int n = *games;
    // Emptiness is kept apart from the value, so a typed 0 is tested as a score while an empty
    // cell takes part in no test.
    const bool hasTyped = !typed.trimmed().isEmpty(), hasOther = !other.isEmpty();
    const int t = valueOf(typed.trimmed()), o = valueOf(other);
    // With N = 11, the scores 11 and 7 pass; 11 and 11 are refused as equal, 12 and 11 as too
    // high, 9 and 7 because neither is 11.
    if (oneSet(format)) {
        if (hasTyped && hasOther && t == o)
            return refused(QStringLiteral("You cannot have the same score for each entry."));
        if ((hasTyped && t > n) || (hasOther && o > n))
            return refused(Higher);
        if (hasTyped && hasOther && t != n && o != n)
            return refused(QStringLiteral("You must have one score the same as the game set."));
        // A typed score equal to N fills nothing, since the other score may then be any number
        // below N.
        if (fill && hasTyped && t < n)
            return filled(other, n);
        return {};
    }
    // With N = 5, the scores 3 and 3 are refused here and 3 and 1 by the last test. A 6 typed
    // beside an empty cell gets past this test and is caught by the next.
    if (hasTyped && hasOther && t + o > n)
        return refused(QStringLiteral("The 2 scores added together cannot be higher than the "
                                      "number of games allowed in the set."));
    if ((hasTyped && t > n) || (hasOther && o > n))
        return refused(Higher);
    if (hasTyped && hasOther && t + o != n)
        return refused(QStringLiteral("The 2 scores added together must be equal to the number "
                                      "of games in the set."));
    // The typed score is at most N here, so the filled value is never negative: with N = 5, a 3
    // fills 2 and a 5 fills 0.
    if (fill && hasTyped)
        return filled(other, n - t);
    return {};
}

QString refusalTitle() {
    return QStringLiteral("Not Allowed");
}

// One walk over the grid feeds both sums: the score in row p against q adds to p's games won and
// to q's games conceded. A match standing 3 to 2 for position 1 against 2 gives rows 3 and 2, and
// count-back 2 for position 1 and 3 for position 2.
Totals totalsOf(const Table& events, int event, int sheet) {
    Totals out;
    std::array<int, Rows::RrPositions> conceded{};
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        const int row = Rows::rrEntryRow(event, sheet, p);
        int won = 0;
        for (int q = 1; q <= Rows::RrPositions; ++q) {
            // Half a score (its mirror still empty) is no result yet.
            if (q == p || !played(events, event, sheet, p, q))
                continue;
            const QVariant& games = events.value(row, Rows::rrGamesField(q));
            won += Cell::toInt(games);
            conceded[static_cast<size_t>(q - 1)] += Cell::toInt(games);
        }
        out.rows[static_cast<size_t>(p - 1)] = sumText(won);
    }
    for (size_t q = 0; q < conceded.size(); ++q)
        out.countBack[q] = sumText(conceded[q]);
    return out;
}

void storeTotals(Table& events, int event, int sheet) {
    // Empty totals are written as well, so an old total goes away when the last match behind it is
    // cleared.
    const Totals totals = totalsOf(events, event, sheet);
    for (int p = 1; p <= Rows::RrPositions; ++p)
        events.set(Rows::rrEntryRow(event, sheet, p), EV::RrGamesTotal,
                   totals.rows[static_cast<size_t>(p - 1)]);
    const int countBackRow = Rows::rrTotalsRow(event, sheet);
    for (int q = 1; q <= Rows::RrPositions; ++q)
        events.set(countBackRow, Rows::rrGamesField(q),
                   totals.countBack[static_cast<size_t>(q - 1)]);
}

void storeScore(Table& events, int event, int sheet, ScoreCell cell, const QString& games) {
    events.set(Rows::rrEntryRow(event, sheet, cell.position), Rows::rrGamesField(opponentOf(cell)),
               games);
    // Has to follow the write, because the totals are read from the stored grid. Storing the
    // second score of a match brings both scores in, so two rows and two count-back columns can
    // change.
    storeTotals(events, event, sheet);
}

QString scoreOf(const Table& events, int event, int sheet, ScoreCell cell) {
    return events.text(Rows::rrEntryRow(event, sheet, cell.position),
                       Rows::rrGamesField(opponentOf(cell)));
}

bool played(const Table& events, int event, int sheet, int a, int b) {
    // Symmetric in a and b, so callers may name the positions in either order.
    return !events.isEmpty(Rows::rrEntryRow(event, sheet, a), Rows::rrGamesField(b)) &&
           !events.isEmpty(Rows::rrEntryRow(event, sheet, b), Rows::rrGamesField(a));
}

bool finished(const Table& events, int event, int sheet, int position) {
    // The count is 0 for a sheet not in use or with a stored count outside 3 to 8. The loop then
    // tests nothing, and the last line makes the answer false.
    const int entries = readRrSheet(events, event, sheet).entries;
    for (int q = 1; q <= entries; ++q)
        if (q != position && !played(events, event, sheet, position, q))
            return false;
    return entries > 0;
}

} // namespace RrScores
