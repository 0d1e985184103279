/*
 * Turns cells of one settings table into typed answers, each with a fallback for a cell that is
 * missing or does not hold what is wanted. Nothing is kept between calls: the object holds only a
 * reference to the table, which must outlive it. Readers of a single setting mostly go through
 * cell(), which checks the row against rows(); the event and club readers make that check
 * themselves. A table still unread therefore answers like one without rows.
 */
#include "tournament/store/TournamentSettings.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <algorithm>
#include <climits>
#include <cmath>

TournamentSettings::TournamentSettings(const Table& entryFees) : entryFees_(entryFees) {}

quint64 TournamentSettings::changeStamp() const {
    static constexpr int Read[] = {EF::NumberOfEvents, EF::ClubName,       EF::CompetitionName,
                                   EF::LogoFileName,   EF::NumberOfCourts, EF::SplashAutoClose,
                                   EF::EventKoRr,      EF::ClubListName,   EF::OptionFlag,
                                   EF::PlayerListStyle};
    return entryFees_.changeStamp(Read);
}

int TournamentSettings::rows() const {
    // The state is looked at first, so rowCount() is not called on an unread table.
    return entryFees_.state() == Table::State::Unread ? 0 : entryFees_.rowCount();
}

// The pointer leads to the table's own value, so the readers use it at once and keep none. Only
// the upper bound is checked: the row must not be negative.
const QVariant* TournamentSettings::cell(int row, int field) const {
    return row < rows() ? &entryFees_.value(row, field) : nullptr;
}

int TournamentSettings::eventCount() const {
    if (Rows::Settings >= rows())
        return 0;
    // A missing row has already given 0; here a cell without a usable number gives 1. A stored 55
    // becomes 40 and -3 becomes 0.
    return std::clamp(entryFees_.toInt(Rows::Settings, EF::NumberOfEvents, 1), 0, Rows::MaxEvents);
}

int TournamentSettings::eventsInSetupSelector() const {
    const QVariant* v = cell(Rows::Settings, EF::NumberOfEvents);
    if (!v || !Cell::isNumber(*v))
        return 0;
    // The range is tested before rounding: 2.5 gives 2 and 3.5 gives 4, but 0.6 and 40.4 both give
    // 0.
    const double d = Cell::toNumber(*v);
    // Halves go to the even neighbour, as the box's number is rounded.
    return d >= 1 && d <= Rows::MaxEvents ? static_cast<int>(std::nearbyint(d)) : 0;
}

int TournamentSettings::courtCount() const {
    const QVariant* v = cell(Rows::Settings, EF::NumberOfCourts);
    if (!v || !Cell::isNumber(*v))
        return DefaultCourts;
    // A number too large for the count is as many courts as can be.
    const double d = Cell::toNumber(*v);
    // The limits are compared as doubles before the cast, because converting a double outside the
    // range of int is undefined. A stored zero or negative count comes back as it is.
    if (d >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (d <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::nearbyint(d));
}

std::optional<int> TournamentSettings::storedCourtCount() const {
    const QVariant* v = cell(Rows::Settings, EF::NumberOfCourts);
    if (!v || !Cell::isNumber(*v))
        return std::nullopt;
    return Cell::toInt(*v);
}

QString TournamentSettings::clubName() const {
    const QVariant* v = cell(Rows::Settings, EF::ClubName);
    return v ? Cell::text(*v) : QString();
}

QString TournamentSettings::competitionName() const {
    const QVariant* v = cell(Rows::Settings, EF::CompetitionName);
    return v ? Cell::text(*v) : QString();
}

QString TournamentSettings::logoFile() const {
    const QVariant* v = cell(Rows::Settings, EF::LogoFileName);
    return v ? Cell::text(*v) : QString();
}

bool TournamentSettings::splashClosesItself() const {
    const QVariant* v = cell(Rows::Settings, EF::SplashAutoClose);
    return v && Cell::same(*v, 1);
}

bool TournamentSettings::allowed(int option) const {
    // Tested before the row is worked out, so an option out of range reads no cell at all.
    if (option < 0 || option >= Rows::OptionRows)
        return false;
    const QVariant* v = cell(Rows::optionRow(option), EF::OptionFlag);
    return v && Cell::isNumber(*v) && Cell::toNumber(*v) != 0;
}

int TournamentSettings::helpInBrowser() const {
    const QVariant* v = cell(Rows::optionRow(HelpInBrowserOption), EF::OptionFlag);
    return v ? Cell::toInt(*v) : 0;
}

int TournamentSettings::listStyle() const {
    const QVariant* v = cell(Rows::ListStyleRow, EF::PlayerListStyle);
    if (!v || !Cell::isNumber(*v))
        return 0;
    const double d = Cell::toNumber(*v);
    // Nothing is rounded here: 2 gives 2, while 2.5, 4 and -1 give 0.
    return d >= 0 && d <= 3 && d == std::floor(d) ? static_cast<int>(d) : 0;
}

QStringList TournamentSettings::clubNames() const {
    QStringList names;
    // An unread table gives an empty list. Empty rows are skipped and repeated names stay, so a
    // position in the result need not be the row.
    const int listed = std::min(Rows::ClubRows, rows());
    for (int r = 0; r < listed; ++r)
        if (!entryFees_.isEmpty(r, EF::ClubListName))
            names << entryFees_.text(r, EF::ClubListName);
    return names;
}

bool TournamentSettings::eventIsKnockout(int event) const {
    // Out of range and missing differ: event 41 gives false, but event 12 with no row in the table
    // gives true.
    if (event < 1 || event > Rows::MaxEvents)
        return false;
    const int row = Rows::eventRow(event);
    // Answered from the table's whole numbers where it keeps them: the
    // schedule's walks ask for every event of every player.
    return row >= rows() || !entryFees_.holds(row, EF::EventKoRr, 0);
}

QString TournamentSettings::eventNumber(int event) const {
    const int row = Rows::eventRow(event);
    return event >= 1 && event <= Rows::MaxEvents && row < rows()
               ? entryFees_.text(row, EF::EventNumber)
               : QString();
}

int TournamentSettings::eventNumberAsWhole(int event) const {
    const int row = Rows::eventRow(event);
    return event >= 1 && event <= Rows::MaxEvents && row < rows()
               ? entryFees_.toInt(row, EF::EventNumber)
               : 0;
}

int TournamentSettings::eventByNumber(const QVariant& number) const {
    // With no rows the bound is -1 and the loop does not run. Where two events share a number, the
    // lower event is found.
    const int last = std::min(Rows::MaxEvents, rows() - 1);
    for (int e = 1; e <= last; ++e)
        if (Cell::same(entryFees_.value(Rows::eventRow(e), EF::EventNumber), number))
            return e;
    return 0;
}
