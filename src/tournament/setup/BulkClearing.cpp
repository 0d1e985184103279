/*
 * Clears tournament data with SQL statements run straight on the database, then has the tables in
 * memory catch up through load or reopenPlayers. The column helper turns field numbers into quoted
 * names, update builds one UPDATE from them, and blankBlocks uses it to blank repeating rows of
 * the events table. The two large clearings, of players and of entries, change the players table
 * first, then share the steps for draws, counts, courts and schedules.
 */
#include "tournament/setup/BulkClearing.h"

#include "platform/Database.h"
#include "platform/Table.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/entries/Partners.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"

#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

namespace BulkClearing {

namespace {

using FieldValues = std::vector<std::pair<int, QVariant>>;

QString column(const Table& table, int field) {
    return Database::quoted(table.columns().at(static_cast<size_t>(field)).name);
}

// "UPDATE table SET f = ?, ..." with the values bound, for the rows the
// condition picks (every row when it is empty).
void update(Session& s, const Table& table, const FieldValues& values, const QString& where,
            const QVariantList& whereParams = {}) {
    // The values' parameters come before those of the condition, because each "?" is bound by its
    // position in the statement. values must hold at least one pair, or SET would have nothing
    // after it.
    QStringList sets;
    QVariantList params;
    for (const auto& [field, value] : values) {
        sets << column(table, field) + QStringLiteral(" = ?");
        params << value;
    }
    params << whereParams;
    QString sql = QStringLiteral("UPDATE %1 SET %2")
                      .arg(Database::quoted(table.name()), sets.join(QStringLiteral(", ")));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    s.db.exec(sql, params);
}

// The blank groups of a block of `period` rows written over `blocks` such
// blocks from row 0 at once.
void blankBlocks(Session& s, const std::vector<DrawRecords::BlankRows>& blanks, int period,
                 int blocks) {
    const Table& events = s.events();
    const QString key = Database::quoted(Schema::eventsKey());
    // The key modulo the period is a row's place in its block. With a period of 10, 4 blocks,
    // first 2, last 8 and step 3, the rows 2, 5 and 8 of each block are picked, among keys 0 to
    // 39. arg replaces the "%1" marks only; a "%" followed by a space stays as SQL's remainder
    // operator.
    for (const DrawRecords::BlankRows& b : blanks)
        update(s, events, b.values,
               QStringLiteral("%1 >= 0 AND %1 < ? AND %1 % ? BETWEEN ? AND ? "
                              "AND (%1 % ? - ?) % ? = 0")
                   .arg(key),
               {period * blocks, period, b.first, b.last, period, b.first, b.step});
}

// A player is in no event when none of the six slots holds a number other
// than 0 (an empty slot counts as 0).
QString notInEventCondition(const Table& players) {
    QStringList empty;
    // NULLIF turns empty text into NULL and COALESCE turns NULL into 0, so an unset slot, an empty
    // one and a 0 all pass the one comparison.
    for (int slot = 1; slot <= 6; ++slot)
        empty << QStringLiteral("COALESCE(NULLIF(%1, ''), 0) = 0")
                     .arg(column(players, Rows::enteredEventField(slot)));
    return empty.join(QStringLiteral(" AND "));
}

} // namespace

void blankAllDraws(Session& s) {
    blankBlocks(s, DrawRecords::knockoutBlanks(), KoBracket::Lines, Rows::MaxEvents);
    // A round-robin block is a single sheet, not an event, hence the count of events times sheets.
    blankBlocks(s, DrawRecords::roundRobinSheetBlanks(), Rows::RrSheetRows,
                Rows::MaxEvents * Rows::RrSheets);
    // The statements went past the table in memory, which would go on showing the old draws
    // without this.
    s.events().load();
}

void clearToPlayCounts(Session& s) {
    blankBlocks(s, {DrawRecords::roundRobinToPlayBlanks()}, Rows::RrSheetRows,
                Rows::MaxEvents * Rows::RrSheets);
    s.events().load();
}

void clearSchedules(Session& s) {
    s.noteSchedulesCleared();
    // The saved schedules are removed below, so sch must be the one shown before that, and it is
    // sch that schedule() must return for the clearing.
    const QString current = QStringLiteral("sch");
    if (s.scheduleTable != current)
        s.showSchedule(current);
    Table& sch = s.schedule();
    // Every match; the time-slot labels stay.
    ScheduledMatches::change(sch, [](QVariant& code, QVariant& players) {
        code = QStringLiteral("");
        players = QStringLiteral("");
    });
    // The days and finish a compile stored go with its schedule.
    sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
    // The names are listed once, before the first removal.
    for (const QString& saved : SavedSchedules::list(s.db))
        SavedSchedules::remove(s.db, saved);
}

void emptyCourts(Session& s) {
    const QString empty(QStringLiteral(""));
    FieldValues values{{EF::OnCourtEvent, empty}};
    // Relies on the fields from NextCourtEvent to OnCourtMinutes standing next to each other: a
    // field put between them would be emptied as well.
    for (int f = EF::NextCourtEvent; f <= EF::OnCourtMinutes; ++f)
        values.emplace_back(f, empty);
    update(s, s.entryFees(), values, QString());
    s.entryFees().load();
}

void clearAllPlayers(Session& s) {
    s.db.exec(QStringLiteral("DELETE FROM %1").arg(Database::quoted(s.players().name())));
    blankAllDraws(s);
    clearToPlayCounts(s);
    emptyCourts(s);
    // Reopened only after the DELETE, so that the players in memory match the emptied table.
    s.reopenPlayers();
    clearSchedules(s);
}

void clearAllEntries(Session& s) {
    const Table& players = s.players();
    // Everything to reset on a player is gathered first and written by one UPDATE over all rows.
    // The fee fields are taken as a run from FeesEntries to FeesOwing, so their order matters.
    FieldValues values;
    for (int slot = 1; slot <= 6; ++slot)
        values.emplace_back(Rows::enteredEventField(slot), 0);
    values.emplace_back(PD::PlayerStatus, StoredCodes::FreePlayerStatus);
    for (Partners::Kind kind : {Partners::Kind::Doubles, Partners::Kind::Mixed})
        for (const auto& fv : Partners::noPartnerValues(kind))
            values.push_back(fv);
    for (int f = PD::FeesEntries; f <= PD::FeesOwing; ++f)
        values.emplace_back(f, 0);
    update(s, players, values, QString());
    blankAllDraws(s);
    clearToPlayCounts(s);
    emptyCourts(s);
    s.reopenPlayers();
    clearSchedules(s);
}

// Draws, courts and schedules are not touched here; only the players table is written.
int clearPlayersNotInEvent(Session& s) {
    const Table& players = s.players();
    const QString table = Database::quoted(players.name());
    const QString notInEvent = notInEventCondition(players);
    // The links of the players kept that name a player about to go.
    for (Partners::Kind kind : {Partners::Kind::Doubles, Partners::Kind::Mixed}) {
        const QString partner = column(players, EventCategories::partnerField(kind));
        // Must run before the DELETE, since the inner SELECT finds the players about to go by
        // their own rows. If player 12 has partner 30 and 30 is in no event, 12 loses the link
        // here and 30 is deleted below.
        update(s, players, Partners::noPartnerValues(kind),
               QStringLiteral("%1 <> 0 AND %1 IN (SELECT %2 FROM %3 WHERE %4)")
                   .arg(partner, column(players, PD::PlayerNumber), table, notInEvent));
    }
    // Taken before the DELETE; the second count is read after reopening, and the difference is the
    // number deleted.
    const int before = players.rowCount();
    s.db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, notInEvent));
    s.reopenPlayers();
    return before - s.players().rowCount();
}

} // namespace BulkClearing
