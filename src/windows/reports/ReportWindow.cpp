/*
 * Turns the director's choice of an event, a players list or the fees list into a document in the
 * preview. Each chooser records the choice in kind_ and title_, and for an event in event_, then
 * calls buildList, which gets the content, lays it out with the panel's options and marks the
 * sources as read. listContent and listSources both branch on kind_ and have to agree on which
 * data a list uses. The part registered in the constructor runs followFile, which builds the list
 * again when those sources have changed.
 */
#include "windows/reports/ReportWindow.h"

#include "platform/Table.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "shell/NavBar.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/reports/EventEntryList.h"
#include "tournament/reports/FeesList.h"
#include "tournament/reports/ListPrintOptions.h"
#include "tournament/reports/ListTitles.h"
#include "tournament/reports/PairRows.h"
#include "tournament/reports/PartnerLists.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/ListPreview.h"
#include "ui/PrintOptionsPanel.h"
#include "ui/WidgetColours.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace FormLayout;

namespace {

constexpr int kReportButton = static_cast<int>(WinId::Report);
const QString kReportLoadRoutine = QStringLiteral("Report Form Load Routine.");

QGroupBox* group(QWidget* parent, const QString& title, int left, int top, int width, int height) {
    auto* g = new QGroupBox(title, parent);
    place(g, left, top, width, height);
    return g;
}

} // namespace

ReportWindow::ReportWindow(App& app, QWidget* parent)
    : ChildWindow(parent), app_(app), builtFrom_([this] { return listSources(); }) {
    setWindowTitle(QStringLiteral("Player & Event Lists"));
    // The list shown marks itself read as it is built.
    addPart(QStringLiteral("the list shown"), builtFrom_, [this] {
        // followFile may build the list again or leave it alone; the answer that follows rests on
        // what buildList last did, markRead or forget.
        followFile();
        return builtFrom_.wasRead();
    });
    buildWindow();
}

void ReportWindow::buildWindow() {
    WidgetColours::setBackColour(this, 0x00F8DFC0);
    setMinimumSize(tw(20145), tw(9960));
    navBar = new NavBar(app_.windows(), this);
    navBar->setOwnButton(WinId::Report, NavBar::OwnButton::DoesNothing);
    connect(navBar, &NavBar::pressed, this, &ReportWindow::onNavBarPressed);

    auto* panel = new QFrame(this);
    WidgetColours::setBackColour(panel, 0x00FDFEF1);
    place(panel, 120, 540, 19935, 9375);

    auto* shown = new QLabel(QStringLiteral("Report Displayed"), panel);
    shown->setStyleSheet(QStringLiteral("color: blue; font: 9.75pt \"Arial\";"));
    shown->setAlignment(Qt::AlignCenter);
    place(shown, 1440, 120, 2535, 255);
    listLabel = new QLabel(QStringLiteral("None"), panel);
    listLabel->setStyleSheet(QStringLiteral("color: red; font: 9.75pt \"Arial\";"));
    listLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(listLabel, 180, 420, 5235, 500);

    QGroupBox* events = group(panel, QStringLiteral("Event Number"), 180, 960, 5235, 915);
    eventList = combo(events, 360, 420, 1575);
    label(events, QStringLiteral("Select Event Number"), 2040, 420, 2400);
    // activated comes only from the user's own choice, not from setCurrentIndex, and also when the
    // entry already current is picked again, so the same list can be asked for twice.
    connect(eventList, &QComboBox::activated, this, &ReportWindow::onEventChosen);

    QGroupBox* players = group(panel, QStringLiteral("Players in Events"), 180, 2100, 5235, 1575);
    playersList = combo(players, 300, 480, 4575);
    connect(playersList, &QComboBox::activated, this, &ReportWindow::onPlayersListChosen);
    const std::array<QString, 3> captions{QStringLiteral("All"), QStringLiteral("Men"),
                                          QStringLiteral("Women")};
    const std::array<QString, 3> tips{
        QStringLiteral("Left Click to display all entries in the list."),
        QStringLiteral("Left Click to display only male entries in the list."),
        QStringLiteral("Left Click to display only female entries in the list.")};
    // Each pair is a button's left edge and its width.
    const std::array<std::pair<int, int>, 3> places{{{300, 1215}, {1620, 1575}, {3300, 1575}}};
    for (size_t i = 0; i < sexButtons.size(); ++i) {
        sexButtons[i] =
            button(players, captions[i], places[i].first, 960, places[i].second, 375, tips[i]);
        // The index is the enum value, so the captions, tips and places must stand in the order of
        // SexChoice; showSexChoice relies on the same match to colour the right button.
        const auto sex = static_cast<SexChoice>(i);
        connect(sexButtons[i], &QPushButton::clicked, this, [this, sex] { onSexClicked(sex); });
    }

    QGroupBox* fees = group(panel, QStringLiteral("Players Fees"), 180, 3900, 5235, 1035);
    feesList = combo(fees, 300, 480, 1695);
    connect(feesList, &QComboBox::activated, this, &ReportWindow::onFeesListChosen);
    zeroBalancesBox = new QCheckBox(QStringLiteral("Show 0 Balances"), fees);
    zeroBalancesBox->setToolTip(QStringLiteral(
        "If ticked, 0:0 owed balances will be shown, if not ticked, only  monies still owed "
        "will be displayed."));
    place(zeroBalancesBox, 2280, 420, 2835, 435);
    // toggled also fires when code changes the tick, unlike clicked, so the handler has to check
    // loading_.
    connect(zeroBalancesBox, &QCheckBox::toggled, this, &ReportWindow::onZeroBalancesToggled);

    // The options lie under the sort group's right.
    optionsPanel = new PrintOptionsPanel(app_.session, app_.dialogs(), loading_,
                                         ListPrintOptions::reportFields(),
                                         {QStringLiteral("Report ReportClick Routine."),
                                          QStringLiteral("Report ReportRadio Click Routine.")},
                                         panel);
    place(optionsPanel, 180, 5100, 5235, 2895);
    // The answer is worked out at each call, so it follows players being added or removed while
    // the window is open.
    optionsPanel->mayStore = [this] { return playersExist(); };
    connect(optionsPanel, &PrintOptionsPanel::changed, this, [this] { buildList(); });
    connect(optionsPanel, &PrintOptionsPanel::fontSizeChanged, this,
            &ReportWindow::onFontSizeChanged);

    // Made after the options panel, which starts at the same left and top, so that it stacks above
    // it. Made earlier, it would lie hidden beneath the panel.
    QGroupBox* sort = group(panel, QStringLiteral("Sort On"), 180, 5100, 2775, 975);
    playerSortButton = new QRadioButton(QStringLiteral("Player"), sort);
    place(playerSortButton, 360, 480, 1215, 255);
    partnerSortButton = new QRadioButton(QStringLiteral("Partner"), sort);
    place(partnerSortButton, 1740, 480, 975, 255);
    // One of the two has to be checked from the start: sortOn reads anything but a checked Player
    // button as Partner.
    playerSortButton->setChecked(true);
    for (QRadioButton* b : {playerSortButton, partnerSortButton})
        connect(b, &QRadioButton::clicked, this, &ReportWindow::onSortClicked);

    preview = new ListPreview(app_.printing, app_.dialogs(), panel,
                              QStringLiteral("Report ReportPC Click Routine."));
    preview->placeButtons(180, 8220, 5175);
    preview->placePreview(5640, 60, 14055, 9135);
}

