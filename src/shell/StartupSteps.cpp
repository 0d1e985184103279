/*
 * Repairs stored settings in the session's entry-fees table and supplies the lists and the new-day
 * answer the player window's load needs. Repairs write to the table first, and the results are
 * then read back through the session's settings.
 */
#include "shell/StartupSteps.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "shell/App.h"
#include "tournament/setup/EventDefinitions.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"

namespace StartupSteps {

void repairOptionFlags(App& app) {
    Table& ef = app.session.entryFees();
    for (int k = 0; k < Rows::OptionRows; ++k) {
        const int row = Rows::optionRow(k);
        // An empty or unreadable flag is an unticked one.
        if (!Cell::isNumber(ef.value(row, EF::OptionFlag)))
            ef.set(row, EF::OptionFlag, 0);
    }
}

int repairListStyle(App& app) {
    Table& ef = app.session.entryFees();
    const QVariant& v = ef.value(Rows::ListStyleRow, EF::PlayerListStyle);
    const double d = Cell::toNumber(v, -1);
    // A value such as 2.5 fails the whole-number test and 4 the range test, so both become 0,
    // while 3 stays. The range is tested first, so the cast sees only numbers from 0 to 3.
    if (!Cell::isNumber(v) || d < 0 || d > 3 || d != static_cast<int>(d))
        ef.set(Rows::ListStyleRow, EF::PlayerListStyle, 0);
    return app.session.settings().listStyle();
}

QStringList loadClubList(App& app) {
    app.session.entryFees().set(0, EF::ClubListName, StoredCodes::NoListEntry);
    return app.session.settings().clubNames();
}

QStringList gradeList(App& app) {
    return EventDefinitions::gradeList(app.session.entryFees(),
                                       app.session.settings().eventCount());
}

NewDay newDayCheck(App& app, bool withPlayers) {
    if (!withPlayers)
        return NewDay::NoPlayers;
    Table& ef = app.session.entryFees();
    const QString today = Dates::format(app.clock.today());
    // An earlier date returns Ask with the stored date untouched, so asking again the same day
    // gives Ask until something else writes it. A date that does not parse is overwritten like an
    // empty one.
    if (!ef.isEmpty(Rows::Settings, EF::LastUseDate)) {
        const QDate last = Dates::parse(ef.text(Rows::Settings, EF::LastUseDate));
        if (last.isValid() && last < app.clock.today())
            return NewDay::Ask;
    }
    ef.set(Rows::Settings, EF::LastUseDate, today);
    return NewDay::DateWritten;
}

} // namespace StartupSteps
