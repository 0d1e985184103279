#pragma once

#include <QString>
#include <vector>

class Table;

// Players who share a name in one list. The lists go by player number, so
// namesakes are never mixed up by the program; this tells them apart for
// the user: beside the name, the club, or the number when the club does not
// tell them apart either.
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

// The person of a row of PlayerData.
Person personOf(const Table& players, int row);

// The text with its mark after one blank, or the text alone without one.
QString withMark(const QString& text, const QString& mark);

// Marks the rows of a list: any row type with the members surname, club,
// number and mark, and the given name (or initial) in the member named.
template <class Row> void markRows(std::vector<Row>& rows, QString Row::*given) {
    std::vector<Person> people;
    people.reserve(rows.size());
    for (const Row& r : rows)
        people.push_back({r.surname, r.*given, r.club, r.number});
    const std::vector<QString> found = marks(people);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].mark = found[i];
}

} // namespace Namesakes
