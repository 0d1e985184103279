#include "tournament/matches/KoBoxRules.h"

#include "tournament/draws/CourtMark.h"
#include "tournament/store/KoBracket.h"

namespace KoBoxRules {

namespace {
bool onSheetsMatch(int sheetCode, int index) {
    const auto match = KoBracket::matchInto(index);
    return match && KoBracket::roundOnSheet(match->code, sheetCode);
}

// A box that holds an entry: not empty and no court mark.
bool holdsEntry(const BoxState& box) {
    return !box.text.isEmpty() && !box.text.contains(QLatin1String(">>"));
}
} // namespace

Press pressed(Button button, bool knockoutEvent, const BoxState& box) {
    if (!knockoutEvent)
        return button == Button::Right ? Press::RoundRobinMenu : Press::Nothing;
    if (button == Button::Left)
        return Press::Result;
    return CourtMark::isNow(box.text) || CourtMark::isNext(box.text) ? Press::Deletion
                                                                     : Press::Call;
}

int menuKeysBox(int index, const BoxState& box) {
    if (!holdsEntry(box))
        return index;
    return KoBracket::nextBox(index).value_or(index);
}

ResultOpening resultOpening(int sheetCode, int index, const BoxState& winner, const BoxState& first,
                            const BoxState& second) {
    ResultOpening out;
    if (winner.status == DrawStatus::Available || winner.status == DrawStatus::Next ||
        winner.status == DrawStatus::Unavailable)
        return out;
    if (!onSheetsMatch(sheetCode, index))
        return out;
    if (CourtMark::isNow(winner.text)) {
        out.opening = Opening::Open;
        out.state = MatchState::Playing;
        return out;
    }
    if (CourtMark::isNext(winner.text)) {
        out.opening = Opening::AskNotPlaying;
        out.state = MatchState::CalledNext;
        return out;
    }
    // A winner already playing its next match keeps its result: entering
    // another over it would take a player off a court mid-match. Any other
    // result already there (the champion's, say) may be entered again.
    if (!winner.text.isEmpty() && winner.status == DrawStatus::Playing)
        return out;
    if (!holdsEntry(first) || !holdsEntry(second))
        return out;
    out.opening = Opening::AskNotPlaying;
    return out;
}

bool callable(int sheetCode, int index, const BoxState& winner, const BoxState& first,
              const BoxState& second) {
    return onSheetsMatch(sheetCode, index) && winner.text.isEmpty() && holdsEntry(first) &&
           first.status == DrawStatus::Available && holdsEntry(second) &&
           second.status == DrawStatus::Available;
}

} // namespace KoBoxRules
