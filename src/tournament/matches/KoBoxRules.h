#pragma once

#include "tournament/draws/StatusColours.h"

#include <QString>

// What a press on a box of a knock-out sheet asks for, decided from what the
// boxes show (their texts and the states their players are in), never from
// the colours painted on the screen.
namespace KoBoxRules {

// A box as the rules read it: its text (an entry's names, a court mark, or
// "" for an empty box, or a box the sheet does not have) and the state it
// shows.
struct BoxState {
    QString text;
    DrawStatus status = DrawStatus::Normal;
};

enum class Button { Left, Right, Middle };

enum class Press {
    Nothing,
    Result,         // the result of the match that feeds the box
    Deletion,       // the menu that takes back the call the box's court mark shows
    Call,           // the menu that calls the box's match to a court
    RoundRobinMenu, // the menu of a box left on screen after its event became a round robin
};

// The branch a press takes: on a knock-out event the left button asks for
// the result, another button for the deletion of a call on a box with a
// court mark and for a call on any other box; on a round-robin event only
// the right button raises the menu.
Press pressed(Button button, bool knockoutEvent, const BoxState& box);

// The box the menu keys (the menu key, Shift+F10) act on, for the box that
// has the keyboard: a box that holds an entry stands for the match that
// entry plays in, whose winner goes into the next round's box (the box a
// right press calls the match from); any other box stands for itself.
int menuKeysBox(int index, const BoxState& box);

// What a left press on a winner's box does: nothing, ask whether to go on
// with a match that was not on a court, or open the result panel.
enum class Opening { Refused, AskNotPlaying, Open };
// The court state of the match whose result is entered.
enum class MatchState { NotOnCourt, Playing, CalledNext };
struct ResultOpening {
    Opening opening = Opening::Refused;
    MatchState state = MatchState::NotOnCourt;
};
// `sheetCode` is the code of the sheet's first round; `first` and `second`
// are the match's two entry boxes. A box showing an available, called-next
// or unavailable state is refused; so is a box of the sheet's first round; a
// match playing now opens at once; a box whose winner already plays its
// next match is refused, and so is a match whose two entries are not both
// there and decided.
ResultOpening resultOpening(int sheetCode, int index, const BoxState& winner, const BoxState& first,
                            const BoxState& second);

// Whether the match that feeds a box can be called to a court: the box is
// not of the sheet's first round and is empty, and both entries are there
// and available.
bool callable(int sheetCode, int index, const BoxState& winner, const BoxState& first,
              const BoxState& second);

} // namespace KoBoxRules
