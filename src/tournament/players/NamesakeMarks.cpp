#include "tournament/players/NamesakeMarks.h"

#include "platform/Table.h"
#include "tournament/players/Namesakes.h"
#include "tournament/players/PlayerIndex.h"

#include <QSet>

NamesakeMarks::NamesakeMarks(const Table& players) {
    std::vector<int> rows(static_cast<size_t>(players.rowCount()));
    for (int r = 0; r < players.rowCount(); ++r)
        rows[static_cast<size_t>(r)] = r;
    markAmong(players, rows);
}

NamesakeMarks::NamesakeMarks(const Table& players, const std::vector<int>& numbers) {
    const PlayerIndex index(players);
    QSet<int> seen;
    std::vector<int> rows;
    for (int number : numbers) {
        if (number <= 0 || seen.contains(number))
            continue;
        seen.insert(number);
        if (const int row = index.rowOf(number); row >= 0)
            rows.push_back(row);
    }
    markAmong(players, rows);
}

void NamesakeMarks::markAmong(const Table& players, const std::vector<int>& rows) {
    std::vector<Namesakes::Person> people;
    people.reserve(rows.size());
    for (int r : rows)
        people.push_back(Namesakes::personOf(players, r));
    const std::vector<QString> marks = Namesakes::marks(people);
    for (size_t i = 0; i < people.size(); ++i)
        if (!marks[i].isEmpty() && people[i].number > 0)
            marks_.insert(people[i].number, marks[i]);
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
