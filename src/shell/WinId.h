#pragma once

// The main windows, numbered as the navigation bar's buttons that open them,
// then the windows no bar button opens (the all-events board, opened from
// the draws window).
enum class WinId {
    Player = 0,
    Report = 1,
    Draws = 2,
    Times = 3,
    Courts = 4,
    Setup = 5,
    PreShed = 6,
    Board = 7
};
constexpr int WinCount = 8;
