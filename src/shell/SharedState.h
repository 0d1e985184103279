#pragma once

#include <QString>
#include <set>

// The program-wide values that every window shares: the loading flags, the
// shared colours (stored colour values, 0x00BBGGRR), the player shown and
// picked. The settings, and the matches to play of each event
// (gatherMatchesToPlay), are read from the session, never copied here.
struct SharedState {
    // Colours set by the frame at start-up and by the player window's load.
    qint64 currentWindowColour = 0x00C0FFFF;
    qint64 noEventColour = 0x00F2FFFF;
    qint64 panelColour = 0x00FDFEF1;
    qint64 buttonOnColour = 0x000000FF;
    qint64 buttonOffColour = 0x0000FF00;
    qint64 eventNameHighlightColour = 0x00C0C0FF;

    // True while the player window is filled by code (its load, a refill
    // from another file, a record shown); its change handlers return at once.
    // Only the player window raises it, with a LoadingGuard, which lowers it
    // on every way out; the other windows keep flags of their own.
    // recordLoading covers the showing of one player's record, until the
    // listing of its events that follows it has run.
    bool loading = false;
    bool recordLoading = false;

    bool eventGridRefresh = false;
    bool allEventsBoardOff = true;

    // The shown player and the player last picked in a search list. The
    // number picks the player; the names are kept for callers that only know
    // them.
    int shownPlayerRow = 0;
    int shownPlayerNumber = 0;
    QString pickedSurname;
    QString pickedGivenName;
    int pickedPlayerNumber = 0;
    bool shiftDown = false;

    // The number of the player window's shown player when it was last left
    // by its navigation bar (0 with no players): a number, never a row, so
    // that a re-sort or a deletion in between cannot make it name another
    // player. The other tables have no cursor to keep: every procedure
    // addresses their rows itself.
    int playerNumberOnLeaving = 0;

    // The courts layout files said to be unreadable, each with the time it
    // was last changed: a file is told once, not at every building of the
    // courts window, and told again only once it has been changed.
    std::set<QString> unreadLayoutFilesTold;
};
