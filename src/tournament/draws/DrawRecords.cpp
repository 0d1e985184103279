/*
 * Defines how a draw is laid out in the events table, both the values of an empty block and those
 * of a filled one. Lists of blanks describe the empty state as rows relative to a block's top, and
 * the clear functions apply them; the write functions fill boxes or positions on top of that
 * without blanking the others, so a caller clears first. The whole-draw writers check their input,
 * store the settings, then use the single-box or single-entry writer for each entry. Invalid
 * events, lines, rounds, sheets or positions throw std::invalid_argument.
 */
#include "tournament/draws/DrawRecords.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <set>
#include <stdexcept>

namespace DrawRecords {

namespace {

// Guards the row arithmetic of the functions below: an event outside 1 to MaxEvents has no block
// of its own.
void checkEvent(int event) {
    if (event < 1 || event > Rows::MaxEvents)
        throw std::invalid_argument(
            QStringLiteral("There is no event %1 to hold a draw.").arg(event).toStdString());
}

void writeMember(Table& events, int row, int nameField, int numberField, const Member& m) {
    events.set(row, nameField, m.name);
    events.set(row, numberField, m.number);
}

// The rows of each list count from 0 at top, and last is included. A list with first 0, last 6 and
// step 2 touches rows 0, 2, 4 and 6 below top.
void writeBlanks(Table& events, int top, const std::vector<BlankRows>& blanks) {
    for (const BlankRows& b : blanks)
        for (int row = b.first; row <= b.last; row += b.step)
            for (const auto& [field, value] : b.values)
                events.set(top + row, field, value);
}

} // namespace

// The list is built at the first call and shared by later ones. It holds no event, as its rows are
// offsets that clearKnockout applies to the block of the event in question.
const std::vector<BlankRows>& knockoutBlanks() {
    static const std::vector<BlankRows> blanks = [] {
        const QString empty(QStringLiteral(""));
        std::vector<BlankRows> b;
        // Every round's group on its lines; the round of 32's lines also
        // hold the reserved fields.
        for (int code : KoBracket::MatchRoundCodes) {
            const int base = Rows::koGroupBase(code);
            // The step leaves out the lines on which this round has no box, so the blanks reach
            // the same rows as the boxes do.
            BlankRows g{0, KoBracket::Lines - 1, KoBracket::rowStep(code), {}};
            g.values = {{base + EV::KoEntryName, empty},
                        {base + EV::KoPlayerNumber, 0},
                        {base + EV::KoPartnerName, empty},
                        {base + EV::KoPartnerNumber, 0},
                        {base + EV::KoEntryState, StoredCodes::UnavailableKoEntryState},
                        {base + EV::KoMatchScore, empty}};
            // The reserved fields stand outside the groups and would be missed by the base
            // offsets, so they join the one round whose lines they share.
            if (code == KoBracket::RoundOf32)
                for (int f = EV::KoReserved; f < EV::KoReserved + 4; ++f)
                    g.values.emplace_back(f, 0);
            b.push_back(std::move(g));
        }
        // The champion and the block's settings on its first row; the games
        // in a set stay.
        BlankRows top{0, 0, 1, {}};
        top.values = {{EV::KoChampionName, empty},
                      {EV::KoChampionNumber, 0},
                      {EV::KoChampionPartnerName, empty},
                      {EV::KoChampionPartnerNumber, 0},
                      {EV::KoFinalScore, empty},
                      {EV::KoEntries, empty},
                      {EV::KoDrawMade, empty},
                      {EV::KoKind, empty}};
        // Takes in every field numbered from KoToPlay to KoByes. A field added between them would
        // be set to 0 as well, and one moved outside would no longer be cleared.
        for (int f = EV::KoToPlay; f <= EV::KoByes; ++f)
            top.values.emplace_back(f, 0);
        b.push_back(std::move(top));
        return b;
    }();
    return blanks;
}

// Written for one sheet, with rows counted from that sheet's first row; clearRoundRobin applies it
// to each sheet of the event.
const std::vector<BlankRows>& roundRobinSheetBlanks() {
    static const std::vector<BlankRows> blanks = [] {
        const QString empty(QStringLiteral(""));
        // Every position's players, scores, states, courts, forfeits and the
        // sheet's settings; the matches to play and the games in a set stay.
        BlankRows positions{0, Rows::RrPositions - 1, 1, {}};
        positions.values = {{EV::RrPlayerName, empty},
                            {EV::RrPlayerNumber, 0},
                            {EV::RrPartnerName, empty},
                            {EV::RrPartnerNumber, 0}};
        // Runs over the field numbers from RrGamesWon to RrGamesTotal, so it depends on the score
        // fields staying together.
        for (int f = EV::RrGamesWon; f <= EV::RrGamesTotal; ++f)
            positions.values.emplace_back(f, empty);
        positions.values.emplace_back(EV::RrPlayerState, StoredCodes::Unavailable);
        for (int f : {EV::RrSheetUsed, EV::RrSheetEntries, EV::RrSheetKind})
            positions.values.emplace_back(f, empty);
        for (int f : {EV::RrCourtNow, EV::RrCourtNext, EV::RrOpponentNext, EV::RrOpponentNow})
            positions.values.emplace_back(f, 0);
        positions.values.emplace_back(EV::RrPartnerState, StoredCodes::Unavailable);
        // A null value, unlike the empty texts and zeros of the other fields.
        positions.values.emplace_back(EV::RrForfeited, QVariant());
        // The count-back row.
        BlankRows totals{Rows::RrPositions, Rows::RrPositions, 1, {}};
        // This row lies just below the last position and has one games field for each position.
        for (int j = 1; j <= Rows::RrPositions; ++j)
            totals.values.emplace_back(Rows::rrGamesField(j), empty);
        return std::vector<BlankRows>{positions, totals};
    }();
    return blanks;
}

// Kept apart from the sheet's blanks so that clearing a sheet leaves the counts alone; clearToPlay
// writes these when the counts are to go too.
const BlankRows& roundRobinToPlayBlanks() {
    static const BlankRows blanks{0, 0, 1, {{EV::RrSheetToPlay, 0}, {EV::RrEventToPlay, 0}}};
    return blanks;
}

QString entryName(const QString& given, const QString& initial, const QString& surname) {
    // The initial stands in for a missing given name, and two spaces come before the surname: an
    // empty given name, "J" and "Smith" make "J  Smith".
    return (given.isEmpty() ? initial : given) + QStringLiteral("  ") + surname;
}

Member memberOf(const Table& players, int row) {
    Member m;
    m.name =
        entryName(players.text(row, PD::PlayersChristianName),
                  players.text(row, PD::PlayersInitial), players.text(row, PD::PlayersSurnameName));
    m.number = players.toInt(row, PD::PlayerNumber);
    // Only a stored 1 makes the player available; any other content of the field counts as not
    // checked in.
    m.state =
        players.holds(row, PD::CheckedIn, 1) ? StoredCodes::Available : StoredCodes::Unavailable;
    return m;
}

Member missingPartner() {
    // The text is the same for either missing member, so the number tells them apart: 0 here, -1
    // for the first member.
    return Member{MissingMemberText, 0, StoredCodes::Unavailable};
}

Member missingFirstMember() {
    return Member{MissingMemberText, -1, StoredCodes::Unavailable};
}

// ---------------------------------------------------------------------------
// Knock-out

std::optional<KoSheet> koSheetFor(int entries) {
    // A result of 0 lines means that no sheet takes this many entries, and callers get no value.
    const int lines = KoBracket::sheetLinesFor(entries);
    if (lines == 0)
        return std::nullopt;
    KoSheet s;
    s.lines = lines;
    s.firstRoundCode = KoBracket::firstRoundCodeOf(lines);
    s.secondRoundCode = KoBracket::nextRoundCode(s.firstRoundCode);
    s.firstRoundStep = KoBracket::rowStep(s.firstRoundCode);
    s.secondRoundStep = KoBracket::rowStep(s.secondRoundCode);
    // Entries with a bye start in the second round. With 11 entries on a sheet of 16 lines there
    // are 5 byes and 6 entries in the first round; their 3 winners and the 5 byes fill the 8 boxes
    // of the second.
    s.byes = s.lines - entries;
    s.firstRoundEntries = entries - s.byes;
    return s;
}

void writeKnockout(Table& events, int event, EntryKind kind, const std::vector<KoBox>& boxes) {
    checkEvent(event);
    // The number of boxes alone decides the sheet, so boxes must hold exactly one item for each
    // entry of the draw.
    const std::optional<KoSheet> sheet = koSheetFor(static_cast<int>(boxes.size()));
    if (!sheet)
        throw std::invalid_argument(QStringLiteral("A knock-out draw of %1 entries cannot be made.")
                                        .arg(boxes.size())
                                        .toStdString());
    // Every box must be one of its round's boxes, and no box may be given twice.
    std::set<std::pair<bool, int>> taken;
    for (const KoBox& b : boxes) {
        const int code = b.bye ? sheet->secondRoundCode : sheet->firstRoundCode;
        // The bye flag is part of the key because one line number can be a box in both rounds. The
        // insertion fails for a box given twice, which would otherwise overwrite the entry written
        // before. This loop ends before the first write, so bad input leaves the table untouched.
        if (!KoBracket::isBox(code, b.line) || !taken.insert({b.bye, b.line}).second)
            throw std::invalid_argument(
                QStringLiteral("Line %1 is no free box of the sheet of %2 lines.")
                    .arg(b.line)
                    .arg(sheet->lines)
                    .toStdString());
    }

    const int top = Rows::koBlockRow(event);
    // The count, the made mark and the kind are stored as text, while the codes, steps and numbers
    // of the sheet below go in as integers.
    events.set(top, EV::KoEntries, QString::number(boxes.size()));
    events.set(top, EV::KoDrawMade, QStringLiteral("1"));
    events.set(top, EV::KoKind, QString::number(kind));
    events.set(top, EV::KoSheetCode, sheet->firstRoundCode);
    events.set(top, EV::KoSecondRoundCode, sheet->secondRoundCode);
    events.set(top, EV::KoFirstRoundStep, sheet->firstRoundStep);
    events.set(top, EV::KoSecondRoundStep, sheet->secondRoundStep);
    events.set(top, EV::KoFirstRoundEntries, sheet->firstRoundEntries);
    events.set(top, EV::KoByes, sheet->byes);

    // A bye is written straight into its second-round box with "Bye" as the score; its first-round
    // lines get nothing and stay as the clearing left them.
    for (const KoBox& b : boxes)
        writeKnockoutBox(events, event, b.bye ? sheet->secondRoundCode : sheet->firstRoundCode,
                         b.line, b.entry, b.bye ? QStringLiteral("Bye") : QStringLiteral(""));
}

void writeKnockoutBox(Table& events, int event, int roundCode, int line, const Entry& entry,
                      const QString& score) {
    checkEvent(event);
    if (line < 0 || line >= KoBracket::Lines)
        throw std::invalid_argument(
            QStringLiteral("Line %1 is no line of a knock-out sheet.").arg(line).toStdString());
    const int row = Rows::koLineRow(event, line);
    // An entry without a partner still writes the partner fields, with no name and number 0, so
    // that a partner from an earlier content of the box does not survive.
    const Member partner = entry.partner.value_or(Member{QString(), 0, StoredCodes::Unavailable});
    // The champion has fields of its own outside the round groups and no entry state, so this case
    // returns before a group base is looked up.
    if (roundCode == KoBracket::Champion) {
        writeMember(events, row, EV::KoChampionName, EV::KoChampionNumber, entry.player);
        writeMember(events, row, EV::KoChampionPartnerName, EV::KoChampionPartnerNumber, partner);
        events.set(row, EV::KoFinalScore, score);
        return;
    }
    const int base = Rows::koGroupBase(roundCode);
    // A negative base means the code belongs to no round; adding field offsets to it would reach
    // unrelated fields.
    if (base < 0)
        throw std::invalid_argument(
            QStringLiteral("%1 is no round of a knock-out sheet.").arg(roundCode).toStdString());
    writeMember(events, row, base + EV::KoEntryName, base + EV::KoPlayerNumber, entry.player);
    writeMember(events, row, base + EV::KoPartnerName, base + EV::KoPartnerNumber, partner);
    // A knock-out box has one state field for both members, so their two states are combined into
    // a single code. The round robin stores them separately.
    events.set(row, base + EV::KoEntryState,
               StoredCodes::koEntryState(entry.player.state, partner.state));
    events.set(row, base + EV::KoMatchScore, score);
}

void clearKnockout(Table& events, int event) {
    checkEvent(event);
    writeBlanks(events, Rows::koBlockRow(event), knockoutBlanks());
}

// ---------------------------------------------------------------------------
// Round robin

void writeRoundRobinSheet(Table& events, int event, int sheet, EntryKind kind,
                          const std::vector<Entry>& entries) {
    checkEvent(event);
    const int n = static_cast<int>(entries.size());
    // The sheet and the count are checked before anything is written, so a refused call leaves the
    // sheet's settings as they were.
    if (!Rows::isRrSheet(sheet) || n < 3 || n > Rows::RrPositions)
        throw std::invalid_argument(
            QStringLiteral("Sheet %1 cannot hold %2 entries.").arg(sheet).arg(n).toStdString());
    const int first = Rows::rrSheetRow(event, sheet);
    events.set(first, EV::RrSheetUsed, QStringLiteral("1"));
    events.set(first, EV::RrSheetEntries, QString::number(n));
    events.set(first, EV::RrSheetKind, QString::number(kind));
    // Positions start at 1 and the vector at 0. Positions above n are not written, so on a sheet
    // that was not cleared they would keep their former entries.
    for (int p = 1; p <= n; ++p)
        writeRoundRobinEntry(events, event, sheet, p, entries[static_cast<size_t>(p - 1)]);
}

void writeRoundRobinEntry(Table& events, int event, int sheet, int position, const Entry& entry) {
    checkEvent(event);
    if (!Rows::isRrSheet(sheet) || !Rows::isRrPosition(position))
        throw std::invalid_argument(
            QStringLiteral("Sheet %1 has no position %2.").arg(sheet).arg(position).toStdString());
    // As in the knock-out box, a missing partner is stored as blank values instead of being left
    // out, which removes any former partner.
    const Member partner = entry.partner.value_or(Member{QString(""), 0, StoredCodes::Unavailable});
    const int row = Rows::rrEntryRow(event, sheet, position);
    writeMember(events, row, EV::RrPlayerName, EV::RrPlayerNumber, entry.player);
    events.set(row, EV::RrPlayerState, entry.player.state);
    writeMember(events, row, EV::RrPartnerName, EV::RrPartnerNumber, partner);
    events.set(row, EV::RrPartnerState, partner.state);
}

void clearRoundRobin(Table& events, int event) {
    checkEvent(event);
    // Goes through the event's sheets whether or not they are in use. The counts of matches to
    // play are not among these blanks and outlast this call.
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event))
        writeBlanks(events, sheet.firstRow(), roundRobinSheetBlanks());
}

void clearToPlay(Table& events, int event) {
    checkEvent(event);
    // Both draw types are reset without asking which one the event has, so no count survives a
    // change of type.
    events.set(Rows::koBlockRow(event), EV::KoToPlay, 0);
    // Each sheet's first row holds a sheet count and an event count, and both are set to 0 on
    // every sheet of the event.
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event))
        writeBlanks(events, sheet.firstRow(), {roundRobinToPlayBlanks()});
}

} // namespace DrawRecords
