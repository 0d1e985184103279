#include "tournament/players/NamesakeMarks.h"

#include "platform/Table.h"
#include "tournament/players/Namesakes.h"

#include <algorithm>
#include <vector>

namespace {
// The marks last worked out, and the state of the fields they were worked
// out from: every window drawn and every printout made while no name, club
// or number changes takes them as they stand (a copy of the hash shares
// its data).
struct LastMarks {
    quint64 stamp = 0;
    QHash<int, QString> marks;
};
LastMarks& lastMarks() {
    static LastMarks last;
    return last;
}
} // namespace

NamesakeMarks::NamesakeMarks(const Table& players) {
    const quint64 stamp = players.changeStamp(Namesakes::PersonFields);
    LastMarks& last = lastMarks();
    if (last.stamp == stamp) {
        marks_ = last.marks;
        return;
    }
    // Who may share a name is found among every player by a number worked
    // out of the name; only they are named in full and marked. The players
    // are not read in for it (the start-up reads the first players alone).
    std::vector<std::pair<quint64, qint64>> hashes;
    if (players.isLoaded())
        hashes.reserve(static_cast<size_t>(players.rowCount()));
    players.visitRows(Namesakes::PersonFields, [&](const Table::RowCells& cells) {
        hashes.emplace_back(Namesakes::nameHash(cells), cells.key());
    });
    std::sort(hashes.begin(), hashes.end());
    std::vector<qint64> mayShare;
    for (size_t i = 0; i < hashes.size(); ++i)
        if ((i > 0 && hashes[i - 1].first == hashes[i].first) ||
            (i + 1 < hashes.size() && hashes[i + 1].first == hashes[i].first))
            mayShare.push_back(hashes[i].second);
    std::vector<Namesakes::Person> people;
    players.visitRows(mayShare, Namesakes::PersonFields, [&](const Table::RowCells& cells) {
        people.push_back(Namesakes::personOf(cells));
    });
    const std::vector<QString> marks = Namesakes::marks(people);
    for (size_t i = 0; i < people.size(); ++i)
        if (!marks[i].isEmpty() && people[i].number > 0)
            marks_.insert(people[i].number, marks[i]);
    last = {stamp, marks_};
}

QString NamesakeMarks::markOf(int number) const {
    return marks_.value(number);
}

QString NamesakeMarks::withMark(const QString& text, int number) const {
    // An empty place of a draw or a court stays empty.
    if (text.isEmpty())
        return text;
    return Namesakes::withMark(text, markOf(number));
}

QString NamesakeMarks::cellWithMark(const QString& text, int number) const {
    return text.isEmpty() ? markOf(number) : Namesakes::withMark(text, markOf(number));
}