// ---------------------------------------------------------------------------
// Loading

bool ReportWindow::load() {
    SharedState& shared = app_.shared;
    // Each step that fails is told and the load goes on with the next.
    auto step = [&](const std::function<void()>& body) { app_.guard(kReportLoadRoutine, body); };
    // Lives to the end of the load, so that loading_ stays raised through all the steps below and
    // filling the controls builds no list.
    const LoadingGuard filling(loading_);
    step([&] { navBar->showLine(kReportButton); });
    step([&] {
        sex_ = SexChoice::All;
        showSexChoice();
    });
    step([&] {
        // Emptied first, since a second load would otherwise add the same entries again.
        playersList->clear();
        playersList->addItems(ListTitles::playersListItems());
        // The drop-down is made as long as the list, so that it opens without scrolling where the
        // style honours the limit.
        playersList->setMaxVisibleItems(playersList->count());
        playersList->setCurrentIndex(0);
        feesList->clear();
        // The only entry, and already the current one. Picking it still sends activated, so the
        // box works like a button for the fees list.
        feesList->addItem(QStringLiteral("Players Fees"));
        feesList->setCurrentIndex(0);
    });
    step([&] { fillEventList(); });
    step([&] { optionsPanel->showStored(); });
    step([&] {
        const QSignalBlocker quiet(playerSortButton);
        playerSortButton->setChecked(true);
        preview->setZoom(ListPreview::Zoom::PageWidth);
    });
    step([&] { navBar->colour(kReportButton, shared.currentWindowColour, shared.panelColour); });
    return true;
}

// Fills the box with one row per event in the settings, counted from 1. The event number travels
// as the row's data, since row 0 holds event 1 and the text shown begins with the settings' own
// number for the event.
void ReportWindow::fillEventList() {
    const Table& ef = app_.session.entryFees();
    eventList->clear();
    const TournamentSettings& settings = app_.session.settings();
    for (int e = 1; e <= settings.eventCount(); ++e)
        eventList->addItem(
            settings.eventNumber(e) + QStringLiteral("   ") + ef.text(e, EF::EventName), e);
    // At most ten rows drop down and at least one: 4 events give 4, 12 give 10, and none gives 1.
    eventList->setDropDownRows(eventList->count() > 9 ? 10 : std::max(1, eventList->count()));
    if (eventList->count() > 0)
        eventList->setCurrentIndex(0);
}

