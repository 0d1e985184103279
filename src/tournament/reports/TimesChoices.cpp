/*
 * Translates the times window's choices between their stored numbers, the values the reports use
 * and the texts they print. The rule functions say where each number is kept and what it may be,
 * and restore applies them before reading. The event tests map an event to one of the three ticks,
 * while controlsFor derives what the window displays without changing what is stored.
 */
#include "tournament/reports/TimesChoices.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace TimesChoices {

// Singles and mixed without doubles give 1 + 4 = 5, and ticksOf(5) gives the same ticks back.
int maskOf(const Ticks& ticks) {
    return (ticks[0] ? 1 : 0) + (ticks[1] ? 2 : 0) + (ticks[2] ? 4 : 0);
}

Ticks ticksOf(int mask) {
    return {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
}

// The trailing comma and space are kept, and no ticks give an empty text.
QString matchTypesText(const Ticks& ticks) {
    QString text;
    if (ticks[0])
        text += QStringLiteral("Singles, ");
    if (ticks[1])
        text += QStringLiteral("Doubles, ");
    if (ticks[2])
        text += QStringLiteral("Mixed, ");
    return text;
}

int typeBox(const Table& entryFees, int event) {
    switch (EventCategories::kindOf(entryFees, event)) {
    case EventCategories::Kind::Singles:
        return 0;
    case EventCategories::Kind::Doubles:
        return 1;
    case EventCategories::Kind::Mixed:
        return 2;
    default:
        return -1;
    }
}

// The box is tested before it becomes an index, because -1 converted to size_t would point far
// outside the three ticks.
bool typeTicked(const Ticks& ticks, const Table& entryFees, int event) {
    const int box = typeBox(entryFees, event);
    return box >= 0 && ticks[static_cast<size_t>(box)];
}

bool ofSex(const Table& players, int row, int sex) {
    switch (sex) {
    case MenOnly:
        return players.holds(row, PD::PlayersSex, 0);
    case WomenOnly:
        return players.holds(row, PD::PlayersSex, 1);
    default:
        return true;
    }
}

QString caption(int report) {
    switch (report) {
    case CourtsNowAndNext:
        return QStringLiteral("Players Playing and Sheduled Next");
    case PlayersMatches:
        return QStringLiteral("Players Matches Played and To Play");
    case PlayersMatchTimes:
        return QStringLiteral("Players Match Times Played");
    case EventMatches:
        return QStringLiteral("Matches Played (P) && To Be Played (TBP)");
    case PlayersFinished:
        return QStringLiteral("Players Finished (F) or Not (N) in Events");
    default:
        return QString();
    }
}

QString title(int report) {
    return caption(report).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Zero lies inside the range, so a stored choice of no match type is kept and not replaced by the
// default of 7.
SetupSettings::Rule matchTypesRule() {
    return {Rows::Settings, EF::TimesMatchTypes, 7, 0, 7, true};
}

SetupSettings::Rule sexRule() {
    return {Rows::Settings, EF::TimesSexFilter, AllPlayers, 0, 2, true};
}

SetupSettings::Rule reportRule() {
    return {Rows::Settings, EF::TimesReport, CourtsNowAndNext, 0, ReportCount - 1, true};
}

ListPrintOptions::Fields printFields() {
    return {{Rows::Settings, EF::TimesShading, 0, 0, 1, true},
            {Rows::Settings, EF::TimesFontSize, 0, 0, 5, true},
            {Rows::Settings, EF::TimesBorders, 0, 0, ListPrintOptions::BorderButtons - 1, true}};
}

// Each value is read only after its rule has been ensured, so the numbers taken here are already
// within range. This can write to entryFees, which is why the table is not const.
Saved restore(Table& entryFees) {
    Saved s;
    const SetupSettings::Rule types = matchTypesRule();
    const SetupSettings::Rule sex = sexRule();
    const SetupSettings::Rule report = reportRule();
    for (const SetupSettings::Rule* rule : {&types, &report})
        SetupSettings::ensure(entryFees, *rule);
    s.types = ticksOf(entryFees.toInt(types.row, types.field));
    s.report = entryFees.toInt(report.row, report.field);
    s.print = ListPrintOptions::ensure(entryFees, printFields());
    SetupSettings::ensure(entryFees, sex);
    s.sex = entryFees.toInt(sex.row, sex.field);
    return s;
}

bool typesLocked(int report) {
    return report == CourtsNowAndNext || report == PlayersMatchTimes || report == PlayersFinished;
}

// The forced ticks exist only in the returned value. The caller's own ticks and sex are untouched,
// so they can reappear when a report that uses them is chosen again.
Controls controlsFor(int report, const Ticks& ticks, int sex) {
    Controls c;
    c.typesEnabled = !typesLocked(report);
    c.ticks = c.typesEnabled ? ticks : Ticks{true, true, true};
    const bool everyone = report == CourtsNowAndNext || report == EventMatches;
    c.markedSex = everyone ? AllPlayers : sex;
    return c;
}

} // namespace TimesChoices
