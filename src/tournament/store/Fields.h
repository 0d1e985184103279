#pragma once

// Field ordinals of the tournament tables, named as the tables' layouts name
// them. A table cell is always reached by its row and one of these ordinals.

// EntryFees: row 0 the settings, row n (1 to 40) event n, lists and court rows
// down the rows. Several names share an ordinal where rows differ in kind.
// The fields TournamentSettings reads, and every other name of their ordinals,
// are in SettingsFields.h alone.
namespace EF {
enum : int {
    // settings row 0
    StartDate = 1,
    EntryCutOffDate = 4,
    ClubAddress = 11,
    ClubAddress2 = 12,
    ClubTown = 13,
    ClubPostCode = 14,
    ClubPhone = 15,
    ClubFax = 16,
    ClubEmail = 17,
    LastPlayerNumber = 18,
    LastUseDate = 20,
    ClubCountryName = 21,
    ClubStateName = 22,
    SplitterBarWidth = 24,
    EventsListShading = 30,
    EventsListFontSize = 31,
    EventsListBorders = 32,
    ReportShading = 33,
    ReportFontSize = 34,
    ReportBorders = 35,
    TimesMatchTypes = 63,
    TimesSexFilter = 64,
    TimesReport = 65,
    TimesShading = 66,
    TimesFontSize = 67,
    TimesBorders = 68,
    ScheduleCourts = 89,

    // event rows 1 to 40
    EventName = 1,
    EventFee = 2,
    EventAgeDate = 4,
    EventRoundFormat = 5,
    EventFinalFormat = 6,
    EventGrade = 23,
    EventIndSelected = 29,
    EventMatchMinutes = 38,
    EventListed = 39,

    // columns kept down the rows
    ShowEventType = 26,
    StateListName = 27,
    CountryListName = 28,
    LabelsFontSize = 31,   // row 1
    LabelsAddCountry = 31, // row 5
    LabelsAddLogo = 31,    // row 6
    NumberOfDays = 31,     // row 10
    CourtTabName = 42,
    LabelForeColor = 50,
    LabelBackColor = 51,

    // court rows: pane of the courts layout and status of its court
    OnCourtEvent = 41,
    PaneTab = 43,
    PaneName = 44,
    PaneUsed = 45,
    CourtNumber = 46,
    CourtBoxIndex = 47,
    CourtBoxBackColor = 48,
    CourtBoxText = 49,
    NextCourtEvent = 52,
    OnCourtLine1 = 53,
    OnCourtPartner1 = 54,
    OnCourtLine2 = 55,
    OnCourtPartner2 = 56,
    NextCourtLine1 = 57,
    NextCourtPartner1 = 58,
    NextCourtLine2 = 59,
    NextCourtPartner2 = 60,
    OnCourtStartTime = 61,
    OnCourtMinutes = 62,

    // knock-out line tables, rows 0 to 63
    KoLine2 = 69,
    KoByeLine2 = 70,
    KoLine4 = 71,
    KoByeLine4 = 72,
    KoLine8 = 73,
    KoByeLine8 = 74,
    KoLine16 = 75,
    KoByeLine16 = 76,
    KoLine32 = 77,
    KoByeLine32 = 78,
    KoLine64 = 79,
    KoByeLine64 = 80,

    FieldCount = 90
};
} // namespace EF

// Events: the draws. Round-robin fields 0 to 26, knock-out fields 29 to 84.
namespace EV {
enum : int {
    RrPlayerName = 0,
    RrPlayerNumber = 1,
    RrPartnerName = 2,
    RrPartnerNumber = 3,
    RrGamesWon = 4, // 4 to 11: games won against position j at field 3 + j
    RrCountBack = 4,
    RrGamesTotal = 12,
    RrPlayerState = 13,
    RrSheetUsed = 14,
    RrSheetEntries = 15,
    RrSheetKind = 16,
    RrCourtNow = 17,
    RrCourtNext = 18,
    RrPartnerState = 19,
    RrOpponentNext = 20,
    RrOpponentNow = 21,
    RrSheetToPlay = 22,
    RrEventToPlay = 23,
    // 1 once the entry has forfeited its remaining matches; empty while it
    // plays on (as a new file and a cleared draw have it). A field the layout
    // leaves unused on round-robin rows.
    RrForfeited = 24,
    RrSheetGameSet = 26,

