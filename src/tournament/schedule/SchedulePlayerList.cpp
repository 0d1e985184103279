#include "tournament/schedule/SchedulePlayerList.h"

#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/KnockoutOrder.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace SchedulePlayerList {

using MatchCodes::MatchCode;
using SchedulePrint::Request;

namespace {
constexpr int TimeColumns = 7;   // the match times of a player's row
constexpr int PlayerColumns = 4; // the players of a time slot's row
constexpr qreal RowHeight = 0.4;
const QString kHidden = QStringLiteral("   ");

// A match of the printed grid: its time slot (grid row), its court, its
// code and whether it was played.
struct Placed {
    int row = 0;
    int court = 0;
    std::optional<MatchCode> code;
    bool played = false;
};

// The printed grid read once: its slot labels, its matches in slot and
// court order, each player's matches and the first place of each
// knock-out match.
struct Grid {
    std::vector<QString> labels; // by grid row
    std::vector<Placed> matches;
    std::unordered_map<int, std::vector<int>> byPlayer;
    std::unordered_map<int, int> knockout; // by knockoutKey
};

int knockoutKey(const MatchCode& c) {
    return (c.event * 10 + c.round) * 100 + c.match;
}

Grid readGrid(const Table& sch, const Request& r) {
    Grid g;
    g.labels.resize(static_cast<size_t>(std::max(r.rows, 1)));
    for (int row = 0; row < r.rows; ++row) {
        const int record = r.offset + row;
        if (record >= sch.rowCount())
            break;
        g.labels[static_cast<size_t>(row)] = sch.text(record, SC::DayAndTime);
        if (row == 0)
            continue;
        for (int court = 1; court <= r.courts; ++court) {
            const QString playersText = sch.text(record, Rows::schPlayersField(court));
            const QString codeText = sch.text(record, Rows::schCourtField(court));
            if (playersText.isEmpty() && codeText.isEmpty())
                continue;
            Placed p{row, court, MatchCodes::parse(codeText), false};
            p.played = p.code && p.code->played;
            const int index = static_cast<int>(g.matches.size());
            g.matches.push_back(p);
            if (p.code && p.code->kind == MatchCode::Knockout)
                g.knockout.try_emplace(knockoutKey(*p.code), index);
            if (playersText.isEmpty())
                continue;
            const auto players = MatchCodes::parsePlayers(playersText);
            if (!players)
                continue;
            // A player met twice in one match is listed with it once.
            int seen[4] = {0, 0, 0, 0};
            int count = 0;
            for (int n : {players->one.player, players->one.partner, players->two.player,
                          players->two.partner}) {
                if (n <= 0 || std::find(seen, seen + count, n) != seen + count)
                    continue;
                seen[count++] = n;
                g.byPlayer[n].push_back(index);
            }
        }
    }
    return g;
}

// The name as a kind writes it: "Surname  Given" for all players, "Given
// Surname" for one, the initial standing in for an empty given name; the
// namesake mark after it.
QString nameOf(const Table& players, int row, bool onePlayer, const NamesakeMarks& namesakes) {
    const QString surname = players.text(row, PD::PlayersSurnameName);
    QString given = players.text(row, PD::PlayersChristianName);
    if (given.isEmpty())
        given = players.text(row, PD::PlayersInitial);
    return namesakes.withMark(onePlayer ? given + QStringLiteral("  ") + surname
                                        : surname + QStringLiteral("  ") + given,
                              players.toInt(row, PD::PlayerNumber));
}

// Whether the player is out of the match's event: the finished flag of his
// entry slot that holds it (a knock-out lost, a round robin played out).
bool finishedIn(const Table& players, int row, const Placed& match) {
    if (!match.code || match.code->event <= 0)
        return false;
    const int slot = EntryOrder::slotHolding(players, row, match.code->event);
    return slot > 0 && players.toInt(row, Rows::eventFinishedField(slot)) == 1;
}

struct Listed {
    int row = 0; // in the players' table
    int number = 0;
};

std::vector<Listed> listPlayers(const Table& players, const Grid& g, const Request& r) {
    std::vector<Listed> out;
    auto add = [&](int row) {
        const int number = players.toInt(row, PD::PlayerNumber);
        const auto found = g.byPlayer.find(number);
        if (number <= 0 || found == g.byPlayer.end())
            return;
        out.push_back({row, number});
    };
    if (r.kind == SchedulePrint::OnePlayer) {
        // The chosen player, by his number.
        const PlayerIndex index(players);
        const int row = index.rowOf(r.player);
        if (row >= 0)
            add(row);
        return out;
    }
    std::unordered_set<int> listed;
    for (int row = 0; row < players.rowCount(); ++row)
        if (listed.insert(players.toInt(row, PD::PlayerNumber)).second)
            add(row);
    return out;
}

// The table and how its rows grow with the lines of their cells: a row
// given a line is grown to its tallest cell once all its lines are in.
class Sheet {
public:
    Sheet(PageTable& table) : table_(table), growing_(static_cast<size_t>(table.rowCount()) + 1) {}
    // Adds a line to a cell.
    void addLine(int row, int column, const QString& line) {
        table_.appendLine(row, column, line);
        if (row >= 1 && row <= table_.rowCount())
            growing_[static_cast<size_t>(row)] = true;
    }
    // Gives each row that took a line the height of its tallest cell.
    void growRows() {
        for (int row = 1; row <= table_.rowCount(); ++row) {
            if (!growing_[static_cast<size_t>(row)])
                continue;
            qreal h = RowHeight;
            for (int c = 1; c <= table_.columnCount(); ++c)
                h = std::max(h, PageFlow::textHeight(table_.text(row, c), table_.font()) + 0.1);
            table_.setRowHeight(row, h);
        }
    }

private:
    PageTable& table_;
    std::vector<bool> growing_;
};

QString mark(bool played) {
    return played ? MatchCodes::PlayedMark : QString();
}

} // namespace

