#pragma once

#include <QtGlobal>
#include <array>

// The colours of the pre-scheduling window, as stored colour values
// (0x00BBGGRR; 0x80000000 | n for a system colour). They never change.
namespace ScheduleColours {

constexpr qint64 Mark = 0xC0FFC0;         // back colour of highlighted cells
constexpr qint64 NavButton = 0xFFFFC0;    // the bar's buttons of the other windows
constexpr qint64 Info = 0x80000018;       // the bar's button of this window (tooltip back)
constexpr qint64 SavedBack = 0x808080;    // the schedule name while a saved one is shown
constexpr qint64 ConflictBack = 0xAC84FF; // the matches that made a move be refused
constexpr qint64 ClashText = 0x0000C0;    // text of cells whose players clash
constexpr qint64 MarkFlood = 0x80FF80;    // flood of a highlighted player's later rounds
constexpr qint64 CellBack = 0xFFFFFF;     // normal back colour of a cell
constexpr qint64 CellText = 0x000000;     // normal text colour of a cell
constexpr qint64 ClashBack = 0xFDE0FE;    // a match that waits for an earlier result
constexpr qint64 MultiMark = 0xE0FDD7;    // marked cell of the multi-event grid

// One colour for each place of the scheduling list when all events are
// highlighted, place 1 first.
constexpr std::array<qint64, 40> Event = {
    0xC0FFC0, 0xE0E0E0, 0xFFFFC0, 0xC0E0FF, 0x00FFFF, 0xC0C0FF, 0x0080FF, 0xFFC0C0,
    0xFFC0FF, 0xFF80FF, 0xFF8080, 0xFFFF00, 0x00FF00, 0xC0FFFF, 0xC0C000, 0x0000FF,
    0xC0C0C0, 0xAC84FF, 0x808080, 0x00C0C0, 0x808080, 0xFFFF00, 0x00FF00, 0xC0FFFF,
    0xC0C000, 0x0000FF, 0x80FFFF, 0xFAE6D2, 0x80C0FF, 0xC0C000, 0xAC84FF, 0xC0C000,
    0xC0C0C0, 0x8080FF, 0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0x00FF00};

} // namespace ScheduleColours