bool ReportWindow::arriving(WinId from) {
    // From any window but the player window the preview starts empty; the
    // choices and the label stay as they were. The list kept is the list as
    // the file now holds it.
    if (from != WinId::Player)
        preview->clear();
    return true;
}

// Builds the list shown again if its sources have changed. Without a choice, or with the preview
// emptied by arriving, there is no list to keep up to date.
void ReportWindow::followFile() {
    if (!kind_ || preview->document().isEmpty())
        return;
    // Starts as true so that a comparison which fails counts as a change: the list is then built
    // again rather than left possibly out of date.
    bool changed = true;
    app_.quietly([&] { changed = builtFrom_.changed(); });
    if (!changed)
        return;
    // An event's list is headed by the event as it now stands.
    if (*kind_ == ListKind::EventEntries)
        app_.guardHandler(QStringLiteral("Report ReportPrint Routine."), [&] {
            // Only this heading is made from the event's own data. The other lists' headings come
            // from the choices made in the window, so a change in the file leaves them as they
            // are.
            const ListTitles::Heading h = ListTitles::event(app_.session.entryFees(), event_);
            title_ = h.title;
            // The label reads "None" after a change of the font size.
            if (listLabel->text() != QStringLiteral("None"))
                listLabel->setText(h.label);
        });
    // The director stays at the page and place he was reading.
    buildList(ListPreview::Place::Kept);
}

// Gives the button of the current choice the "on" colour and the others the "off" colour. It only
// paints, so sex_ has to be set before the call.
void ReportWindow::showSexChoice() {
    for (size_t i = 0; i < sexButtons.size(); ++i)
        WidgetColours::setBackColour(sexButtons[i], static_cast<size_t>(sex_) == i
                                                        ? app_.shared.buttonOnColour
                                                        : app_.shared.buttonOffColour);
}

bool ReportWindow::playersExist() const {
    return app_.session.players().rowCount() > 0;
}

SortOn ReportWindow::sortOn() const {
    return playerSortButton->isChecked() ? SortOn::Player : SortOn::Partner;
}

// ---------------------------------------------------------------------------
// Choosing a list

void ReportWindow::onEventChosen() {
    if (loading_)
        return;
    const int event = eventList->currentData().toInt();
    // An empty box has no data, which reads as 0 and is turned away here along with numbers above
    // the last event allowed.
    if (event < 1 || event > Rows::MaxEvents)
        return;
    const ListTitles::Heading h = ListTitles::event(app_.session.entryFees(), event);
    // Kept apart from the box, because later builds, after a change of options or of the file, use
    // event_ and not the row then selected.
    event_ = event;
    title_ = h.title;
    listLabel->setText(h.label);
    // Set before buildList, which does nothing without a kind and uses it to pick both the content
    // and the sources.
    kind_ = ListKind::EventEntries;
    buildList();
}

void ReportWindow::onPlayersListChosen() {
    if (loading_)
        return;
    const ListTitles::Heading h = ListTitles::players(playersList->currentIndex(), sex_);
    // A list without a heading title of its own is printed under the text of its entry in the box.
    title_ = h.title.isEmpty() ? playersList->currentText() : h.title;
    listLabel->setText(h.label);
    kind_ = ListKind::Players;
    buildList();
}

void ReportWindow::onFeesListChosen() {
    if (loading_)
        return;
    // The heading depends on the zero balances tick, so a change of the tick has to come through
    // here and not straight to buildList.
    const ListTitles::Heading h = ListTitles::fees(zeroBalancesBox->isChecked());
    title_ = h.title;
    listLabel->setText(h.label);
    kind_ = ListKind::Fees;
    buildList();
}

// Always moves on to the players list selected in the box, even when an event's entries or the
// fees were on show.
void ReportWindow::onSexClicked(SexChoice sex) {
    sex_ = sex;
    showSexChoice();
    onPlayersListChosen();
}

void ReportWindow::onZeroBalancesToggled() {
    if (loading_ || !playersExist())
        return;
    // The tick matters to the fees list alone. Before any choice kind_ is empty and compares
    // unequal, so nothing is built then either.
    if (kind_ == ListKind::Fees)
        onFeesListChosen();
}

void ReportWindow::onSortClicked() {
    if (loading_ || !playersExist())
        return;
    // title_ and the label do not depend on the sort, so building again is enough; before a list
    // is chosen buildList returns at once.
    buildList();
}

