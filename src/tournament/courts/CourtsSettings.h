#pragma once

#include <QString>
#include <array>

class Table;

// The settings of the courts window kept in EntryFees: the captions of the
// five tabs, the width of the bars between the panes and the colours of the
// three kinds of labels of a court box. Reading one fills in and writes back
// what a new database lacks.
namespace CourtsSettings {

constexpr int Tabs = 5;
// The longest tab name the tab-names box takes.
constexpr int TabNameLength = 16;

// The caption that hides a tab (letter case counts).
inline QString hiddenTabCaption() {
    return QStringLiteral("Blank");
}

// The tab captions of rows 0 to 4; an empty one is written "Not Set".
std::array<QString, Tabs> tabNames(Table& entryFees);
void storeTabNames(Table& entryFees, const std::array<QString, Tabs>& names);

// The bar width of row 0; 5 is written when it is empty.
int barWidth(Table& entryFees);
void storeBarWidth(Table& entryFees, int width);

// Text and back colour (stored colour values) of one kind of label.
struct LabelColours {
    qint64 fore = 0;
    qint64 back = 0;
    bool operator==(const LabelColours&) const = default;
};
// The kinds in order: the court number, the match on court, the match next.
enum LabelKind { CourtLabel = 0, OnCourtLabel = 1, NextLabel = 2, LabelKinds = 3 };
using AllLabelColours = std::array<LabelColours, LabelKinds>;

// The labels' own colours, used until others are stored.
constexpr AllLabelColours DesignLabelColours = {
    {{0x80000001, 0x00FFFFFF}, {0x80000001, 0x00FFFFFF}, {0x00FF0000, 0x00FFFFFF}}};

// The stored colours of rows 0 to 2; a row whose two colours are not both
// set gets the design colours of its kind written into it.
AllLabelColours labelColours(Table& entryFees);
void storeLabelColours(Table& entryFees, const AllLabelColours& colours);

} // namespace CourtsSettings
