/*
 * Builds the option boxes and the list-style buttons, shows the stored settings in them and writes
 * each change back into the EntryFees table. The controls are created before they are wired,
 * because the wiring walks the finished arrays. Showing stored values must not come back as a
 * write: the boxes are kept still by the panel's own flag, the style button by blocking its
 * signals. The style markers only display a choice and store nothing.
 */
#include "windows/setup/OptionsPanel.h"

#include "shell/App.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>

using namespace FormLayout;

namespace {

// Captions of the option boxes, row k of the option flags.
const char* const kOptionCaptions[OptionsPanel::CaptionedOptions] = {
    "Allow Add or Delete a Partner if A Match Is Playing or Sheduled Next on the Sheet",
    "Refresh Knock Out if \"Cancel\" pressed when entering a score.",
    "Allow Timed Automatic Check In",
    "Allow the Display of Events with NO Entries and NO More Matches to Play.",
    "Allow Automatic check of scheduled match times when manually changing matches using drag "
    "and drop.",
    "Auto result. If a losing score is entered the win score is automatictly entered. Round "
    "Robin only.",
    "Allow a warning message when entering a result without the match being on or scheduled. "
    "Round Robin only.",
    "If ticked, the help is opened with the web browser. If not ticked the standard help is used.",
    "If ticked, and \"Separate Players in more than 1 event\" is ticked, the match gap for thier "
    "events is forced to one.",
    "If ticked the prompt message to update the database is shown when adding a new player, no "
    "message if not.",
};

} // namespace

OptionsPanel::OptionsPanel(App& app, const bool& loading, QWidget* parent)
    : QWidget(parent), app_(app), loading_(loading) {
    build();
    wireHandlers();
}

void OptionsPanel::build() {
    const qint64 back = app_.shared.panelColour;
    QFrame* p = panel(this, QStringLiteral("DEFAULTS AND ALLOWANCES"), 240, 120, 12840, 8160, back);
    optionsFrame = p;
    for (int k = 0; k < OptionCount; ++k) {
        const bool captioned = k < CaptionedOptions;
        auto* box =
            new QCheckBox(captioned ? QString::fromLatin1(kOptionCaptions[k]) : QString(), p);
        // Captioned boxes step down by 660, so box 9 lies at 600 + 660 * 9 = 6540. From box 10 on,
        // min holds the factor at 10 and the hidden boxes share one place at 7200.
        place(box, 240, 600 + 660 * std::min(k, CaptionedOptions), 12360, 315);
        if (!captioned)
            box->hide();
        optionBoxes[static_cast<size_t>(k)] = box;
    }
    QFrame* s = panel(this, QStringLiteral("PLAYER LIST STYLE"), 13320, 120, 5760, 2880, back);
    listStyleFrame = s;
    const QString styles[] = {QStringLiteral("Auto Select"), QStringLiteral("Dropdown box"),
                              QStringLiteral("List Style 1"), QStringLiteral("List Style 2")};
    for (int i = 0; i < ListStyleCount; ++i) {
        auto* b = new QRadioButton(styles[i], s);
        place(b, 480, 600 + 540 * i, 3000, 315);
        listStyleButtons[static_cast<size_t>(i)] = b;
        // The array entry of style 0 stays null, which showStyleMarker has to test for. A marker
        // starts 60 below the top of its button and is 195 high against 315, so it sits centred
        // beside it: for style 1 the button is at 1140 and the marker at 1200.
        if (i != AutoSelectStyle) {
            // The green marker beside the list the automatic choice took.
            auto* marker = new QFrame(s);
            WidgetColours::setBackColour(marker, 0x0000C000);
            place(marker, 3600, 660 + 540 * i, 360, 195);
            marker->hide();
            styleMarkers[static_cast<size_t>(i)] = marker;
        }
    }
}

void OptionsPanel::wireHandlers() {
    for (int k = 0; k < OptionCount; ++k)
        connect(optionBoxes[static_cast<size_t>(k)], &QCheckBox::toggled, this,
                &OptionsPanel::onOptionToggled);
    // The index is captured by value because the lambda outlives the loop. A change of style
    // toggles two buttons, the old one off and the new one on; only the one going on stores, so
    // the table is written once.
    for (int i = 0; i < ListStyleCount; ++i)
        connect(listStyleButtons[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on)
                        onListStyleChosen(i);
                });
}

void OptionsPanel::showStoredOptions() {
    // The flag is put back on every way out, an exception while reading the settings included;
    // left raised, it would keep later ticks from being stored.
    const QScopedValueRollback<bool> filling(fillingOptions_, true);
    for (int k = 0; k < LoadedOptions; ++k)
        optionBoxes[static_cast<size_t>(k)]->setChecked(app_.session.settings().allowed(k));
    showListStyle(app_.session.settings().listStyle());
}

// The style is used as an index without a check, so it must be 0 to 3.
void OptionsPanel::showListStyle(int style) {
    QRadioButton* b = listStyleButtons[static_cast<size_t>(style)];
    // The style handler does not look at fillingOptions_, so the signal is blocked here instead.
    // The button that goes off in exchange still signals, but its handler ignores a toggle to off.
    const QSignalBlocker quiet(b);
    b->setChecked(true);
}

// Style 2 shows marker 2 and hides 1 and 3; style 0 matches no marker and so hides all three.
void OptionsPanel::showStyleMarker(int style) {
    for (int i = 0; i < ListStyleCount; ++i)
        if (QFrame* m = styleMarkers[static_cast<size_t>(i)])
            m->setVisible(i == style);
}

void OptionsPanel::onOptionToggled() {
    // Without this, the first box ticked from the table would write every option row while the
    // later boxes still show their old state.
    if (fillingOptions_)
        return;
    app_.guard(QStringLiteral("Setup Ck1 Click Routine."), [&] {
        Table& ef = app_.session.entryFees();
        // Every option row is written again from the boxes, the hidden ones
        // too. The windows follow what they store (the timed check-in at
        // once, the lists of events when next shown).
        for (int k = 0; k < OptionCount; ++k)
            ef.set(Rows::optionRow(k), EF::OptionFlag,
                   optionBoxes[static_cast<size_t>(k)]->isChecked() ? 1 : 0);
    });
}

void OptionsPanel::onListStyleChosen(int style) {
    if (loading_)
        return;
    // The player window's list follows the style stored.
    app_.quietly(
        [&] { app_.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, style); });
}
