/*
 * Writes and reads the two fixed-form texts of a grid cell, the match code and the players code.
 * The writers share appendNumber() for padding; the readers work on views of the caller's text and
 * return nothing at the first part that does not fit. A match code survives text() and then
 * parse() as long as its parts fit their places. A players code does not keep the difference
 * between a member of 0 and one of -1, since both are written as "000".
 */
#include "tournament/schedule/MatchCodes.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace MatchCodes {

namespace {

// Appends a number as QString::number() writes it, zero-padded to `width`
// digits as QString::arg() pads it; written digit by digit, since every
// match of a compile is written this way.
void appendNumber(QString& t, int n, int width) {
    // The digit loop relies on n % 10 being 0 to 9; a negative n gives a negative remainder and so
    // a wrong character, hence the detour through arg().
    if (n < 0) {
        t += QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
        return;
    }
    char digits[16];
    int count = 0;
    // Digits are collected lowest first, and the do-while gives 0 its one digit. For n = 7 and
    // width 2 the buffer holds '7' then '0' and is emptied from the end as "07". The width only
    // pads and never cuts: 123 at width 2 stays "123".
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count < width && count < 16)
        digits[count++] = '0';
    while (count > 0)
        t += QLatin1Char(digits[--count]);
}

// QChar::digitValue(), with the plain digits every code holds read at once.
int digitOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    return u < 128 ? -1 : c.digitValue();
}

bool digitIn(QChar c, int low, int high) {
    const int d = digitOf(c);
    return d >= low && d <= high;
}

// Two places as QString::toInt() reads them.
int twoPlaces(QStringView s) {
    const char16_t a = s.at(0).unicode();
    const char16_t b = s.at(1).unicode();
    if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9')
        return (a - u'0') * 10 + (b - u'0');
    return s.toInt();
}

std::optional<int> wholeNumber(QStringView s) {
    // Plain digits, as the codes write them, are read here; anything else as
    // QString reads it.
    if (!s.isEmpty() && s.size() <= 9) {
        // At most nine digits get here, so the largest value, 999999999, fits an int and the sum
        // needs no overflow check.
        int n = 0;
        qsizetype i = 0;
        for (; i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'); ++i)
            n = n * 10 + (s.at(i).unicode() - '0');
        if (i == s.size())
            return n;
    }
    bool ok = false;
    const int n = s.toInt(&ok);
    // toInt() would accept a sign or leading blanks, so the first character must be a digit as
    // well: "-1" and "+5" are refused. A number too large for an int fails through ok.
    if (!ok || s.isEmpty() || !s.at(0).isDigit())
        return std::nullopt;
    return n;
}

} // namespace

MatchCode knockout(int event, int round, int match) {
    MatchCode c;
    c.kind = MatchCode::Knockout;
    c.event = event;
    c.round = round;
    c.match = match;
    return c;
}

MatchCode roundRobin(int event, int sheet, int first, int second) {
    MatchCode c;
    c.kind = MatchCode::RoundRobin;
    c.event = event;
    c.sheet = sheet;
    c.first = first;
    c.second = second;
    return c;
}

// The parts are not checked here. An event above 99 or a round above 9 makes the text longer than
// CodeLength, and parse() then refuses it.
QString text(const MatchCode& code) {
    QString t;
    t.reserve(CodeLength + PlayedMark.size());
    t += QLatin1Char('E');
    appendNumber(t, code.event, 2);
    if (code.kind == MatchCode::Knockout) {
        t += QLatin1StringView("-R");
        appendNumber(t, code.round, 1);
        t += QLatin1StringView("-M");
        appendNumber(t, code.match, 2);
    } else {
        t += QLatin1StringView("-S");
        appendNumber(t, code.sheet, 1);
        t += QLatin1Char('-');
        appendNumber(t, code.first, 1);
        t += QLatin1Char('v');
        appendNumber(t, code.second, 1);
    }
    if (code.played)
        t += PlayedMark;
    return t;
}

