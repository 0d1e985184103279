#pragma once

#include <QString>

// What a round-robin score refused by its match format is told, word for
// word, for the tests of the rules and of the sheets alike.
namespace RrRefusals {

inline const QString Same = QStringLiteral("You cannot have the same score for each entry.");
inline const QString Higher =
    QStringLiteral("You cannot have a higher score than the set allowed.");
inline const QString OneIsN = QStringLiteral("You must have one score the same as the game set.");
inline const QString SumHigher = QStringLiteral(
    "The 2 scores added together cannot be higher than the number of games allowed in the set.");
inline const QString SumNotN =
    QStringLiteral("The 2 scores added together must be equal to the number of games in the set.");
inline const QString NoNumber = QStringLiteral("You must enter the score as a number of games.");

} // namespace RrRefusals
