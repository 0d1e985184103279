#include "tournament/courts/CourtNamesakes.h"

#include "platform/Table.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/StoredCodes.h"

namespace {
int slotKey(int court, bool now) {
    return court * 2 + (now ? 1 : 0);
}
} // namespace

CourtNamesakes::CourtNamesakes(const Table& players) {
    // The players on the courts and called to them stand side by side on
    // the board: the namesakes among them are marked.
    std::vector<int> rows;
    std::vector<int> numbers;
    for (int r = 0; r < players.rowCount(); ++r) {
        const StoredCodes::PlayerStatus s =
            StoredCodes::playerStatusOf(players.value(r, PD::PlayerStatus));
        if (s.kind != StoredCodes::PlayerStatus::Next &&
            s.kind != StoredCodes::PlayerStatus::Playing)
            continue;
        rows.push_back(r);
        numbers.push_back(players.toInt(r, PD::PlayerNumber));
    }
    marks_ = NamesakeMarks(players, numbers);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        if (marks_.markOf(numbers[i]).isEmpty())
            continue;
        const StoredCodes::PlayerStatus s =
            StoredCodes::playerStatusOf(players.value(r, PD::PlayerStatus));
        called_[slotKey(s.court, s.kind == StoredCodes::PlayerStatus::Playing)].push_back(
            {DrawRecords::entryName(players.text(r, PD::PlayersChristianName),
                                    players.text(r, PD::PlayersInitial),
                                    players.text(r, PD::PlayersSurnameName)),
             numbers[i]});
    }
}

QString CourtNamesakes::shown(const QString& name, int court, bool now) const {
    const auto it = called_.constFind(slotKey(court, now));
    if (it == called_.cend() || name.isEmpty())
        return name;
    for (const Called& c : it.value())
        if (c.name == name)
            return marks_.withMark(name, c.number);
    return name;
}
