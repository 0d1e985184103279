#include "shell/StartupSteps.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "shell/App.h"
#include "tournament/setup/EventDefinitions.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

namespace StartupSteps {

void loadSettingsCopies(App& app) {
    const Table& ef = app.session.entryFees();
    app.g.logoFile = ef.text(Rows::Settings, EF::LogoFileName);
    const QVariant& courts = ef.value(Rows::Settings, EF::NumberOfCourts);
    app.g.courtCount = Cell::isNumber(courts) ? Cell::toInt(courts) : 10;
}

void loadOptions(App& app) {
    Table& ef = app.session.entryFees();
    for (int k = 0; k < Rows::OptionRows; ++k) {
        const int row = Rows::optionRow(k);
        // An empty or unreadable flag is an unticked one.
        if (!Cell::isNumber(ef.value(row, EF::OptionFlag)))
            ef.set(row, EF::OptionFlag, 0);
        app.g.allowances[static_cast<size_t>(k)] = !Cell::same(ef.value(row, EF::OptionFlag), 0);
        if (k == 7)
            app.g.helpInBrowser = ef.toInt(row, EF::OptionFlag);
    }
}

int loadListStyle(App& app) {
    Table& ef = app.session.entryFees();
    const QVariant& v = ef.value(Rows::ListStyleRow, EF::PlayerListStyle);
    const double d = Cell::toNumber(v, -1);
    if (Cell::isNumber(v) && d >= 0 && d <= 3 && d == static_cast<int>(d)) {
        app.g.listStyle = static_cast<int>(d);
    } else {
        ef.set(Rows::ListStyleRow, EF::PlayerListStyle, 0);
        app.g.listStyle = 0;
    }
    return app.g.listStyle;
}

void loadNumEvents(App& app) {
    const int n = app.session.entryFees().toInt(Rows::Settings, EF::NumberOfEvents, 1);
    app.g.eventCount = std::clamp(n, 0, Rows::MaxEvents);
}

QStringList loadClubList(App& app) {
    Table& ef = app.session.entryFees();
    ef.set(0, EF::ClubListName, StoredCodes::NoListEntry);
    QStringList names;
    app.g.clubNames.fill(QString());
    for (int r = 0; r < Rows::ClubRows; ++r) {
        if (ef.isEmpty(r, EF::ClubListName))
            continue;
        app.g.clubNames[static_cast<size_t>(names.size())] = ef.text(r, EF::ClubListName);
        names << ef.text(r, EF::ClubListName);
    }
    return names;
}

void loadEventIsKo(App& app) {
    const Table& ef = app.session.entryFees();
    for (int e = 1; e <= Rows::MaxEvents; ++e) {
        const QVariant& v = ef.value(Rows::eventRow(e), EF::EventKoRr);
        app.g.eventIsKnockout[static_cast<size_t>(e - 1)] = !Cell::same(v, 0);
    }
}

QStringList gradeList(App& app) {
    return EventDefinitions::gradeList(app.session.entryFees(), app.g.eventCount);
}

NewDay newDayCheck(App& app) {
    if (app.session.players().rowCount() == 0)
        return NewDay::NoPlayers;
    Table& ef = app.session.entryFees();
    const QString today = Dates::format(app.clock.today());
    if (!ef.isEmpty(Rows::Settings, EF::LastUseDate)) {
        const QDate last = Dates::parse(ef.text(Rows::Settings, EF::LastUseDate));
        if (last.isValid() && last < app.clock.today())
            return NewDay::Ask;
    }
    ef.set(Rows::Settings, EF::LastUseDate, today);
    return NewDay::DateWritten;
}

void gatherMatchesToPlay(App& app) {
    app.guard(QStringLiteral("Module MToPlay Routine."),
              [&] { ::gatherMatchesToPlay(app.session, app.g.eventCount, app.g.matchesToPlay); });
}

} // namespace StartupSteps
