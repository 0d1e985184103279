#include "tournament/courts/CourtStatus.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

namespace {

struct Sides {
    int line1, partner1, line2, partner2;
    bool now;
};
constexpr Sides kOnCourt = {EF::OnCourtLine1, EF::OnCourtPartner1, EF::OnCourtLine2,
                            EF::OnCourtPartner2, true};
constexpr Sides kNext = {EF::NextCourtLine1, EF::NextCourtPartner1, EF::NextCourtLine2,
                         EF::NextCourtPartner2, false};

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

bool isIsolateStart(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

// A name as one side of a match shows it. The names of a match share one
// text, so a name holding its own direction marks (an override to right to
// left, say) would turn the names after it round as well: such a name is
// set apart in an isolate of its own, closed however the name ends (an
// unmatched closing mark in it is dropped, an unclosed isolate is closed).
QString isolated(const QString& text) {
    bool marked = false;
    for (QChar c : text)
        marked = marked || (c.unicode() >= 0x202A && c.unicode() <= 0x202E) ||
                 (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    if (!marked)
        return text;
    QString out{QChar(kFirstStrongIsolate)};
    int open = 0;
    for (QChar c : text) {
        if (c.unicode() == kPopIsolate) {
            if (open == 0)
                continue;
            --open;
        } else if (isIsolateStart(c)) {
            ++open;
        }
        out += c;
    }
    return out + QString(open + 1, QChar(kPopIsolate));
}

// A name of a side as shown: with its player's namesake mark, set apart.
struct Names {
    const Table& t;
    int row;
    const CourtNamesakes& namesakes;
    QString operator()(int field, const Sides&) const {
        return isolated(namesakes.shown(t, row, field));
    }
};

// The first side, then each other field that is not empty, a line each;
// empty when the first side is.
QString playerLines(const Names& name, const Sides& s) {
    if (name.t.isEmpty(name.row, s.line1))
        return QString();
    QString out = name(s.line1, s);
    for (int f : {s.partner1, s.line2, s.partner2})
        if (!name.t.isEmpty(name.row, f))
            out += QLatin1Char('\n') + name(f, s);
    return out;
}

// The match on one line, every field whether empty or not.
QString matchLine(const Names& name, const Sides& s) {
    return name(s.line1, s) + QStringLiteral("  ") + name(s.partner1, s) + QStringLiteral("  V  ") +
           name(s.line2, s) + QStringLiteral("  ") + name(s.partner2, s);
}

// "##0": a number without leading zeros; anything else as it is.
QString plainNumber(const QVariant& v) {
    return Cell::isNumber(v) ? QString::number(Cell::toInt(v)) : Cell::text(v);
}

} // namespace

QString CourtStatus::eventName(const Table& t, const QVariant& event) {
    const int e = TournamentSettings(t).eventByNumber(event);
    return e != 0 ? t.text(Rows::eventRow(e), EF::EventName) : QString();
}

QString CourtStatus::onCourtLine(const Table& t, int row) {
    return QStringLiteral("Event ") + t.text(row, EF::OnCourtEvent) + QStringLiteral(" ON ") +
           t.text(row, EF::OnCourtMinutes) + QStringLiteral(" Min");
}

QString CourtStatus::courtLine(const QVariant& courtNumber) {
    return QStringLiteral("Court    ") + plainNumber(courtNumber);
}

CourtStatus CourtStatus::ofRow(const Table& t, int row, const CourtNamesakes& namesakes) {
    const Names name{t, row, namesakes};
    CourtStatus s;
    s.court = courtLine(t.value(row, EF::CourtNumber));
    if (t.isEmpty(row, EF::OnCourtEvent)) {
        s.onCourt = QStringLiteral("No Event (ON)");
    } else {
        s.onCourt = onCourtLine(t, row);
        s.onCourtTip = eventName(t, t.value(row, EF::OnCourtEvent));
    }
    if (t.isEmpty(row, EF::NextCourtEvent)) {
        s.next = QStringLiteral("No Event (NEXT)");
    } else {
        s.next = QStringLiteral("Event No ") + t.text(row, EF::NextCourtEvent) +
                 QStringLiteral(" (NEXT)");
        s.nextTip = eventName(t, t.value(row, EF::NextCourtEvent));
    }
    s.onPlayers = playerLines(name, kOnCourt);
    if (!s.onPlayers.isEmpty())
        s.onPlayersTip = matchLine(name, kOnCourt) + QStringLiteral(" Started ") +
                         t.text(row, EF::OnCourtStartTime);
    s.nextPlayers = playerLines(name, kNext);
    if (!s.nextPlayers.isEmpty())
        s.nextPlayersTip = matchLine(name, kNext);
    return s;
}
