#pragma once

#include <QString>
#include <array>

// The program-wide values that every window shares: copies of settings, the
// loading flags, the shared colours (stored colour values, 0x00BBGGRR) and the
// player finder's names.
struct Globals {
    // Colours set by the frame at start-up and by the player window's load.
    qint64 NavCurrentColour = 0x00C0FFFF;
    qint64 NoEventColour = 0x00F2FFFF;
    qint64 PanelBackColour = 0x00FDFEF1;
    qint64 ButtonOnColour = 0x000000FF;
    qint64 ButtonOffColour = 0x0000FF00;
    qint64 EvNameHiColour = 0x00C0C0FF;

    // -1 while windows are filled by code; the change handlers that consult
    // them return at once.
    int Loading = 0;
    int PlayerLoading = 0;

    // Copies of settings of EntryFees.
    QString LogoFile;
    int CourtCount = 0;
    int ListStyle = 0;
    int NumEvents = 0;
    std::array<int, 20> Allowances{}; // -1 ticked, 0 not
    int HelpInBrowser = 0;
    std::array<QString, 41> ClubNames;
    std::array<int, 40> EventIsKo{}; // element e - 1: -1 knock-out, 0 round robin
    int OsClass = 0;

    // Matches still to play, element e - 1 for event e.
    std::array<int, 61> MatchesToPlay{};

    int VsfgRefresh = 0;
    int AllEventsOff = -1;

    // The shown player and the player last picked in a search list. The
    // number picks the player; the names are kept for callers that only know
    // them.
    int CurPlayerPos = 0;
    int CurPlayerNumber = 0;
    QString FindSurname;
    QString FindGivenName;
    int FindPlayerNumber = 0;
    int ShiftDown = 0;

    // The player window's shown player when it was last left by its
    // navigation bar (-1 with no players). The other tables have no cursor
    // to keep: every procedure addresses their rows itself.
    int PosPlayers = -1;
};
