/*
 * Reads and writes the courts window's settings as table cells, where tab k and label kind k use
 * row k of their own columns. The readers take a changeable table because they store a default
 * before returning it, so the next read finds the same value. The store functions write what they
 * are given without checking it.
 */
#include "tournament/courts/CourtsSettings.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace CourtsSettings {

std::array<QString, Tabs> tabNames(Table& t) {
    std::array<QString, Tabs> names;
    for (int tab = 0; tab < Tabs; ++tab) {
        if (t.isEmpty(tab, EF::CourtTabName))
            t.set(tab, EF::CourtTabName, QStringLiteral("Not Set"));
        names[static_cast<size_t>(tab)] = t.text(tab, EF::CourtTabName);
    }
    return names;
}

void storeTabNames(Table& t, const std::array<QString, Tabs>& names) {
    for (int tab = 0; tab < Tabs; ++tab)
        t.set(tab, EF::CourtTabName, names[static_cast<size_t>(tab)]);
}

int barWidth(Table& t) {
    if (t.isEmpty(Rows::Settings, EF::SplitterBarWidth))
        t.set(Rows::Settings, EF::SplitterBarWidth, 5);
    return t.toInt(Rows::Settings, EF::SplitterBarWidth);
}

void storeBarWidth(Table& t, int width) {
    t.set(Rows::Settings, EF::SplitterBarWidth, width);
}

AllLabelColours labelColours(Table& t) {
    AllLabelColours out;
    for (int k = 0; k < LabelKinds; ++k) {
        // One missing colour replaces both, so a stored text colour is not paired with a design
        // background.
        if (t.isEmpty(k, EF::LabelForeColor) || t.isEmpty(k, EF::LabelBackColor)) {
            const LabelColours& design = DesignLabelColours[static_cast<size_t>(k)];
            t.set(k, EF::LabelForeColor, design.fore);
            t.set(k, EF::LabelBackColor, design.back);
        }
        // Read as a number, not an int: 0x80000001 is 2147483649, above the 32-bit signed limit of
        // 2147483647.
        out[static_cast<size_t>(k)] = {static_cast<qint64>(t.toNumber(k, EF::LabelForeColor)),
                                       static_cast<qint64>(t.toNumber(k, EF::LabelBackColor))};
    }
    return out;
}

void storeLabelColours(Table& t, const AllLabelColours& colours) {
    for (int k = 0; k < LabelKinds; ++k) {
        t.set(k, EF::LabelForeColor, colours[static_cast<size_t>(k)].fore);
        t.set(k, EF::LabelBackColor, colours[static_cast<size_t>(k)].back);
    }
}

} // namespace CourtsSettings
