#pragma once

#include "tournament/players/NamesakeMarks.h"

#include <QHash>
#include <QString>
#include <vector>

class Table;

// The namesake marks of the names on the courts. The players on the courts
// and called to them stand side by side on the courts board: namesakes
// among them are marked (NamesakeMarks). A court's row keeps the names of
// its matches' players as the draw gave them; the players of each court are
// known by their status codes, and a name on a court is given the mark of
// the player of that court who bears it.
class CourtNamesakes {
public:
    // Marks nothing.
    CourtNamesakes() = default;
    // From the players' status codes.
    explicit CourtNamesakes(const Table& players);

    // The name as it stands on the court's match now (or next), with the
    // mark of the player of that match who bears it; as it stands when no
    // such player is found or the name is nobody else's.
    QString shown(const QString& name, int court, bool now) const;

private:
    struct Called {
        QString name; // as the draws write it
        int number = 0;
    };
    NamesakeMarks marks_;
    // The players of each court's match now or next, by court and slot.
    QHash<int, std::vector<Called>> called_;
};
