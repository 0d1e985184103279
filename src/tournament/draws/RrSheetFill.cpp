/*
 * Reads an event's round-robin rows into display content and writes nothing back. readRrSheet()
 * decides whether a sheet is in use and for how many entries; fillRrSheets() asks it for each
 * sheet before reading names, scores and totals. The in-use flags gathered on the way give the
 * sheets' left edges at the end.
 */
#include "tournament/draws/RrSheetFill.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/GameSet.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

RrSheetSettings readRrSheet(const Table& events, int event, int sheet) {
    RrSheetSettings s;
    const int row = Rows::rrSheetRow(event, sheet);
    s.inUse = !events.isEmpty(row, EV::RrSheetUsed);
    if (!s.inUse)
        return s;
    const int entries = events.toInt(row, EV::RrSheetEntries);
    // inUse stays true when the count is turned down, so callers that need entries have to test
    // both.
    s.entries = entries >= 3 && entries <= Rows::RrPositions ? entries : 0;
    s.kind = events.toInt(row, EV::RrSheetKind);
    return s;
}

RrEventContent fillRrSheets(const Table& events, const Table& entryFees, int event,
                            const NamesakeMarks& namesakes) {
    RrEventContent out;
    const QVariant& format = entryFees.value(Rows::eventRow(event), EF::EventRoundFormat);
    std::array<bool, Rows::RrSheets> inUse{};
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const auto s = static_cast<size_t>(sheet.number - 1);
        RrSheetContent& c = out.sheets[s];
        c.settings = readRrSheet(events, event, sheet.number);
        if (!c.settings.inUse)
            continue;
        inUse[s] = true;
        ++out.sheetsInUse;
        c.games = GameSet::gamesOf(events.value(sheet.firstRow(), EV::RrSheetGameSet), format);
        if (c.games)
            c.tieBreak = GameSet::tieBreakOf(*c.games);
        // All eight positions are read whatever settings.entries says, so stored names and scores
        // show even when the count is no sheet size.
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int row = sheet.entryRow(p);
            const size_t i = static_cast<size_t>(p - 1);
            if (const int player = events.toInt(row, EV::RrPlayerNumber); player != 0) {
                c.names[i] = namesakes.withMark(events.text(row, EV::RrPlayerName), player);
                if (c.settings.kind != 0)
                    c.names[i] += QLatin1Char('\n') +
                                  namesakes.withMark(events.text(row, EV::RrPartnerName),
                                                     events.toInt(row, EV::RrPartnerNumber));
            }
            // Grid column c lies in table field c + 2: the games against position 1 come from
            // field 4, the row's total from field 12.
            for (int col = 2; col <= RrSheet::Columns; ++col)
                c.scores[i][static_cast<size_t>(col - 2)] = events.text(row, col + 2);
        }
        const int totals = sheet.totalsRow();
        for (int col = 2; col <= Rows::RrPositions + 1; ++col)
            c.countBack[static_cast<size_t>(col - 2)] = events.text(totals, col + 2);
    }
    // Must wait until every flag is set, since the step between sheets depends on how many are in
    // use.
    out.lefts = RrSheet::sheetLefts(inUse);
    return out;
}
