#pragma once

#include <functional>

class Session;

// Figures of the match card and the idle players' list: the card's page
// document for a call in the 64-line draw (match_card_ko64), and the list's
// page document for the player finder's rows with every category ticked
// (idle_players_preview). Returns 0, or 1 when a document came out wrong.
int benchMatchCards(Session& session, int fullDrawEvent,
                    double (*medianMs)(int runs, const std::function<void()>& body),
                    void (*report)(const char* name, double ms));