std::vector<MatchCode> laterRounds(const MatchCode& match) {
    std::vector<MatchCode> out;
    for (auto next = KnockoutOrder::nextMatch(match); next; next = KnockoutOrder::nextMatch(*next))
        out.push_back(*next);
    return out;
}

PageTable table(const Table& sch, const Table& players, const Request& r) {
    const SchedulePrintOptions::Options& o = r.options;
    const bool onTime = o.sort == 1;
    const bool onePlayer = r.kind == SchedulePrint::OnePlayer;
    const Grid g = readGrid(sch, r);
    const std::vector<Listed> listed = listPlayers(players, g, r);
    const NamesakeMarks namesakes(players);
    const int rows = onTime ? std::max(r.rows, 0) : static_cast<int>(listed.size()) + 1;
    const int columns = onTime ? 1 + PlayerColumns : 1 + TimeColumns;

    std::vector<PageTable::Column> cols{{onTime ? 3.5 : 3.9, Qt::AlignLeft}};
    for (int c = 1; c < columns; ++c)
        cols.push_back({onTime ? 3.5 : 2.1, Qt::AlignHCenter});
    PageTable table(std::move(cols), ReportPage::font(7));
    table.border = r.border;
    table.setRowCount(rows);
    for (int row = 1; row <= rows; ++row)
        table.setRowHeight(row, RowHeight);
    if (o.shading)
        table.shadeAlternateRows(SchedulePrint::Shading);
    Sheet sheet(table);
    if (onTime) {
        for (int row = 1; row <= rows; ++row) {
            const QString label = g.labels[static_cast<size_t>(row - 1)];
            table.setText(row, 1, row == 1 ? label : SchedulePrint::slotText(label, o.dayText));
        }
        for (int c = 2; c <= columns; ++c)
            table.setText(1, c, QStringLiteral("Player's Required"));
    } else {
        table.setText(1, 1, QStringLiteral("Players Name"));
        for (int c = 2; c <= columns; ++c)
            table.setText(1, c, QStringLiteral("Match Time"));
    }

    // The time-sorted table's rows run their entries on from player to
    // player across columns 2 to 5.
    std::vector<int> nextColumn(static_cast<size_t>(rows) + 1, 2);
    auto addToSlot = [&](int row, const QString& entry) {
        int& column = nextColumn[static_cast<size_t>(row)];
        sheet.addLine(row, column, entry);
        column = column == 1 + PlayerColumns ? 2 : column + 1;
    };

    for (size_t p = 0; p < listed.size(); ++p) {
        const Listed& who = listed[p];
        const QString name = nameOf(players, who.row, onePlayer, namesakes);
        const int playerRow = static_cast<int>(p) + 2;
        if (!onTime)
            table.setText(playerRow, 1, name);
        // The player's row: the first empty time column, then the last one
        // line by line.
        auto place = [&](const QString& entry) {
            for (int c = 2; c <= columns; ++c)
                if (table.text(playerRow, c).isEmpty()) {
                    table.setText(playerRow, c, entry);
                    return;
                }
            sheet.addLine(playerRow, columns, entry);
        };
        // Time-sorted: the merged of his own matches (with the played mark of
        // the lowest court, hidden as its match is) and those he may play in
        // (with theirs).
        struct Own {
            int row;
            bool played;
            bool blank;
        };
        std::vector<Own> own;
        std::vector<std::pair<int, bool>> later; // grid row, played
        for (int index : g.byPlayer.at(who.number)) {
            const Placed& m = g.matches[static_cast<size_t>(index)];
            // A match of an event he is out of is hidden when asked; those
            // of his other events show. A knock-out he is out of has no
            // later round for him.
            const bool finished = finishedIn(players, who.row, m);
            const bool blank = o.hideFinished && finished;
            if (onTime) {
                if (own.empty() || own.back().row != m.row)
                    own.push_back({m.row, m.played, blank});
            } else {
                const bool hidden = blank || (!o.showPlayed && m.played);
                place(hidden ? kHidden
                             : SchedulePrint::dayAndTime(g.labels[static_cast<size_t>(m.row)]) +
                                   mark(m.played));
            }
            if (!o.ifWin || finished || !m.code || m.code->kind != MatchCode::Knockout)
                continue;
            for (const MatchCode& next : laterRounds(*m.code)) {
                const auto found = g.knockout.find(knockoutKey(next));
                if (found == g.knockout.end())
                    continue;
                const Placed& n = g.matches[static_cast<size_t>(found->second)];
                if (onTime) {
                    later.push_back({n.row, n.played});
                } else {
                    place(
                        !o.showPlayed && n.played
                            ? kHidden
                            : QLatin1Char('(') +
                                  SchedulePrint::dayAndTime(g.labels[static_cast<size_t>(n.row)]) +
                                  QLatin1Char(')') + mark(n.played));
                }
            }
        }
        if (!onTime)
            continue;
        // The merged in order; in each, his own entry before the bracketed.
        // Two later matches in one slot give one entry, played when either
        // was.
        std::sort(later.begin(), later.end());
        std::vector<std::pair<int, bool>> merged;
        for (const auto& l : later) {
            if (!merged.empty() && merged.back().first == l.first)
                merged.back().second = merged.back().second || l.second;
            else
                merged.push_back(l);
        }
        later = std::move(merged);
        auto entry = [&](const QString& text, bool played, bool blank) {
            if (blank || (!o.showPlayed && played))
                return kHidden;
            return text + (o.showPlayed ? mark(played) : QString());
        };
        size_t a = 0, b = 0;
        while (a < own.size() || b < later.size()) {
            const int row = std::min(a < own.size() ? own[a].row : INT_MAX,
                                     b < later.size() ? later[b].first : INT_MAX);
            if (row + 1 > rows)
                break;
            if (a < own.size() && own[a].row == row) {
                addToSlot(row + 1, entry(name, own[a].played, own[a].blank));
                ++a;
            }
            if (b < later.size() && later[b].first == row) {
                addToSlot(row + 1, entry(QLatin1Char('(') + name + QLatin1Char(')'),
                                         later[b].second, false));
                ++b;
            }
        }
    }
    sheet.growRows();
    return table;
}

void print(PageFlow& flow, const Table& sch, const Table& players, const Request& r) {
    flow.table(table(sch, players, r));
}

} // namespace SchedulePlayerList
