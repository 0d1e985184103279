/*
 * Offers the font sizes and border styles of a printed list and turns the stored positions into
 * print options. Two sets of rules name the settings, one for each window; ensure() puts a set in
 * order and reads it into a Choice, and apply() looks its positions up in the two lists. What is
 * stored is a position, so the order of both lists is part of the stored data.
 */
#include "tournament/reports/ListPrintOptions.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace ListPrintOptions {

QStringList fontSizes() {
    return {QStringLiteral("6"), QStringLiteral("7"),  QStringLiteral("8"),
            QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12")};
}

const std::array<BorderButton, BorderButtons>& borderButtons() {
    // Position 1 stands for style 9 and position 2 for style 5. Moving an entry would change the
    // border of every setting already stored.
    static const std::array<BorderButton, BorderButtons> buttons{{{"None", 0},
                                                                  {"Box Colums", 9},
                                                                  {"Columns", 5},
                                                                  {"Top Bottom", 3},
                                                                  {"All Columns", 7},
                                                                  {"All Rows", 8}}};
    return buttons;
}

Fields reportFields() {
    // The 5 in the font size rules is the last position in fontSizes(); a size added there needs
    // it raised here and in eventsListFields().
    return {{Rows::Settings, EF::ReportShading, 0, 0, 1, true},
            {Rows::Settings, EF::ReportFontSize, 0, 0, 5, true},
            {Rows::Settings, EF::ReportBorders, 0, 0, BorderButtons - 1, true}};
}

Fields eventsListFields() {
    return {{Rows::Settings, EF::EventsListShading, 0, 0, 1, true},
            {Rows::Settings, EF::EventsListFontSize, 0, 0, 5, true},
            {Rows::Settings, EF::EventsListBorders, 0, 0, BorderButtons - 1, true}};
}

Choice ensure(Table& entryFees, const Fields& fields) {
    Choice c;
    // All three rules run before the first read, so the values read below are the ones left after
    // any default was written.
    for (const SetupSettings::Rule* rule : {&fields.shading, &fields.fontSize, &fields.borders})
        SetupSettings::ensure(entryFees, *rule);
    c.shading = entryFees.toInt(fields.shading.row, fields.shading.field) == 1;
    c.fontSize = entryFees.toInt(fields.fontSize.row, fields.fontSize.field);
    c.border = entryFees.toInt(fields.borders.row, fields.borders.field);
    return c;
}

void apply(const Choice& choice, ReportPrint::Options& options) {
    options.shading = choice.shading;
    const QStringList sizes = fontSizes();
    // A position outside the list leaves the option as the caller set it; position 2 gives "8".
    if (choice.fontSize >= 0 && choice.fontSize < sizes.size())
        options.bodySize = sizes[choice.fontSize];
    if (choice.border >= 0 && choice.border < BorderButtons)
        options.border = borderButtons()[static_cast<size_t>(choice.border)].style;
}

} // namespace ListPrintOptions
