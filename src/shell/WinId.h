#pragma once

// The main windows, numbered as the navigation bar's buttons that open them.
enum class WinId {
    Player = 0,
    Report = 1,
    Draws = 2,
    Times = 3,
    Courts = 4,
    Setup = 5,
    PreShed = 6
};
constexpr int WinCount = 7;
