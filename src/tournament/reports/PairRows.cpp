/*
 * Settles which member of a pair prints the pair's row, and builds the name cells of that row. Two
 * kinds of index meet here: an entry's own row and its partner's row point into the players table,
 * while carriers answers by position in the entry list it was given. The same leading sex has to
 * go to carriers and nameCells, or the member who carries the row may not be the one printed
 * first.
 */
#include "tournament/reports/PairRows.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <unordered_map>

namespace PairRows {

QStringList memberTexts(const Table& players, int row, const NamesakeMarks& namesakes,
                        const QString* grade) {
    QStringList texts{players.text(row, PD::PlayersSurnameName),
                      namesakes.cellWithMark(players.text(row, PD::PlayersChristianName),
                                             players.toInt(row, PD::PlayerNumber)),
                      players.text(row, PD::PlayersInitial)};
    if (grade)
        texts << *grade << players.text(row, PD::ClubBelongsTo);
    return texts;
}

QStringList missingTexts(int columns) {
    QStringList texts{ListContent::MissingSurname};
    while (texts.size() < columns)
        texts << QString();
    return texts;
}

QStringList nameCells(const Table& players, const Entry& entry, int leadingSex,
                      const NamesakeMarks& namesakes, const QString* grade) {
    const QStringList own = memberTexts(players, entry.row, namesakes, grade);
    // Both lists must be equally long, because the loop below reads the partner's texts by the
    // player's own columns: three without a grade, five with one. A partner row below zero means
    // there is nobody to look up.
    const QStringList partner = entry.partner.row >= 0
                                    ? memberTexts(players, entry.partner.row, namesakes, grade)
                                    : missingTexts(static_cast<int>(own.size()));
    // The player moves to the second line only when their sex field holds the other value. With
    // leadingSex 0 that is 1; a field holding neither value leaves the player first.
    const bool partnerFirst =
        leadingSex >= 0 && players.holds(entry.row, PD::PlayersSex, 1 - leadingSex);
    QStringList cells;
    for (int c = 0; c < own.size(); ++c)
        cells << (partnerFirst ? ListContent::pair(partner[c], own[c])
                               : ListContent::pair(own[c], partner[c]));
    return cells;
}

int leadingSexOf(SortOn order) {
    return order == SortOn::Player ? 0 : 1;
}

std::vector<bool> carriers(const Table& players, const std::vector<Entry>& entries, SortOn order,
                           int leadingSex) {
    std::unordered_map<int, size_t> entryOfRow;
    for (size_t i = 0; i < entries.size(); ++i)
        entryOfRow.emplace(entries[i].row, i);
    std::vector<bool> carries(entries.size(), true);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.partner.link != Partners::Link::Mutual)
            continue;
        const auto other = entryOfRow.find(e.partner.row);
        // A partner outside this event's entries cannot carry the row, so the player keeps it; so
        // does a player who names themselves.
        if (other == entryOfRow.end() || other->second == i)
            continue;
        const size_t j = other->second;
        // The test gives opposite answers for the two members, so one row remains. With members at
        // 2 and 5, SortOn::Player drops 5 (2 < 5) and keeps 2; SortOn::Partner drops 2 and keeps
        // 5.
        bool partnerCarries = order == SortOn::Player ? j < i : j > i;
        if (leadingSex >= 0) {
            const bool ownLeads = players.holds(e.row, PD::PlayersSex, leadingSex);
            const bool partnerLeads = players.holds(entries[j].row, PD::PlayersSex, leadingSex);
            // Sex decides only when exactly one of the two has the leading sex; otherwise the
            // choice by position stands.
            if (ownLeads != partnerLeads)
                partnerCarries = partnerLeads;
        }
        if (partnerCarries)
            carries[i] = false;
    }
    return carries;
}

} // namespace PairRows
