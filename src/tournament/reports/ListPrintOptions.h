#pragma once

#include "tournament/reports/ReportPrint.h"
#include "tournament/setup/SetupSettings.h"

#include <QString>
#include <QStringList>
#include <array>

class Table;

// The print options of a report window's lists: the body's font size, the
// shading of every second row and the table's border style, each kept in a
// setting of EntryFees row 0.
namespace ListPrintOptions {

// The sizes offered, by their position in the list ("6" to "12").
QStringList fontSizes();

// The border buttons by their position: caption and the style's number.
struct BorderButton {
    const char* caption;
    int style;
};
constexpr int BorderButtons = 6;
const std::array<BorderButton, BorderButtons>& borderButtons();

// Where a window keeps its three options.
struct Fields {
    SetupSettings::Rule shading;
    SetupSettings::Rule fontSize;
    SetupSettings::Rule borders;
};
// The lists window's.
Fields reportFields();
// The events list's, on the set-up window.
Fields eventsListFields();

struct Choice {
    bool shading = false;
    int fontSize = 0; // position in fontSizes()
    int border = 0;   // position in borderButtons()
};

// The stored options, each empty or out-of-range one first given its
// default (no shading, the first size, no border) and written back: call
// inside an action.
Choice ensure(Table& entryFees, const Fields& fields);

// The frame's options for a choice.
void apply(const Choice& choice, ReportPrint::Options& options);

} // namespace ListPrintOptions
