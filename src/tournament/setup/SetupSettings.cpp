#include "tournament/setup/SetupSettings.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <cmath>

namespace SetupSettings {

bool holds(const Table& entryFees, const Rule& rule) {
    const QVariant& v = entryFees.value(rule.row, rule.field);
    if (!Cell::isNumber(v))
        return false;
    const double d = Cell::toNumber(v);
    const bool whole = !rule.whole || d == std::floor(d);
    return d >= rule.min && d <= rule.max && whole;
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
    return {Rows::NumberOfDaysRow, EF::NumberOfDays, DefaultDays};
}

Rule labelsFontSize() {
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
