/*
 * Times the composing of a match card and of a list of idle players, and checks the shape of each
 * document before going on. The card is made for a call put together here, which is never written
 * to the session. The list's rows are gathered once outside the timing, so its figure covers the
 * composing alone. The first wrong document ends the function with an error line and 1.
 */
#include "MatchCardBench.h"

#include "platform/PageDocument.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/players/Namesakes.h"
#include "tournament/reports/FinderPreview.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Session.h"

#include <QTime>
#include <cstdio>

int benchMatchCards(Session& session, int fullDrawEvent,
                    double (*medianMs)(int runs, const std::function<void()>& body),
                    void (*report)(const char* name, double ms)) {
    // A match of the round of 64 in the bottom half, called to play now.
    const CourtCalls::KoCall call{fullDrawEvent, *KoBracket::matchInto(340), CourtCalls::Slot::Now,
                                  5};
    MatchCard::Printing printing;
    printing.courtItem = CourtCalls::courtItem(5);
    PageDocument card;
    report("match_card_ko64", medianMs(15, [&] {
               card = MatchCard::knockout(session.events(), session.entryFees(), call, printing);
           }));
    // One half of a 64-line sheet has 32 + 16 + 8 + 4 + 2 + 1 = 63 boxes, from its first-round
    // lines to its winner, and they must all stand on a single page.
    if (card.pageCount() != 1 || card.page(0).boxes.size() != 63) {
        std::printf("error: the match card of the 64 draw was not composed\n");
        return 1;
    }

    // The finder's rows with every category ticked, as "Preview All" lists
    // them.
    FinderPreview::Listing listing;
    listing.categories = {true, true, true, true, true};
    // The time passed is a fixed 15:00, so the hour at which the benchmark runs does not enter the
    // call.
    for (const PlayerFinderRules::Row& r : PlayerFinderRules::listedPlayers(
             session.players(), session.entryFees(), listing.categories, QTime(15, 0)))
        listing.rows.push_back({r.surname, Namesakes::withMark(r.given, r.mark),
                                PlayerFinderRules::timeText(r), QString::number(r.number)});
    PageDocument list;
    report("idle_players_preview", medianMs(15, [&] {
               list = FinderPreview::compose(listing, session.players(), session.entryFees(),
                                             session.events());
           }));
    // The rows are tested as well as the pages, because composing an empty listing would give a
    // figure that measures next to nothing.
    if (listing.rows.empty() || list.pageCount() < 1 || !list.find(QStringLiteral("Ev-Sh"))) {
        std::printf("error: the idle players' list was not composed\n");
        return 1;
    }
    std::printf("idle_players_rows: %d\n", static_cast<int>(listing.rows.size()));
    return 0;
}