void ReportWindow::onFontSizeChanged() {
    // Only the label is reset. kind_ and title_ stay, so the same list is built again in the new
    // size under its old title.
    listLabel->setText(QStringLiteral("None"));
    buildList();
}

// ---------------------------------------------------------------------------
// Building

ReadStamps::Stamps ReportWindow::listSources() const {
    // Gathers one stamp for each source of the chosen list: two for the fees, three for a players
    // list, four for an event's entries. A field that listContent comes to use must be stamped
    // here too, or a change to it would leave the old list on show.
    const Session& s = app_.session;
    // Every list prints the club's name under the print options stored.
    ReadStamps::Stamps stamps{s.settings().changeStamp()};
    if (!kind_)
        return stamps;
    const Table& players = s.players();
    switch (*kind_) {
    case ListKind::Fees:
        stamps.push_back(players.changeStamp(FeesList::PlayerFields));
        break;
    case ListKind::EventEntries: {
        // Only these columns are stamped, besides the categories below, so that a change elsewhere
        // in the table does not by itself cause a new build.
        static constexpr int EventFields[] = {EF::EventName, EF::EventGrade};
        stamps.push_back(players.changeStamp(PairRows::PlayerFields));
        stamps.push_back(s.entryFees().changeStamp(EventFields));
        stamps.push_back(EventCategories::changeStamp(s.entryFees()));
        break;
    }
    case ListKind::Players: {
        const int list = playersList->currentIndex();
        // Lists of pairs draw on a different set of player fields from the other players lists, so
        // the stamp follows the row selected in the box.
        const bool pairs = list == ListTitles::Doubles || list == ListTitles::Mixed;
        stamps.push_back(pairs ? players.changeStamp(PairRows::PlayerFields)
                               : players.changeStamp(PlayerEntryLists::PlayerFields));
        stamps.push_back(EventCategories::changeStamp(s.entryFees()));
        break;
    }
    }
    return stamps;
}

// Reads the tables and the controls as they stand now and returns the lines to lay out. kind_ is
// dereferenced without a check, so it may be called only once a list has been chosen; buildList
// sees to that.
ListContent ReportWindow::listContent() const {
    const Table& players = app_.session.players();
    const Table& ef = app_.session.entryFees();
    const int events = app_.session.settings().eventCount();
    switch (*kind_) {
    case ListKind::EventEntries:
        return EventEntryList::build(players, ef, event_, sortOn());
    case ListKind::Fees:
        return FeesList::build(players, zeroBalancesBox->isChecked());
    case ListKind::Players:
        // The players lists are told apart in the second switch, by the row of the box.
        break;
    }
    switch (playersList->currentIndex()) {
    case ListTitles::EventsEntered:
        return PlayerEntryLists::playersEntries(players, ef, events, sex_);
    case ListTitles::Singles:
        return PlayerEntryLists::singlesPlayers(players, ef, events, sex_);
    case ListTitles::Doubles:
        return PartnerLists::doublesPartners(players, ef, events, sex_, sortOn());
    case ListTitles::Mixed:
        // The mixed list takes no sex: the All, Men and Women choice does not narrow it.
        return PartnerLists::mixedPartners(players, ef, events, sortOn());
    default:
        // No row selected, or a row not named above, gives a list without content.
        return {};
    }
}

void ReportWindow::buildList(ListPreview::Place place) {
    if (!kind_)
        return;
    // Building reads the tables and writes nothing: a failure is told, and
    // leaves the preview empty.
    const bool built = app_.guardHandler(QStringLiteral("Report ReportPrint Routine."), [&] {
        // Content, options and layout all run inside the guard, so an error in any of them makes
        // built false and showDocument is not reached with a half-made document.
        const ListContent content = listContent();
        const TournamentSettings& settings = app_.session.settings();
        ReportPrint::Options options;
        options.clubName = settings.clubName();
        options.title = title_;
        options.logoPath = app_.logoPath();
        ListPrintOptions::apply(optionsPanel->choice(), options);
        preview->showDocument(
            frame_.print(options, content.steps()),
            title_.isEmpty() ? QStringLiteral("List") : QStringLiteral("List - ") + title_, place);
    });
    // A list that could not be built, or whose sources cannot be stamped,
    // is built again at the next chance.
    if (!built || !app_.quietly([&] { builtFrom_.markRead(); }))
        builtFrom_.forget();
    // Without this the earlier list could stay on show under the label of the new choice.
    if (!built)
        preview->clear();
}

// ---------------------------------------------------------------------------
// Navigation bar

void ReportWindow::onNavBarPressed(int index) {
    // The next window loads and arrives through guarded steps of its own:
    // no transaction holds the switch, and what fails beside them is told.
    app_.guardHandler(QStringLiteral("Report Command1 Click Routine."),
                      [&] { Navigation::act(app_, WinId::Report, index); });
}
