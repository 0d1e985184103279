/*
 * Prints the card for one match: a heading with the event, the match and its court, then the draw
 * it belongs to. knockout() and roundRobin() follow the same order: fill a Heading, begin the page
 * with logo and club name, print the heading, then add the bracket, or the table and its order of
 * play. koBracket() works out boxes, texts and sizes without drawing, and knockout() draws what it
 * returns. Names in the heading and the bracket pass through shownSide() with the same namesake
 * marks, so a player reads alike in both.
 */
#include "tournament/reports/MatchCard.h"

#include "platform/Cell.h"
#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/KoSheetPrint.h"
#include "tournament/reports/RrSheetPrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <optional>

namespace MatchCard {

namespace {

// The bracket's six columns, centimetres from the paper's top left corner.
// The first column's boxes are half as high as the others'; each later
// column's boxes stand beside the two boxes of the column before whose
// winners they receive.
constexpr qreal BracketTop = 4.0;
// Half of BoxHeight, so that 32 boxes of the first column and 16 of the second both span 9.6 cm.
// Change the two together, or the columns drift apart.
constexpr qreal FirstHeight = 0.3;
constexpr qreal BoxHeight = 0.6;

// Pairs get a wider first column because their two names stand on one line there. The other
// columns give the room back: 4 + 4 * 2.75 and 3 + 4 * 3 both make 15 cm.
qreal firstWidth(bool pairs) {
    return pairs ? 4.0 : 3.0;
}
qreal otherWidth(bool pairs) {
    return pairs ? 2.75 : 3.0;
}
qreal columnLeft(int column, bool pairs) {
    if (column == 1)
        return 0.8;
    // Comes to 16.0 cm for singles and pairs alike, since the widths add up to 15 in both.
    if (column == 6)
        return 0.8 + firstWidth(pairs) + 4 * otherWidth(pairs) + 0.2;
    // Columns 2 to 5 add a gap of 0.1 cm for each column passed: for singles, column 2 is at 3.9
    // and column 3 at 7.0.
    return 0.8 + firstWidth(pairs) + (column - 2) * otherWidth(pairs) + 0.1 * (column - 1);
}
qreal columnTop(int column, bool champion) {
    switch (column) {
    case 1:
    case 2:
        return BracketTop;
    // From here on a column starts midway between the first two boxes of the one before: 4.3 lies
    // between 4.0 and 4.6, and column 4 starts at 4.9, between 4.3 and 5.5.
    case 3:
        return BracketTop + BoxHeight / 2;
    case 4:
        return BracketTop + 1.5 * BoxHeight;
    case 5:
        return BracketTop + 3.5 * BoxHeight;
    default:
        // Column 6 holds the final on a sheet of 64, at 8.5 cm, midway between the boxes at 6.1
        // and 10.9. On smaller sheets it holds the champion, at 8.4 cm.
        return champion ? 3.0 + 9 * BoxHeight : BracketTop + 7.5 * BoxHeight;
    }
}
qreal columnStep(int column) {
    // The step doubles with each column after the second: 0.6, 1.2, 2.4, 4.8. That keeps each box
    // midway between its two feeders.
    return column == 1 ? FirstHeight : BoxHeight * (1 << (column - 2));
}

// The point sizes of a column: the one set before its first box (none:
// the size in force stays) and the one set after each of its boxes.
struct ColumnFonts {
    std::optional<qreal> before;
    qreal after = 6.5;
};
// The first box of a column can differ in size from the rest. Singles on a sheet of 64 start
// column 1 at the heading's 6 points and go on at 6.5; column 3 has no size of its own to start
// with, so its first box takes the 6 left by column 2, and the next ones 6.5.
ColumnFonts fontsOf(int column, bool sixtyFour, bool pairs) {
    switch (column) {
    case 1:
        if (sixtyFour)
            return {pairs ? std::optional<qreal>(5.5) : std::nullopt, pairs ? 5.5 : 6.5};
        return {pairs ? 5.5 : 6.0, 6.0};
    case 2:
        if (sixtyFour)
            return {pairs ? std::nullopt : std::optional<qreal>(6.0), 6.0};
        return {6.5, 6.5};
    case 3:
        if (sixtyFour)
            return {std::nullopt, 6.5};
        return {6.5, 6.5};
    default:
        return {std::nullopt, 6.5};
    }
}

// The size the heading leaves for the bracket.
qreal bracketStartPoints(bool pairs) {
    // Reaches the first box only where its column sets no size before it: column 1 for singles on
    // a sheet of 64, and column 4 or 5 for a draw of 4 or 2.
    return pairs ? 5 : 6;
}

// A box's entry as printed: a pair from the draw's two name fields. Court
// marks print nothing.
QString entryText(const CourtCalls::Side& side, bool pairs, bool oneLine) {
    if (side.name.isEmpty() || CourtMark::isMark(side.name))
        return QString();
    if (!pairs)
        return side.name;
    // Column 1 asks for one line because its boxes are only 0.3 cm high; elsewhere the partner
    // goes under the player.
    return side.name + QStringLiteral(" & ") + (oneLine ? QString() : QStringLiteral("\n")) +
           side.partnerName;
}

QString courtMarkOf(const CourtCalls::KoCall& call) {
    return call.slot == CourtCalls::Slot::Now ? CourtMoves::nowMark(call.court)
                                              : CourtMoves::nextMark(call.court);
}

int sheetLinesOf(const Table& events, int event) {
    const QVariant& code = events.value(Rows::koBlockRow(event), EV::KoSheetCode);
    // A code that is not a number counts as 0 lines, for which koBracket() returns no boxes.
    return Cell::isNumber(code) ? KoBracket::sheetLinesOf(Cell::toInt(code)) : 0;
}

// The logo's copies: two for singles, four for pairs, none for a kind of
// entry that is neither.
std::vector<qreal> logoLeftsOf(const PageDocument& doc, int kind) {
    if (kind == 0)
        return ReportPage::logoLefts(doc, margins(), 200);
    if (kind == 1 || kind == 2)
        return ReportPage::logoLefts(doc, margins(), 200, 500);
    return {};
}

// The lines of the heading and the sizes around them, which differ between
// the two kinds of card.
struct Heading {
    // Goes to ReportPage::begin(); printHeading() does not print it.
    QString clubName;
    QString eventLine;
    QString gameSetLine;
    QString matchLine;
    QString courtLine;
};

// The sizes of the heading's lines and of the blank lines between them.
struct HeadingSizes {
    std::vector<qreal> lead; // blank lines under the club's name
    qreal line = 0;
    qreal afterEvent = 0;
    // Used twice, above and below the match line.
    qreal between = 0;
    qreal end = 0;
};
// The bracket stands at a fixed 4 cm from the paper's top, wherever the heading ends, so larger
// sizes here can push the heading into the boxes.
const HeadingSizes KnockoutSizes{{3, 3}, 9, 4, 3, 2};
const HeadingSizes RoundRobinSizes{{6}, 10, 6, 6, 6};

// The event, game-set, match and court lines, centred and bold; the match
// line in the heading style as well.
void printHeading(PageFlow& flow, const Heading& h, const HeadingSizes& sizes) {
    for (qreal points : sizes.lead)
        flow.paragraph(QString(), ReportPage::font(points, true));
    const PageFont line = ReportPage::font(sizes.line, true);
    PageFont matchFont = line;
    matchFont.underline = true;
    const PageFont between = ReportPage::font(sizes.between, true);
    flow.paragraph(h.eventLine, line, Qt::AlignHCenter);
    flow.paragraph(QString(), ReportPage::font(sizes.afterEvent, true));
    flow.paragraph(h.gameSetLine, line, Qt::AlignHCenter);
    flow.paragraph(QString(), between);
    flow.paragraph(h.matchLine, matchFont, Qt::AlignHCenter);
    flow.paragraph(QString(), between);
    flow.paragraph(h.courtLine, line, Qt::AlignHCenter);
    flow.paragraph(QString(), ReportPage::font(sizes.end));
    ReportPage::fitLogos(flow);
}

} // namespace

PageFlow::Margins margins() {
    PageFlow::Margins m = ReportPage::margins();
    // Just the bottom margin differs from the other reports'. The flow and the logo positions both
    // take their margins from here and so stay in step.
    m.bottom = 15.0;
    return m;
}

QString matchLine(bool pairs, const CourtCalls::Side& first, const CourtCalls::Side& second) {
    const QString versus = QStringLiteral("     V     ");
    if (!pairs)
        return QStringLiteral("Match >>  ") + first.name + versus + second.name;
    const QString and_ = QStringLiteral("  &  ");
    return QStringLiteral("Match >>   ") + first.name + and_ + first.partnerName + versus +
           second.name + and_ + second.partnerName;
}

QString courtLine(CourtCalls::Slot slot, const QString& courtItem) {
    return (slot == CourtCalls::Slot::Now ? QStringLiteral("NOW ON   ")
                                          : QStringLiteral("NEXT ON   ")) +
           courtItem;
}

QString koEventLine(int sheetLines, int line, const QString& eventTitle, const QString& eventName) {
    QString part = QStringLiteral(",  Complete Draw,  ");
    if (sheetLines == 64)
        part = line > 31 ? QStringLiteral(",  Bottom Section,  ")
                         : QStringLiteral(",  Top Section,  ");
    return eventTitle + part + eventName;
}

int firstLine(int sheetLines, int line) {
    return sheetLines == 64 && line > 31 ? 32 : 0;
}

std::vector<Box> koBracket(const Table& events, const CourtCalls::KoCall& call,
                           const NamesakeMarks& namesakes) {
    std::vector<Box> out;
    const int lines = sheetLinesOf(events, call.event);
    const int firstRound = KoBracket::roundOf(KoBracket::firstRoundCodeOf(lines));
    if (firstRound < 0)
        return out;
    const bool pairs = events.toInt(Rows::koBlockRow(call.event), EV::KoKind) != 0;
    const bool sixtyFour = lines == KoBracket::Lines;
    const int first = firstLine(lines, call.match.firstLine);
    // Box indexes of the match: the box its winner will take and the two of its entries. They are
    // compared with each box's index below to pick the shaded ones.
    const int winner = call.match.winnerIndex();
    const int a = call.match.firstIndex();
    const int b = call.match.secondIndex();
    // Carried from box to box and across columns, so the order in which boxes are made decides
    // their sizes.
    qreal points = bracketStartPoints(pairs);
    // The rounds from the first to the final, then the champion except on a
    // sheet of 64, which shows one half of its draw.
    const int lastRound = sixtyFour ? KoBracket::FinalRound : KoBracket::ChampionRound;
    for (int round = firstRound; round <= lastRound; ++round) {
        // A sheet of 64 has its first round in column 1. On smaller sheets everything moves one
        // column left, so that a draw of 32 starts in column 1 and the champion ends in column 6.
        const int column = sixtyFour ? round : round - 1;
        const int code = KoBracket::codeOf(round);
        const bool champion = code == KoBracket::Champion;
        const int step = KoBracket::rowStep(code);
        // Gives 32, 16, 8, 4, 2 and 1 boxes for columns 1 to 6; on a sheet of 64 that is half of
        // each round. A draw of 8 starts in column 3, with 8 boxes.
        const int boxes = champion ? 1 : 32 >> (column - 1);
        const ColumnFonts fonts = fontsOf(column, sixtyFour, pairs);
        if (fonts.before)
            points = *fonts.before;
        const qreal left = columnLeft(column, pairs);
        const qreal width = column == 1 ? firstWidth(pairs) : otherWidth(pairs);
        const qreal height = column == 1 ? FirstHeight : BoxHeight;
        qreal top = columnTop(column, champion);
        for (int k = 0; k < boxes; ++k) {
            const int line = champion ? 0 : first + k * step;
            Box box;
            box.index = KoBracket::boxIndex(code, line);
            box.cm = QRectF(left, top, width, height);
            box.points = points;
            box.shaded = box.index == winner || box.index == a || box.index == b;
            // The winner's box shows this match's court in place of a name. entryText() blanks the
            // marks of other matches, so no other court appears in the bracket.
            if (box.index == winner)
                box.text = courtMarkOf(call);
            else
                box.text =
                    entryText(CourtCalls::shownSide(
                                  CourtCalls::sideOf(events, call.event, code, line), namesakes),
                              pairs, column == 1);
            out.push_back(box);
            // Set after the box has taken its size, so it applies from the next box on, even when
            // that one opens the next column.
            points = fonts.after;
            top += columnStep(column);
        }
    }
    return out;
}

PageDocument knockout(const Table& events, const Table& entryFees, const CourtCalls::KoCall& call,
                      const Printing& printing) {
    const int event = call.event;
    const int kind = events.toInt(Rows::koBlockRow(event), EV::KoKind);
    const bool pairs = kind != 0;
    const QVariant& format = entryFees.value(Rows::eventRow(event), EF::EventRoundFormat);
    // The game-set panel as the sheet shows it; no boxes are read here.
    const KoSheetContent panel = fillKoSheet(events, entryFees, event, KoSheetGeometry{});
    // Holds just what gameSetLine() reads; the tie-break caption keeps its default and the other
    // fields stay unset. A field newly read there must be filled here too.
    KoSheetPrint::Sheet sheet;
    sheet.format = GameSet::formatCode(format);
    // A missing number of games, like a missing tie-break below, prints as nothing and not as 0.
    sheet.games = panel.panel.games ? QString::number(*panel.panel.games) : QString();
    sheet.gameSetCaption = panel.panel.caption;
    sheet.tieBreak = panel.panel.tieBreak ? QString::number(*panel.panel.tieBreak) : QString();

    Heading h;
    h.clubName = TournamentSettings(entryFees).clubName();
    h.eventLine = koEventLine(sheetLinesOf(events, event), call.match.firstLine,
                              panel.panel.eventTitle, panel.panel.eventName);
    h.gameSetLine = KoSheetPrint::gameSetLine(sheet);
    const NamesakeMarks& marks = printing.namesakes;
    h.matchLine = matchLine(
        pairs,
        CourtCalls::shownSide(
            CourtCalls::sideOf(events, event, call.match.code, call.match.firstLine), marks),
        CourtCalls::shownSide(
            CourtCalls::sideOf(events, event, call.match.code, call.match.secondLine), marks));
    h.courtLine = courtLine(call.slot, printing.courtItem);

    PageDocument doc;
    PageFlow flow(doc, margins());
    ReportPage::begin(flow, printing.logoPath, logoLeftsOf(doc, kind), h.clubName, 12);
    printHeading(flow, h, KnockoutSizes);
    // The match's three boxes take the reports' fixed shading, the rest the shading chosen for the
    // printout.
    for (const Box& box : koBracket(events, call, marks))
        flow.textBox(box.cm, box.text, ReportPage::font(box.points),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     box.shaded ? ReportPage::Shading : printing.boxShading, true);
    return doc;
}

PageDocument roundRobin(const Table& events, const Table& entryFees, const Table& players,
                        const RrCalls::RrCall& call, const Printing& printing) {
    const RrCalls::RrMatch& m = call.match;
    RrSheetPrint::NamesSheet sheet;
    sheet.sheet = m.sheet;
    sheet.format = entryFees.value(Rows::eventRow(m.event), EF::EventRoundFormat);
    const NamesakeMarks& marks = printing.namesakes;
    const RrEventContent content = fillRrSheets(events, entryFees, m.event, marks);
    // Sheets count from 1 and the array from 0. A number that is no sheet leaves the content at
    // its defaults, and kind and entries are then read from those.
    if (Rows::isRrSheet(m.sheet))
        sheet.content = content.sheets[static_cast<size_t>(m.sheet - 1)];
    const int kind = sheet.content.settings.kind;
    const int entries = sheet.content.settings.entries;

    Heading h;
    h.clubName = TournamentSettings(entryFees).clubName();
    h.eventLine = RrSheet::titleText(m.event, m.sheet) + QStringLiteral("   ") +
                  RrSheet::eventNameText(entryFees.text(Rows::eventRow(m.event), EF::EventName));
    h.gameSetLine = RrSheetPrint::gameSetLine(sheet);
    h.matchLine = matchLine(
        kind != 0, CourtCalls::shownSide(RrCalls::sideOf(events, m.event, m.sheet, m.first), marks),
        CourtCalls::shownSide(RrCalls::sideOf(events, m.event, m.sheet, m.second), marks));
    h.courtLine = courtLine(call.slot, printing.courtItem);

    PageDocument doc;
    PageFlow flow(doc, margins());
    ReportPage::begin(flow, printing.logoPath, logoLeftsOf(doc, kind), h.clubName, 12);
    printHeading(flow, h, RoundRobinSizes);

    // One set of sizes serves the table and the order of play under it.
    const RrSheetPrint::Sizes sizes = RrSheetPrint::matchCardSizes();
    RrSheetPrint::table(flow, m.sheet, sheet.content, sizes);
    std::vector<RrSheetPrint::OrderLine> order;
    // The same guard as above: without a valid sheet the order stays empty, and orderOfPlay() is
    // still called with it.
    if (Rows::isRrSheet(m.sheet)) {
        const RrEventStatus status = rrEventStatus(events, PlayerIndex(players), m.event);
        order = RrSheetPrint::orderOf(entries, status.sheets[static_cast<size_t>(m.sheet - 1)]);
    }
    // The match's number is worked out from the count of entries and its two entries, not looked
    // up in the order, so it needs the same entry count that orderOf() was given.
    RrSheetPrint::orderOfPlay(flow, order, sizes,
                              RrMatchOrder::matchNumber(entries, m.first, m.second));
    return doc;
}

} // namespace MatchCard
