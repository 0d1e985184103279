#pragma once

#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <QString>
#include <array>
#include <vector>

// Players who share a name. The lists go by player number, so namesakes are
// never mixed up by the program; this tells them apart for the user: beside
// the name, the club, or the number when the club does not tell them apart
// either. NamesakeMarks applies it to the players of the tournament.
namespace Namesakes {

// One listed player as the lists name them.
struct Person {
    QString surname;
    QString given; // the given name, or the initial when there is none
    QString club;  // as stored; empty or "--------" is no club
    int number = 0;
};

// The mark of each person of the list, in list order: "" for a name nobody
// else in the list has; for a shared name (surname and given name alike,
// whatever their case) the club in brackets, "(Riverside)", when no other
// namesake of the list has that club; else the number, "(No. 12)".
std::vector<QString> marks(const std::vector<Person>& list);

// The fields of PlayerData a person is made of, in this order.
inline constexpr std::array<int, 5> PersonFields = {PD::PlayersSurnameName,
                                                    PD::PlayersChristianName, PD::PlayersInitial,
                                                    PD::ClubBelongsTo, PD::PlayerNumber};
// The person of a row of PlayerData, from its cells of PersonFields.
Person personOf(const Table::RowCells& cells);
// A number that two people share whenever marks() takes them as namesakes
// (and, seldom, when it does not), worked out from a row's cells of
// PersonFields without making the texts: who may share a name is found by
// it among many, then told by marks().
quint64 nameHash(const Table::RowCells& cells);

// The text with its mark after one blank, or the text alone without one.
QString withMark(const QString& text, const QString& mark);

} // namespace Namesakes
