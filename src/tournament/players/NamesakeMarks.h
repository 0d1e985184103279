#pragma once

#include <QHash>
#include <QString>
#include <vector>

class Table;

// The namesake marks of the players who stand side by side in one place:
// one draw (its sheets, the calls and match cards made from it), the courts,
// one list. Among them, a player whose surname and given name another of
// them shares is shown with the club in brackets, or the number, as the
// search lists show namesakes (Namesakes). The stored names stay as they
// are; only what is shown carries the mark.
class NamesakeMarks {
public:
    // Marks nobody.
    NamesakeMarks() = default;
    // Among all the players, as the search lists mark them.
    explicit NamesakeMarks(const Table& players);
    // Among the players of these numbers (each counted once; a number no
    // player holds is passed over).
    NamesakeMarks(const Table& players, const std::vector<int>& numbers);

    // The mark of the player with this number: "" for a name nobody else
    // of the place has, and for a number no player of the place holds.
    QString markOf(int number) const;
    // The text with the mark of the player with this number after it; an
    // empty text stays empty.
    QString withMark(const QString& text, int number) const;

private:
    void markAmong(const Table& players, const std::vector<int>& rows);

    QHash<int, QString> marks_;
};
