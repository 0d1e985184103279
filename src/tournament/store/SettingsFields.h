#pragma once

// The ordinals of the EntryFees fields that TournamentSettings reads, apart
// from the others (Fields.h): a setting is read through its reader there, so
// only TournamentSettings and the code that writes these fields include this
// header (the set-up window and the defaults it writes, the opening's repairs,
// a new file's layout, the club list's editing, the start-up panel's box).
// The event's category is kept here too: EventCategories reads it, so that
// every part of the program takes an event for the same kind.
// scripts/check-settings-reads, run by `make test`, refuses it anywhere else,
// and refuses every other name of these ordinals in Fields.h. The ordinals are
// the stored fields' and never change.
namespace EF {
enum : int {
    // settings row 0
    NumberOfEvents = 0,
    ClubName = 9,
    CompetitionName = 10,
    LogoFileName = 19,
    NumberOfCourts = 37,
    SplashAutoClose = 40,

    // event rows 1 to 40; field 0 is the number of events on row 0
    EventNumber = 0,
    EventType = 3, // read by EventCategories alone
    EventKoRr = 7,

    // columns kept down the rows
    ClubListName = 8,
    OptionFlag = 36,      // rows 0 to 19
    PlayerListStyle = 36, // row 30
};
} // namespace EF
