#pragma once

#include "tournament/players/NamesakeMarks.h"

#include <QHash>
#include <QString>
#include <array>

class Table;

// The names of the matches on the courts as the courts board, the day's
// record, the times window's report and the clearing panel show them: each
// with the namesake mark (NamesakeMarks) of the player in its place. A
// court's row keeps only the names of its match's sides; the players in the
// places are given by number (CalledPlayers finds them from the calls).
class CourtNamesakes {
public:
    // The players of a court's match, by place in the order of the court
    // row's fields: the first side, its partner, the second side, its
    // partner; 0 where no player is known.
    using Places = std::array<int, 4>;

    // Marks nothing.
    CourtNamesakes() = default;
    // The marks, and the players of each court's match now and next, by
    // key(court, now).
    CourtNamesakes(NamesakeMarks marks, QHash<int, Places> places);

    static int key(int court, bool now) { return court * 2 + (now ? 1 : 0); }

    // The name held in a field of a court's row (OnCourtLine1 to
    // OnCourtPartner2, NextCourtLine1 to NextCourtPartner2), with the mark of
    // the player in that place; as held where no player is known, and for
    // any other field.
    QString shown(const Table& entryFees, int row, int field) const;
    // The name in a place (0 to 3) of the court's match now or next.
    QString shown(const QString& name, int court, bool now, int place) const;

private:
    NamesakeMarks marks_;
    QHash<int, Places> places_;
};
