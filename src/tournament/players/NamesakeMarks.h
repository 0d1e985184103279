#pragma once

#include <QHash>
#include <QString>

class Table;

// The one rule of namesakes: a player whose name (surname and given name)
// another player of the tournament shares carries a mark wherever the name
// is shown or printed, whoever else stands beside it: the club in brackets,
// "(Riverside)", or the number, "(No. 12)", where the club does not tell
// the namesakes apart (Namesakes). The marks are worked out from the
// players table, again only once a name, club or number has been written
// or the players read again since they were last worked out; the stored
// names stay as they are.
class NamesakeMarks {
public:
    // Marks nobody.
    NamesakeMarks() = default;
    // The namesakes among every player of the tournament.
    explicit NamesakeMarks(const Table& players);

    // The mark of the player with this number: "" for a name nobody else
    // has, and for a number no player holds.
    QString markOf(int number) const;
    // The text with the mark of the player with this number after it; an
    // empty text stays empty.
    QString withMark(const QString& text, int number) const;
    // A list's name cell: the text with the mark after it, or the mark alone
    // where the cell is empty.
    QString cellWithMark(const QString& text, int number) const;

private:
    QHash<int, QString> marks_;
};
