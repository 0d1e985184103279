#include "tournament/schedule/MatchCodes.h"

#include <QRegularExpression>
#include <QStringList>

namespace MatchCodes {

namespace {

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool digitIn(QChar c, int low, int high) {
    const int d = c.digitValue();
    return d >= low && d <= high;
}

std::optional<int> wholeNumber(QStringView s) {
    // Plain digits, as the codes write them, are read here; anything else as
    // QString reads it.
    if (!s.isEmpty() && s.size() <= 9) {
        int n = 0;
        qsizetype i = 0;
        for (; i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'); ++i)
            n = n * 10 + (s.at(i).unicode() - '0');
        if (i == s.size())
            return n;
    }
    bool ok = false;
    const int n = s.toInt(&ok);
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

QString text(const MatchCode& code) {
    QString t = QLatin1Char('E') + twoDigits(code.event);
    if (code.kind == MatchCode::Knockout)
        t += QStringLiteral("-R") + QString::number(code.round) + QStringLiteral("-M") +
             twoDigits(code.match);
    else
        t += QStringLiteral("-S") + QString::number(code.sheet) + QLatin1Char('-') +
             QString::number(code.first) + QLatin1Char('v') + QString::number(code.second);
    if (code.played)
        t += PlayedMark;
    return t;
}

std::optional<MatchCode> parse(const QString& cell) {
    // Read in place: every cell of a grid comes here.
    QStringView t(cell);
    bool played = false;
    if (t.size() == CodeLength + PlayedMark.size() && t.endsWith(PlayedMark)) {
        played = true;
        t.chop(PlayedMark.size());
    }
    if (t.size() != CodeLength || t.at(0) != QLatin1Char('E') || t.at(3) != QLatin1Char('-') ||
        t.at(6) != QLatin1Char('-') || !digitIn(t.at(1), 0, 9) || !digitIn(t.at(2), 0, 9))
        return std::nullopt;
    const int event = t.mid(1, 2).toInt();
    MatchCode c;
    if (t.at(4) == QLatin1Char('R')) {
        if (!digitIn(t.at(5), 1, 6) || t.at(7) != QLatin1Char('M') || !digitIn(t.at(8), 0, 9) ||
            !digitIn(t.at(9), 0, 9))
            return std::nullopt;
        c = knockout(event, t.at(5).digitValue(), t.mid(8, 2).toInt());
    } else if (t.at(4) == QLatin1Char('S')) {
        if (!digitIn(t.at(5), 1, 8) || !digitIn(t.at(7), 1, 8) || t.at(8) != QLatin1Char('v') ||
            !digitIn(t.at(9), 1, 8))
            return std::nullopt;
        c = roundRobin(event, t.at(5).digitValue(), t.at(7).digitValue(), t.at(9).digitValue());
    } else {
        return std::nullopt;
    }
    c.played = played;
    return c;
}

QString playerNumberText(int number) {
    if (number <= 0)
        return QStringLiteral("000");
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString playersText(const Players& p) {
    return playerNumberText(p.one.player) + QLatin1Char(' ') + playerNumberText(p.one.partner) +
           QStringLiteral(" v ") + playerNumberText(p.two.player) + QLatin1Char(' ') +
           playerNumberText(p.two.partner);
}

std::optional<Players> parsePlayers(const QString& text) {
    // "a b v c d": read in place, without splitting into new texts.
    const QStringView all(text);
    const qsizetype sep = all.indexOf(QStringLiteral(" v "));
    if (sep < 0 || all.indexOf(QStringLiteral(" v "), sep + 1) >= 0)
        return std::nullopt;
    auto side = [](QStringView s) -> std::optional<Side> {
        const qsizetype blank = s.indexOf(QLatin1Char(' '));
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
