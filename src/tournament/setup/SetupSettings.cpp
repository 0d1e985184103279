/*
 * Checks cells of the entry-fees table against a range rule and gives those that break it the
 * rule's default. Each function at the end builds one Rule; ensure() and holds() apply it to a
 * stored cell, checkTyped() to a text. Both routes judge the number through within(), so loading
 * and typing agree on what is allowed. typedNumber() looks at no rule, so the range has to be
 * checked apart from it.
 */
#include "tournament/setup/SetupSettings.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <cmath>

namespace SetupSettings {

namespace {
// Both bounds are inclusive. A NaN fails the comparisons, so it is refused even where the bounds
// are infinite.
bool within(const Rule& rule, double d) {
    const bool whole = !rule.whole || d == std::floor(d);
    return d >= rule.min && d <= rule.max && whole;
}
} // namespace

bool holds(const Table& entryFees, const Rule& rule) {
    const QVariant& v = entryFees.value(rule.row, rule.field);
    return Cell::isNumber(v) && within(rule, Cell::toNumber(v));
}

// With numberOfDays(), a parsed 0 or 2.5 gives OutsideRule and 3 gives Kept.
Typed checkTyped(const Rule& rule, const QString& text) {
    double d = 0;
    if (!Cell::parsePlainNumber(text, &d))
        return Typed::NotNumber;
    return within(rule, d) ? Typed::Kept : Typed::OutsideRule;
}

QVariant typedNumber(const QString& text) {
    double d = 0;
    if (!Cell::parsePlainNumber(text, &d))
        return text;
    // Beyond 2^53 a double holds no more whole numbers than it can tell apart.
    constexpr double WholeLimit = 9007199254740992.0;
    // The size is tested before the cast, because converting a double too large for qlonglong is
    // undefined. 3.0 becomes the integer 3, while 2.5 stays a real.
    if (d == std::floor(d) && std::fabs(d) <= WholeLimit)
        return static_cast<qlonglong>(d);
    return d;
}

bool ensure(Table& entryFees, const Rule& rule) {
    if (holds(entryFees, rule))
        return false;
    entryFees.set(rule.row, rule.field, rule.defaultValue);
    return true;
}

Rule numberOfEvents() {
    return {Rows::Settings, EF::NumberOfEvents, DefaultEvents, 1, Rows::MaxEvents};
}

Rule numberOfCourts() {
    return {Rows::Settings, EF::NumberOfCourts, DefaultCourts, 1};
}

Rule numberOfDays() {
    // A tournament lasts a whole number of days, one at least.
    return {Rows::NumberOfDaysRow,
            EF::NumberOfDays,
            DefaultDays,
            1,
            std::numeric_limits<double>::infinity(),
            true};
}

Rule labelsFontSize() {
    // Several settings share ordinal 31 (this one, the country and logo flags, the number of days,
    // the events list's font size), so only the row keeps their cells apart.
    return {Rows::LabelsFontSizeRow, EF::LabelsFontSize, 0, 0, 5, true};
}

Rule eventsListFontSize() {
    return {Rows::Settings, EF::EventsListFontSize, 0, 0, 5, true};
}

Rule labelsAddCountry() {
    return {Rows::LabelsAddCountryRow, EF::LabelsAddCountry, 0, 0, 1, true};
}

Rule labelsAddLogo() {
    return {Rows::LabelsAddLogoRow, EF::LabelsAddLogo, 0, 0, 1, true};
}

Rule splashAutoClose() {
    return {Rows::Settings, EF::SplashAutoClose, 0, 0, 1};
}

} // namespace SetupSettings
