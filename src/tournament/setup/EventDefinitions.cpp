/*
 * Turns the choices and typed text of an event's settings into codes and numbers, and fills or
 * reads the event rows of EntryFees. The lists and the two format functions share one numbering,
 * so a code picked by position in a list can be passed to gamesInSet() and formatKind(). The
 * checks only return a verdict, and with it a number for event counts and minutes; storing is left
 * to the caller. Only writeEventDefaults() changes the table.
 */
#include "tournament/setup/EventDefinitions.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <algorithm>
#include <cmath>

namespace EventDefinitions {

QStringList eventTypes() {
    return {QStringLiteral("Mens Singles"), QStringLiteral("Womens Singles"),
            QStringLiteral("Mens Doubles"), QStringLiteral("Womens Doubles"),
            QStringLiteral("Mixed Doubles")};
}

// The order is fixed by the stored codes: gamesInSet() and formatKind() rely on these positions,
// so moving or inserting an entry changes what existing codes mean.
QStringList roundFormats() {
    return {QStringLiteral("6 Game Set"),
            QStringLiteral("8 Game Set"),
            QStringLiteral("10 Game Set"),
            QStringLiteral("Best of 3, 6 Game Sets"),
            QStringLiteral("Best of 5, 6 Game Sets"),
            QStringLiteral("6 Best of Games Set"),
            QStringLiteral("7 Best of Games Set"),
            QStringLiteral("8 Best of Games Set"),
            QStringLiteral("9 Best of Games Set"),
            QStringLiteral("10 Best of Games Set")};
}

QStringList finalFormats() {
    return {QStringLiteral("6 Game"),
            QStringLiteral("8 Game"),
            QStringLiteral("10 Game"),
            QStringLiteral("Best of 3 Sets"),
            QStringLiteral("Best of 5 Sets"),
            QStringLiteral("6 Best of Games Set"),
            QStringLiteral("7 Best of Games Set"),
            QStringLiteral("8 Best of Games Set"),
            QStringLiteral("9 Best of Games Set"),
            QStringLiteral("10 Best of Games Set")};
}

QStringList drawTypes() {
    return {QStringLiteral("Round Robin"), QStringLiteral("Knockout")};
}

QStringList fontSizes() {
    return {QStringLiteral("6"), QStringLiteral("7"),  QStringLiteral("8"),
            QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12")};
}

// A code outside 0 to 9 gives 0. Code 4, best of five sets, gives 6, the games of one set and not
// of the match.
int gamesInSet(int formatCode) {
    static const int games[] = {6, 8, 10, 6, 6, 6, 7, 8, 9, 10};
    return formatCode >= 0 && formatCode < 10 ? games[formatCode] : 0;
}

FormatKind formatKind(int formatCode) {
    if (formatCode == 3)
        return FormatKind::BestOfThreeSets;
    if (formatCode == 4)
        return FormatKind::BestOfFiveSets;
    // Codes above 9 also end here, though gamesInSet() gives 0 for them; negative codes fall
    // through to OneSetToN.
    if (formatCode >= 5)
        return FormatKind::SetOfNInAll;
    return FormatKind::OneSetToN;
}

EventCount checkNumberOfEvents(const QString& text) {
    if (text.isEmpty())
        return {Check::Ignore, 0};
    double d = 0;
    if (!Cell::parsePlainNumber(text, &d))
        return {Check::NotNumber, 0};
    // The range is tested before rounding, so 0.6 and 40.4 are refused although they would round
    // to 1 and 40; 2.5 passes and becomes 2.
    if (d < 1 || d > MaxEvents)
        return {Check::OutOfRange, 0};
    return {Check::Ok, static_cast<int>(std::nearbyint(d))};
}

Check checkFee(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("."))
        return Check::Ignore;
    double d = 0;
    return Cell::parsePlainNumber(text, &d) ? Check::Ok : Check::NotNumber;
}

Minutes checkMinutes(const QString& text) {
    double d = 0;
    if (!Cell::parsePlainNumber(text, &d))
        return {false, DefaultMinutes};
    // Here rounding comes first, unlike in checkNumberOfEvents(): 180.4 becomes 180 and is
    // accepted, while 181 is refused.
    const double rounded = std::nearbyint(d);
    if (rounded < 0 || rounded > MaxMinutes)
        return {false, DefaultMinutes};
    return {true, static_cast<int>(rounded)};
}

std::vector<int> writeEventDefaults(Table& entryFees, int event) {
    const int row = Rows::eventRow(event);
    const QString newEvent = QStringLiteral("New Event");
    // Codes are positions in the lists above: format 1 is the 8 game entry in both format lists,
    // and draw type 1 is Knockout.
    const std::pair<int, QVariant> defaults[] = {
        {EF::EventMatchMinutes, DefaultMinutes},
        {EF::EventName, newEvent},
        {EF::EventFee, QStringLiteral("0")},
        {EF::EventType, 0},
        {EF::EventAgeDate, QStringLiteral("2/02/2012")},
        {EF::EventRoundFormat, 1},
        {EF::EventFinalFormat, 1},
        {EF::EventKoRr, 1},
        {EF::EventGrade, newEvent},
    };
    std::vector<int> written;
    // Each field is tested by itself, so a partly filled row keeps its values and gets only what
    // it lacks.
    for (const auto& [field, value] : defaults) {
        if (!entryFees.isEmpty(row, field))
            continue;
        entryFees.set(row, field, value);
        written.push_back(field);
    }
    return written;
}

QStringList gradeList(const Table& entryFees, int events) {
    QStringList list{QStringLiteral("Multiple")};
    for (int e = 1; e <= std::min(events, Rows::MaxEvents); ++e) {
        const QString g = entryFees.text(Rows::eventRow(e), EF::EventGrade);
        // A grade spelled "Multiple" is already in the list and is not repeated; "A" and "a" both
        // stay.
        if (!g.isEmpty() && !list.contains(g, Qt::CaseSensitive))
            list << g;
    }
    return list;
}

} // namespace EventDefinitions
