// Planted for the check of the settings' readers: one more name of the
// ordinal of the number of events, beside names of ordinals nobody guards.
namespace EF {
enum : int {
    StartDate = 1,
    EventName = 1,
    EventsShown = 0,
    ReportBorders = 35, // NumberOfCourts = 37 in a comment
};
} // namespace EF

namespace EV {
enum : int { RrPlayerName = 0 };
} // namespace EV
