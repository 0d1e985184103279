#pragma once

#include "platform/Table.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

#include <QString>
#include <QVariant>

// Draws written straight into Events for the tests of the sheets.
namespace DrawFixtures {

struct KoEntry {
    QString name;
    int number = 0;
    QString partner = QString();
    int partnerNumber = 0;
    QString score = QString(); // of the match that brought the entry into the box
};

// Writes an entry into the box of a round (by its code) on a line.
inline void putKoBox(Table& events, int event, int roundCode, int line, const KoEntry& e) {
    const int row = Rows::koLineRow(event, line);
    const int base = Rows::koGroupBase(roundCode);
    events.set(row, base + EV::KoEntryName, e.name);
    events.set(row, base + EV::KoPlayerNumber, e.number);
    events.set(row, base + EV::KoPartnerName, e.partner);
    events.set(row, base + EV::KoPartnerNumber, e.partnerNumber);
    events.set(row, base + EV::KoMatchScore, e.score);
}

// Marks an event's knock-out block as a draw made on a sheet of `lines`.
inline void makeKoDraw(Table& events, int event, int lines, int kind, int entries) {
    const int top = Rows::koBlockRow(event);
    const int codes[] = {6, 3, 1, 8, 4, 2};
    int code = 6;
    for (int i = 0; i < 6; ++i)
        if ((64 >> i) == lines)
            code = codes[i];
    events.set(top, EV::KoDrawMade, 1);
    events.set(top, EV::KoSheetCode, code);
    events.set(top, EV::KoFirstRoundStep, 64 / lines);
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

inline void putRrEntry(Table& events, int event, int sheet, int position, const RrEntry& e) {
    const int row = Rows::rrEntryRow(event, sheet, position);
    events.set(row, EV::RrPlayerName, e.name);
    events.set(row, EV::RrPlayerNumber, e.number);
    events.set(row, EV::RrPartnerName, e.partner);
    events.set(row, EV::RrPartnerNumber, e.partnerNumber);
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
