#pragma once

#include <QVariant>
#include <array>
#include <optional>

class Table;

// The settings of the pre-scheduling window kept in the schedule table (sch
// or a saved schedule): where each lives, and their restore with the
// defaults written back where the table holds none.
namespace ScheduleSettings {

// Records of the settings held in field 102 and 106.
constexpr int GridCourtsRecord = 0;
constexpr int GridRowsRecord = 1;
constexpr int ManualRowsRecord = 2;
constexpr int ScheduleDaysRecord = 8;
constexpr int ScheduleFinishRecord = 9;
constexpr int ExtraSlotsRecord = 10;
constexpr int MultiModeRecord = 10;
constexpr int SeparateMultiRecord = 29;

constexpr int DefaultDayStart = 540;   // 09:00 AM
constexpr int DefaultDayFinish = 1080; // 06:00 PM
constexpr int DefaultManualRows = 10;
constexpr int LastMinute = 1439;
constexpr int MaxCourts = 100;
constexpr int MaxGridRows = 300;

// The event categories, as EventTypeCode numbers them.
constexpr int Categories = 5;
// The option boxes, as the records of SchOption number them.
enum Option : int {
    RrGapOption = 0,            // two matches' rest between a round-robin player's matches
    KoGapOption = 1,            // the same for knock-out players
    RrOneCourtOption = 2,       // each round-robin sheet on one court
    OneSheetPerCourtOption = 3, // only one round-robin sheet per court
    MultiAutoOption = 4,        // the highlight lists of players in several events
    MultiManualOption = 5,      // its twin on the manual schedule
};
constexpr int RestoredOptions = 4; // the boxes a load restores (records 0 to 3)

// The priority order: element p - 1 the event holding priority p, 0 ends it.
using PriorityOrder = std::array<int, 61>;

// What a load puts into the set-up controls.
struct Restored {
    int dayStart = DefaultDayStart;
    int dayFinish = DefaultDayFinish;
    // The state of each category box (0, 1 or 2, the third state); none
    // where the stored value is none of them and the box stays as it was.
    std::array<std::optional<int>, Categories> categories{};
    std::array<bool, RestoredOptions> options{};
    bool separateMulti = false;
    int manualRows = DefaultManualRows;
};

// Reads the set-up from the schedule table and writes the default back into
// every setting that is empty (or, for a day time, no minute of the day; for
// the separation of players, anything but 0 and 1). The priority order's
// elements 0 to eventCount are read from PriOrder, an empty one as 0.
Restored restore(Table& sch, int eventCount, PriorityOrder& order);

// The grid sizes of both schedule grids; empty settings read as 0 courts,
// 0 automatic and 10 manual time slots, and each is kept within the room
// the table has.
struct GridSizes {
    int courts = 0;
    int autoRows = 0;
    int manualRows = DefaultManualRows;
};
GridSizes gridSizes(const Table& sch);

// The number of items of the courts list: "1" up to the number of courts,
// at most 100.
int courtItems(int courtCount);
// The item of the courts list chosen from the stored position: the stored
// one when it is an item, the nearest item otherwise, none without items;
// an empty position stores 1 (the item "2").
struct CourtsChoice {
    int position = -1;
    bool storeDefault = false;
};
CourtsChoice courtsChoice(const QVariant& stored, int items);
constexpr int DefaultCourtsPosition = 1;

// The stored number of the next priority (0 when empty or no number).
int nextPriority(const Table& sch);

} // namespace ScheduleSettings
