/*
 * Works out how many games make a set, and the tie-break that goes with it, from a match format
 * and an optional number stored for one sheet or draw. Format values pass through formatCode
 * first, so the defaults, the captions and the call panel's text agree on which formats exist.
 * typed and leaving only return what a games box should do and write nothing themselves; stored
 * and store reach the same cell through cellOf.
 */
#include "tournament/draws/GameSet.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <array>
#include <cmath>
#include <utility>

namespace GameSet {

namespace {
constexpr std::array<int, 10> Defaults = {6, 8, 10, 6, 6, 6, 7, 8, 9, 10};
constexpr int MaxGames = 20;

// A typed number as the box reads it: rounded to a whole number, halves to
// even; none for text that is no number or lies beyond a 16-bit number.
std::optional<int> typedNumber(const QString& text) {
    double d = 0;
    if (!Cell::parsePlainNumber(text, &d))
        return std::nullopt;
    // With the default rounding mode 20.5 becomes 20 and is accepted, while 0.5 becomes 0 and
    // selects the default.
    const double n = std::nearbyint(d);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. The 21 returned here makes typed refuse the number.
    if (n < -32768.0 || n > 32767.0)
        return MaxGames + 1; // out of range like any number above 20
    return static_cast<int>(n);
}
} // namespace

int formatCode(const QVariant& format) {
    if (!Cell::isNumber(format))
        return -1;
    const double d = Cell::toNumber(format);
    // A fraction is rejected, not cut off, so 3.5 does not pass for format 3.
    if (d != std::floor(d) || d < 0 || d > 9)
        return -1;
    return static_cast<int>(d);
}

std::optional<int> defaultGames(const QVariant& format) {
    const int f = formatCode(format);
    if (f < 0)
        return std::nullopt;
    return Defaults[static_cast<size_t>(f)];
}

namespace {
QString caption(const QVariant& format, const QString& afterComma) {
    switch (formatCode(format)) {
    case 3:
        return QStringLiteral("Game Sets,") + afterComma + QStringLiteral("Best of 3 Sets");
    case 4:
        return QStringLiteral("Game Sets,") + afterComma + QStringLiteral("Best of 5 Sets");
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return QStringLiteral("Best of Games Set");
    // Codes 0 to 2 end here, and so does the -1 of an unknown format.
    default:
        return QStringLiteral("Game Set");
    }
}
} // namespace

QString koCaption(const QVariant& format) {
    return caption(format, QStringLiteral("\n"));
}

QString rrCaption(const QVariant& format) {
    return caption(format, QStringLiteral(" "));
}

QString callRuleText(const QVariant& format, const QString& games, const QString& caption,
                     const QString& tieBreakCaption, const QString& tieBreak) {
    const QString all = QStringLiteral("  ALL");
    switch (formatCode(format)) {
    case 0:
    case 1:
    case 2:
        return games + QStringLiteral("  ") + caption + QLatin1Char('\n') + tieBreakCaption +
               QStringLiteral("  ") + tieBreak + all;
    case 3:
    case 4: {
        // A caption from koCaption breaks after its comma; the break becomes a blank so that the
        // rule keeps to two lines.
        QString oneLine = caption;
        oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return games + QLatin1Char(' ') + oneLine + QLatin1Char('\n') + tieBreakCaption + tieBreak +
               all;
    }
    default:
        return games + QStringLiteral("  ") + caption;
    }
}

std::optional<int> storedGames(const QVariant& stored) {
    if (!Cell::isNumber(stored))
        return std::nullopt;
    const double d = Cell::toNumber(stored);
    // The bound is "below 21" because the fraction is dropped afterwards: 20.7 counts as 20, while
    // 0.5 is no number of its own.
    if (d < 1 || d >= MaxGames + 1)
        return std::nullopt;
    return static_cast<int>(d); // the integer part, as the draw reads it
}

std::optional<int> gamesOf(const QVariant& stored, const QVariant& format) {
    if (auto own = storedGames(stored))
        return own;
    return defaultGames(format);
}

Typed typed(const QString& text, std::optional<int> defaultGames) {
    Typed t;
    // The box stays blank and the tie-break unchanged until leaving fills in the default.
    if (text.isEmpty())
        return t;
    const std::optional<int> n = typedNumber(text);
    if (!n || *n < 0 || *n > MaxGames) {
        t.refused = true;
        return t;
    }
    t.stored = *n;
    if (*n != 0) {
        t.tieBreak = tieBreakOf(*n);
    } else if (defaultGames) {
        t.boxText = QString::number(*defaultGames);
        t.tieBreak = tieBreakOf(*defaultGames);
    }
    return t;
}

std::optional<Shown> leaving(const QString& text, std::optional<int> defaultGames) {
    // Refused text keeps the initial stored value 0, so it brings the default back just as an
    // empty box or a typed 0 does.
    if (typed(text, defaultGames).stored != 0 || !defaultGames)
        return std::nullopt;
    return Shown{QString::number(*defaultGames), tieBreakOf(*defaultGames)};
}

namespace {
// The cell of a sheet's or draw's own number: its row and field.
std::pair<int, int> cellOf(int event, int sheet) {
    if (sheet == 0)
        return {Rows::koBlockRow(event), EV::KoGameSet};
    return {Rows::rrSheetRow(event, sheet), EV::RrSheetGameSet};
}
} // namespace

QVariant stored(const Table& events, int event, int sheet) {
    const auto [row, field] = cellOf(event, sheet);
    return events.value(row, field);
}

void store(Table& events, int event, int sheet, const QVariant& games) {
    const auto [row, field] = cellOf(event, sheet);
    events.set(row, field, games);
}

} // namespace GameSet