    // offsets inside a knock-out round group
    KoEntryName = 0,
    KoPlayerNumber = 1,
    KoPartnerName = 2,
    KoPartnerNumber = 3,
    KoEntryState = 4,
    KoMatchScore = 5,

    KoChampionName = 65,
    KoChampionNumber = 66,
    KoChampionPartnerName = 67,
    KoChampionPartnerNumber = 68,
    KoFinalScore = 69,

    KoEntries = 70,
    KoDrawMade = 71,
    KoKind = 72,
    KoReserved = 73, // 73 to 76
    KoToPlay = 77,
    KoSheetCode = 78,
    KoSecondRoundCode = 79,
    KoFirstRoundStep = 80,
    KoSecondRoundStep = 81,
    KoFirstRoundEntries = 82,
    KoByes = 83,
    KoGameSet = 84,

    FieldCount = 85
};
} // namespace EV

// PlayerData: one row per player.
namespace PD {
enum : int {
    PlayersSurnameName = 0,
    PlayersChristianName = 1,
    PlayersInitial = 2,
    PlayersAddress1 = 3,
    PlayersAddress2 = 4,
    PlayersTown = 5,
    PlayersPostCode = 6,
    PlayersPhone = 7,
    PlayersEmail = 8,
    PlayersGrade = 9,
    MailingList = 10,
    PlayerNumber = 11,
    PlayerStatus = 12,
    Seed = 13,
    PlayersCountry = 14,
    DateOfBirth = 15,
    ClubBelongsTo = 16,
    PlayersState = 17,
    PlayersSex = 18,
    PairListed = 19,
    Spare20 = 20,
    DoublesPartner = 21,
    MixedPartner = 22,
    Spare23 = 23,
    EnteredEvent1 = 24,
    EnteredEvent2 = 25,
    EnteredEvent3 = 26,
    EnteredEvent4 = 27,
    EnteredEvent5 = 28,
    EnteredEvent6 = 29,
    PartnersSurnameName = 30,
    PartnersChristianName = 31,
    PartnersInitial = 32,
    Spare33 = 33,
    CheckInTime = 34,
    FeesEntries = 35,
    FeesExtras = 36,
    FeesPaid = 37,
    FeesOwing = 38,
    CheckedIn = 39,
    TimeAvailable = 40,
    MatchTime1 = 41,     // slot j at 39 + 2j
    MatchPlayed1 = 42,   // slot j at 40 + 2j
    EventFinished1 = 71, // slot k at 70 + k
    PlayerListed = 77,
    FeesDatePaid = 78,

    FieldCount = 79
};
} // namespace PD

// sch and the saved schedules: the schedule grids, lists and settings.
namespace SC {
enum : int {
    DayAndTime = 0,
    CourtMatch = 1, // court column c is field c (1 to 100)
    RowMark = 101,
    GridCourts = 102,     // record 0
    GridRows = 102,       // record 1
    ManualRows = 102,     // record 2
    ScheduleDays = 102,   // record 8
    ScheduleFinish = 102, // record 9
    ExtraSlots = 102,     // record 10
    CompiledTypes = 103,
    CompiledFigures = 103,
    SchOption = 104,
    SeparateMulti = 104, // record 29
    PrintOption = 106,
    MultiMode = 106,    // record 10
    CourtPlayers = 121, // court column c at c + 120
    DayStart = 222,
    DayFinish = 223,
    TypeSelected = 224,
    PriMarked = 225,
    EventSelected = 226,
    PriNumber = 227,
    NextPriority = 228,
    PriEventNo = 229,
    PriOrder = 230,

    // the lists from record 620
    SelMatch = 0,
    ChoiceText = 23,
    ChoiceExtra = 24,
    ChoiceUsed = 25,
    ChoiceIndex = 27,

    FieldCount = 231
};
} // namespace SC
