#pragma once

#include "tournament/store/StoredCodes.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

// What a box of a draw shows about its players or its match, by colour: the
// five status colours shared by the draws and the all-events board, and the
// normal colours of a box that shows no status.
enum class DrawStatus { Normal, Next, Playing, Unavailable, Played, Available };

namespace StatusColours {

// Stored colour values (0x00BBGGRR; NormalBack is the window background).
constexpr qint64 Next = 0x00FFFF;
constexpr qint64 Playing = 0xFFC0FF;
constexpr qint64 Unavailable = 0x7580FF;
constexpr qint64 Played = 0x828282;
constexpr qint64 Available = 0xC0FFC0;
constexpr qint64 NormalBack = 0x80000005;
constexpr qint64 NormalFore = 0x000000;
// The boxes of a knock-out match while it is being called to a court.
constexpr qint64 Selected = 0x80C0FF;

qint64 backColour(DrawStatus s);
// A played box shows its text in the window background colour; every other
// box in black.
qint64 foreColour(DrawStatus s);
// "Sheduled Next", "Playing", "Unavailable", "Played", "Available"; "" for Normal.
QString name(DrawStatus s);

} // namespace StatusColours

// A player's state as the stored status code tells it.
using PlayerState = StoredCodes::PlayerStatus;
inline PlayerState playerStateOf(const QVariant& status) {
    return StoredCodes::playerStatusOf(status);
}