std::optional<MatchCode> parse(const QString& cell) {
    // Read in place: every cell of a grid comes here.
    QStringView t(cell);
    bool played = false;
    // The length is tested with the mark included, so only a full twelve-character text such as
    // "E05-R4-M03 p" loses its ending; after that, both forms go through the same ten-character
    // checks.
    if (t.size() == CodeLength + PlayedMark.size() && t.endsWith(PlayedMark)) {
        played = true;
        t.chop(PlayedMark.size());
    }
    // The length test must come first, because the at() calls after it need all ten characters to
    // exist.
    if (t.size() != CodeLength || t.at(0) != QLatin1Char('E') || t.at(3) != QLatin1Char('-') ||
        t.at(6) != QLatin1Char('-') || !digitIn(t.at(1), 0, 9) || !digitIn(t.at(2), 0, 9))
        return std::nullopt;
    const int event = twoPlaces(t.mid(1, 2));
    MatchCode c;
    if (t.at(4) == QLatin1Char('R')) {
        // The round is held to 1 to 6, but the match may be any two digits, as may the event. A
        // caller that uses either as an index has to check its range itself.
        if (!digitIn(t.at(5), 1, 6) || t.at(7) != QLatin1Char('M') || !digitIn(t.at(8), 0, 9) ||
            !digitIn(t.at(9), 0, 9))
            return std::nullopt;
        c = knockout(event, digitOf(t.at(5)), twoPlaces(t.mid(8, 2)));
    } else if (t.at(4) == QLatin1Char('S')) {
        if (!digitIn(t.at(5), 1, 8) || !digitIn(t.at(7), 1, 8) || t.at(8) != QLatin1Char('v') ||
            !digitIn(t.at(9), 1, 8))
            return std::nullopt;
        c = roundRobin(event, digitOf(t.at(5)), digitOf(t.at(7)), digitOf(t.at(9)));
    } else {
        return std::nullopt;
    }
    c.played = played;
    return c;
}

namespace {
// A missing member may be 0 or -1; raising both to 0 keeps a minus sign out of the code, which
// parsePlayers() would refuse.
void appendPlayerNumber(QString& t, int number) {
    appendNumber(t, std::max(number, 0), 3);
}
} // namespace

QString playerNumberText(int number) {
    QString t;
    appendPlayerNumber(t, number);
    return t;
}

QString playersText(const Players& p) {
    QString t;
    t.reserve(19);
    appendPlayerNumber(t, p.one.player);
    t += QLatin1Char(' ');
    appendPlayerNumber(t, p.one.partner);
    t += QLatin1StringView(" v ");
    appendPlayerNumber(t, p.two.player);
    t += QLatin1Char(' ');
    appendPlayerNumber(t, p.two.partner);
    return t;
}

std::optional<Players> parsePlayers(const QString& text) {
    // "a b v c d": read in place, without splitting into new texts.
    const QStringView all(text);
    // In "012 040 v 007 105" the separator is found at 7, so the sides are the first seven
    // characters and everything from 10 on. A second " v " makes the text ambiguous and is
    // refused.
    const qsizetype sep = all.indexOf(QStringLiteral(" v "));
    if (sep < 0 || all.indexOf(QStringLiteral(" v "), sep + 1) >= 0)
        return std::nullopt;
    auto side = [](QStringView s) -> std::optional<Side> {
        const qsizetype blank = s.indexOf(QLatin1Char(' '));
        // A side needs exactly one blank. With two, even side by side, it is refused rather than
        // read with an empty number.
        if (blank < 0 || s.indexOf(QLatin1Char(' '), blank + 1) >= 0)
            return std::nullopt;
        const auto player = wholeNumber(s.left(blank));
        const auto partner = wholeNumber(s.mid(blank + 1));
        if (!player || !partner)
            return std::nullopt;
        return Side{*player, *partner};
    };
    const auto one = side(all.left(sep));
    const auto two = side(all.mid(sep + 3));
    if (!one || !two)
        return std::nullopt;
    return Players{*one, *two};
}

} // namespace MatchCodes
