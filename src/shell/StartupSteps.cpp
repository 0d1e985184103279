#include "shell/StartupSteps.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "players/PlayerRecords.h"
#include "setup/EventDefinitions.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

namespace StartupSteps {

void loadSettingsCopies(App& app) {
    const Table& ef = app.session.entryFees();
    app.g.LogoFile = ef.text(Rows::Settings, EF::LogoFileName);
    const QVariant& courts = ef.value(Rows::Settings, EF::NumberOfCourts);
    app.g.CourtCount = Cell::isNumber(courts) ? Cell::toInt(courts) : 10;
}

void loadOptions(App& app) {
    Table& ef = app.session.entryFees();
    for (int k = 0; k < Rows::OptionRows; ++k) {
        const int row = Rows::optionRow(k);
        // An empty or unreadable flag is an unticked one.
        if (!Cell::isNumber(ef.value(row, EF::OptionFlag)))
            ef.set(row, EF::OptionFlag, 0);
        app.g.Allowances[static_cast<size_t>(k)] =
            Cell::same(ef.value(row, EF::OptionFlag), 0) ? 0 : -1;
        if (k == 7)
            app.g.HelpInBrowser = ef.toInt(row, EF::OptionFlag);
    }
}

int loadListStyle(App& app) {
    Table& ef = app.session.entryFees();
    const QVariant& v = ef.value(Rows::ListStyleRow, EF::PlayerListStyle);
    const double d = Cell::toNumber(v, -1);
    if (Cell::isNumber(v) && d >= 0 && d <= 3 && d == static_cast<int>(d)) {
        app.g.ListStyle = static_cast<int>(d);
    } else {
        ef.set(Rows::ListStyleRow, EF::PlayerListStyle, 0);
        app.g.ListStyle = 0;
    }
    return app.g.ListStyle;
}

QStringList listColumn(const Table& entryFees, int field) {
    QStringList out;
    for (int r = 0; r < entryFees.rowCount(); ++r)
        if (!entryFees.isEmpty(r, field))
            out << entryFees.text(r, field);
    return out;
}

void loadNumEvents(App& app) {
    const int n = app.session.entryFees().toInt(Rows::Settings, EF::NumberOfEvents, 1);
    app.g.NumEvents = std::clamp(n, 0, Rows::MaxEvents);
}

QStringList loadClubList(App& app) {
    Table& ef = app.session.entryFees();
    ef.set(0, EF::ClubListName, PlayerRecords::NoClub);
    QStringList names;
    app.g.ClubNames.fill(QString());
    for (int r = 0; r < Rows::ClubRows; ++r) {
        if (ef.isEmpty(r, EF::ClubListName))
            continue;
        app.g.ClubNames[static_cast<size_t>(names.size())] = ef.text(r, EF::ClubListName);
        names << ef.text(r, EF::ClubListName);
    }
    return names;
}

void repairPlayers(App& app) {
    PlayerRecords::repairPlayerRows(app.session.players());
}

void loadEventIsKo(App& app) {
    const Table& ef = app.session.entryFees();
    for (int e = 1; e <= Rows::MaxEvents; ++e) {
        const QVariant& v = ef.value(Rows::eventRow(e), EF::EventKoRr);
        app.g.EventIsKo[static_cast<size_t>(e - 1)] = Cell::same(v, 0) ? 0 : -1;
    }
}

QStringList gradeList(App& app) {
    return EventDefinitions::gradeList(app.session.entryFees(), app.g.NumEvents);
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

} // namespace StartupSteps
