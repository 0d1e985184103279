/*
 * Shows, for the players of the chosen sex, which events they are entered in and whether they have
 * finished there. The entered event and its finished flag are separate fields tied together by the
 * slot number k, and both are read as raw values so that an empty field can be told from a stored
 * one.
 */
#include "tournament/reports/FinishedReport.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/reports/TimesChoices.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace FinishedReport {

namespace {
constexpr int Slots = Rows::EventSlots;
}

ListContent build(const Table& players, int sex) {
    ListContent list;
    list.format =
        QStringLiteral("+<4.3cm|+<4.2cm|+^1.3cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm");
    list.headings = {QStringLiteral("Surname"), QStringLiteral("Given Name"),
                     QStringLiteral("Initial")};
    for (int k = 1; k <= Slots; ++k)
        list.headings << QStringLiteral("Entry %1\r\nEvt-F/N").arg(k);
    // Made from the whole table, before the filter by sex is applied.
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!TimesChoices::ofSex(players, r, sex))
            continue;
        QStringList row{players.text(r, PD::PlayersSurnameName),
                        namesakes.cellWithMark(players.text(r, PD::PlayersChristianName),
                                               players.toInt(r, PD::PlayerNumber)),
                        players.text(r, PD::PlayersInitial)};
        for (int k = 1; k <= Slots; ++k) {
            const QVariant& event = players.value(r, Rows::enteredEventField(k));
            // A slot that is empty or holds 0 has no event. It still gets a blank cell, which
            // keeps later slots under their headings.
            if (Cell::isEmpty(event) || Cell::same(event, 0)) {
                row << QStringLiteral(" ");
                continue;
            }
            const QVariant& finished = players.value(r, Rows::eventFinishedField(k));
            // Anything stored other than 0 counts as finished: event 3 then reads "3 - F",
            // otherwise "3 - N".
            const bool out = !Cell::isEmpty(finished) && !Cell::same(finished, 0);
            // A number is shown as a whole number; other content is shown as its text.
            const QString number =
                Cell::isNumber(event) ? QString::number(Cell::toInt(event)) : Cell::text(event);
            row << number + (out ? QStringLiteral(" - F") : QStringLiteral(" - N"));
        }
        list.rows.push_back(row);
    }
    return list;
}

} // namespace FinishedReport
