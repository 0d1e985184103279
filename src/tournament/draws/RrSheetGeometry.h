#pragma once

#include "tournament/draws/TwipRect.h"
#include "tournament/store/Rows.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>

// The round-robin sheet's layout: where each control of a sheet stands, in
// twips inside the sheet, its fixed texts, and where the sheets in use stand
// side by side. Positions are 1 to 8 (rows of the score grid), columns 1 to
// 10 (1 the position number, 2 to 9 the games won against position c - 1, 10
// the row's total), matches 1 to 28 in the order of play.
namespace RrSheet {

constexpr int Columns = 10;
constexpr int MaxMatches = 28;

// The sheet itself, and where a sheet is first put when laid out.
constexpr int Width = 11835;
constexpr int Height = 8055;
constexpr int Top = 1850;
constexpr int Left = 120;

// Stored colour values (0x00BBGGRR).
constexpr qint64 BackColour = 0xFDFEF1;
constexpr qint64 TitleColour = 0x0000FF;    // red
constexpr qint64 CaptionColour = 0xFF0000;  // blue
constexpr qint64 DiagonalColour = 0xF8DFC0; // a position against itself

// The score grid and the rows above and below it.
TwipRect headerCell(int k); // k = 1 to 10
TwipRect nameCell(int position);
TwipRect scoreCell(int position, int column);
TwipRect countBackCell(int k); // k = 1 to 10
TwipRect orderBox(int match);  // match = 1 to 28

// The controls above the grid.
TwipRect showButton();
TwipRect gameSetBox();
TwipRect tieBreakBox();

// The four sheet buttons, by what they do.
enum class Button { CancelResult, AddEntry, PrintSheet, DeleteEntry };
TwipRect buttonPlace(Button b);
QString buttonCaption(Button b);
QString buttonToolTip(Button b);
QString showButtonCaption();
QString showButtonToolTip();

// Fixed texts.
QString titleText(int event, int sheet);         // "Event 3  Sheet 2", in TitleColour
QString eventNameText(const QString& name);      // "Event " and the name
QString headerText(int sheet, int k);            // "Names Sheet 2", "1" .. "8", "Total"
QString countBackText(int k);                    // "Count Back", "" .. "", "Total"
QString toPlayCaption(int matchesToPlay);        // "Matches to Play = 6"
QString tieBreakCaption(const QVariant& format); // "Tie Break @" or "No Tie Break"
QString allCaption();                            // "All", beside the tie-break box
// Formats 0 to 4 play a tie-break: the tie-break box and "All" are shown.
bool tieBreakShown(const QVariant& format);
QString resultHelpText();
QString scheduleHelpText();
constexpr int PositionFontSize = 10;
constexpr int HelpFontSize = 8;

// A position's cell against itself, and the row total, never take a score.
bool isDiagonal(int position, int column);
bool isReadOnlyScoreCell(int position, int column);

// The captions' places for a caption of the given size (labels size
// themselves to their captions).
TwipRect titlePlace(int width, int height);
TwipRect eventNamePlace(int width, int height);
TwipRect toPlayPlace(int width, int height);
TwipRect resultHelpPlace(int width, int height);
TwipRect schedulePlace(int width, int height);
TwipRect gameSetCaptionPlace(int width, int height);  // right of the games box
TwipRect tieBreakCaptionPlace(int width, int height); // left of the tie-break box
TwipRect allCaptionPlace(int width, int height);      // right of the tie-break box

// The sheets in use stand side by side from Left, in sheet order whatever
// gaps lie between them, 2700 twips apart when all eight are in use and 2850
// otherwise; each later one lies over the one before. -1 for a sheet not in
// use (its place is left as it is).
std::array<int, Rows::RrSheets> sheetLefts(const std::array<bool, Rows::RrSheets>& inUse);

} // namespace RrSheet
