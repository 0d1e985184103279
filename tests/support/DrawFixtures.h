#pragma once

#include "platform/Table.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QString>
#include <QVariant>

// Draws written into Events for the tests of the sheets: boxes and entries
// through the program's writer of draw records; the settings as given, so
// that a test can store what the program itself never would.
namespace DrawFixtures {

struct KoEntry {
    QString name;
    int number = 0;
    QString partner = QString();
    int partnerNumber = 0;
    QString score = QString(); // of the match that brought the entry into the box
};

inline DrawRecords::Entry entryOf(const QString& name, int number, const QString& partner,
                                  int partnerNumber) {
    DrawRecords::Entry entry{{name, number, StoredCodes::Unavailable}, std::nullopt};
    if (!partner.isEmpty() || partnerNumber != 0)
        entry.partner = DrawRecords::Member{partner, partnerNumber, StoredCodes::Unavailable};
    return entry;
}

// Writes an entry into the box of a round (by its code) on a line.
inline void putKoBox(Table& events, int event, int roundCode, int line, const KoEntry& e) {
    DrawRecords::writeKnockoutBox(events, event, roundCode, line,
                                  entryOf(e.name, e.number, e.partner, e.partnerNumber), e.score);
}

// Marks an event's knock-out block as a draw made on a sheet of `lines`.
inline void makeKoDraw(Table& events, int event, int lines, int kind, int entries) {
    const int top = Rows::koBlockRow(event);
    const int code = KoBracket::firstRoundCodeOf(lines);
    events.set(top, EV::KoDrawMade, 1);
    events.set(top, EV::KoSheetCode, code < 0 ? int{KoBracket::RoundOf64} : code);
    events.set(top, EV::KoFirstRoundStep, KoBracket::Lines / lines);
    events.set(top, EV::KoKind, kind);
    events.set(top, EV::KoEntries, entries);
}

struct RrEntry {
    QString name;
    int number = 0;
    QVariant state = 4;
    QString partner = QString();
    int partnerNumber = 0;
    QVariant partnerState = 2;
};

inline void makeRrSheet(Table& events, int event, int sheet, const QVariant& entries, int kind) {
    const int row = Rows::rrSheetRow(event, sheet);
    events.set(row, EV::RrSheetUsed, QStringLiteral("1"));
    events.set(row, EV::RrSheetEntries, entries);
    events.set(row, EV::RrSheetKind, kind);
}

// Writes an entry of a sheet; its states as given (any stored value).
inline void putRrEntry(Table& events, int event, int sheet, int position, const RrEntry& e) {
    DrawRecords::writeRoundRobinEntry(events, event, sheet, position,
                                      entryOf(e.name, e.number, e.partner, e.partnerNumber));
    const int row = Rows::rrEntryRow(event, sheet, position);
    events.set(row, EV::RrPlayerState, e.state);
    events.set(row, EV::RrPartnerState, e.partnerState);
}

// The games won by position a against b and by b against a.
inline void putRrResult(Table& events, int event, int sheet, int a, int b, const QVariant& gamesA,
                        const QVariant& gamesB) {
    events.set(Rows::rrEntryRow(event, sheet, a), Rows::rrGamesField(b), gamesA);
    events.set(Rows::rrEntryRow(event, sheet, b), Rows::rrGamesField(a), gamesB);
}

} // namespace DrawFixtures
