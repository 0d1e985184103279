/*
 * Lays out the events list's print options beside its preview and supplies the document that the
 * base class PrintPreview shows. The options panel reports its changes by signals, each of which
 * makes the base rebuild. Building reads the entry fees, the settings and the options panel's
 * choice afresh from the session, so nothing is cached here between two builds. Opening the list
 * is held back while the owner's loading flag is set.
 */
#include "windows/setup/EventsListPreview.h"

#include "shell/App.h"
#include "tournament/reports/EventsListPrint.h"
#include "tournament/reports/ListPrintOptions.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"
#include "ui/PrintOptionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace FormLayout;

namespace {
// The border buttons' tops in their frame, by their position in the list.
constexpr std::array<int, ListPrintOptions::BorderButtons> kBorderTops{420, 1500, 1140,
                                                                       780, 2220, 1860};
} // namespace

// The flag is held by reference, so the pane sees the window switch it on and off; the bool passed
// in must outlive the pane.
EventsListPreview::EventsListPreview(App& app, const bool& loading, QWidget* parent)
    : PrintPreview(app, QStringLiteral("Setup Command12 Click Routine."),
                   QStringLiteral("Events List"), parent),
      loading_(loading) {
    options = new PrintOptionsPanel(app.session, app.dialogs(), loading,
                                    ListPrintOptions::eventsListFields(),
                                    {QStringLiteral("Setup ChkEvents Click Routine."),
                                     QStringLiteral("Setup Option1 Click Routine.")},
                                    this);
    place(options, 0, 0, 2400, 4560);
    // The options down the pane's left, above the buttons.
    options->shadingBox->setToolTip(QStringLiteral("Tick to have shading on every second line."));
    place(options->shadingBox, 240, 840, 1335, 255);
    options->fontSizeList->setToolTip(QStringLiteral("Select the font size."));
    place(options->fontSizeList, 240, 1260, 795, 315);
    // An empty name matches a label of any name, and only direct children count, so this picks up
    // the panel's own caption, not a label inside the borders group.
    if (auto* caption = options->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        place(caption, 1200, 1320, 1000, 255);
    place(options->bordersGroup, 240, 1740, 1992, 2715);
    static const char* const tips[] = {"Select to have no border lines.",
                                       "Select to have borders on box columns.",
                                       "Select to have borders on columns.",
                                       "Select to have borders top and bottom.",
                                       "Select to have borders on rows and columns.",
                                       "Select to have borders on rows."};
    // Position i must mean the same button in borderButtons, kBorderTops and tips. The order on
    // screen differs: the tops 420, 780, 1140, 1500, 1860 and 2220 belong to positions 0, 3, 2, 1,
    // 5 and 4.
    for (size_t i = 0; i < options->borderButtons.size(); ++i) {
        place(options->borderButtons[i], 240, kBorderTops[i], 1600, 255);
        options->borderButtons[i]->setToolTip(QString::fromLatin1(tips[i]));
    }
    placeButtons(4800, 5460, 6300, 6960);
    connect(options, &PrintOptionsPanel::changed, this, &PrintPreview::rebuild);
    connect(options, &PrintOptionsPanel::fontSizeChanged, this, &PrintPreview::rebuild);
}

void EventsListPreview::showStoredOptions() {
    options->showStored();
}

void EventsListPreview::openList() {
    if (loading_)
        return;
    open();
}

PageDocument EventsListPreview::buildDocument() {
    const Table& ef = app_.session.entryFees();
    EventsListPrint::Options o;
    const TournamentSettings& settings = app_.session.settings();
    o.clubName = settings.clubName();
    o.tournamentName = settings.competitionName();
    o.logoPath = app_.logoPath();
    // The choice is read from the panel at each build, so a rebuild set off by a changed option
    // prints with the new one.
    o.choice = options->choice();
    return EventsListPrint::print(ef, settings.eventCount(), o);
}
