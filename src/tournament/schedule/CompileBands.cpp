#include "tournament/schedule/CompileBands.h"

#include "tournament/store/Rows.h"

#include <algorithm>

namespace CompileBands {

namespace {

constexpr int NoSheets = 99999999;

// The sheet code naming sheet s alone (99399999 for sheet 3).
int onlySheet(int sheet) {
    int code = 0;
    for (int k = 1; k <= Rows::RrSheets; ++k)
        code = code * 10 + (k == sheet ? sheet : 9);
    return code;
}

// The sheet code without sheet s.
int withoutSheet(int code, int sheet) {
    QString digits = QString::number(code);
    if (sheet >= 1 && sheet <= digits.size())
        digits[sheet - 1] = QLatin1Char('9');
    return digits.toInt();
}

} // namespace

void clearRow(std::array<int, SchedulingList::ListColumns>& row) {
    row.fill(0);
    row[SchedulingList::SheetsColumn] = NoSheets;
}

SchedulingList::List emptyList() {
    SchedulingList::List list{};
    for (auto& row : list)
        clearRow(row);
    return list;
}

Plan plan(std::vector<MultiEventPlayers::Row>& rows, int maxOrder,
          const SchedulingList::List& list) {
    using namespace SchedulingList;
    Plan out;
    out.rest = list;
    for (int n = 1; n <= maxOrder; ++n) {
        // The band's passes with the list rows of their events.
        std::vector<std::pair<int, List>> passes;
        for (auto& row : rows)
            for (QString& cell : row.codes) {
                if (cell.isEmpty() || MultiEventPlayers::orderOf(cell) != n)
                    continue;
                const QString code = cell;
                for (auto& other : rows)
                    for (QString& c : other.codes)
                        if (c == code)
                            c.clear();
                const int event = MultiEventPlayers::eventOf(code);
                int found = -1;
                for (int i = 0; i < SchedulingList::Rows && found < 0; ++i)
                    if (out.rest[static_cast<size_t>(i)][EventColumn] == event)
                        found = i;
                if (found < 0)
                    continue;
                auto& restRow = out.rest[static_cast<size_t>(found)];
                List pass = emptyList();
                auto& passRow = pass[static_cast<size_t>(found)];
                if (MultiEventPlayers::isKnockout(code)) {
                    passRow = restRow;
                    restRow.fill(0);
                } else {
                    const int sheet = MultiEventPlayers::sheetOf(code);
                    for (int k = 0; k < SheetsColumn; ++k)
                        passRow[static_cast<size_t>(k)] = restRow[static_cast<size_t>(k)];
                    passRow[SheetsColumn] = onlySheet(sheet);
                    restRow[SheetsColumn] = withoutSheet(restRow[SheetsColumn], sheet);
                    if (restRow[SheetsColumn] == NoSheets)
                        restRow[EventColumn] = 0;
                }
                passes.emplace_back(found, std::move(pass));
            }
        // The passes of a band start from one slot and the earlier takes
        // the earlier cells: they go in the order of the list, so that the
        // events given a priority lead the band. The sheets of one event
        // keep the order in which the players list them.
        std::stable_sort(passes.begin(), passes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        Band band;
        for (auto& pass : passes)
            band.passes.push_back(std::move(pass.second));
        out.bands.push_back(std::move(band));
    }
    return out;
}

} // namespace CompileBands
