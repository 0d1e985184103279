/*
 * Lets the user choose what to print and how, and keeps a preview in step with it. An option
 * handler stores its value and calls printSchedule, which gathers a request from the controls, the
 * last choice and the tab's offset, composes the document and hands it to the preview. The choice,
 * its text and its kind are set together and outlive the panel's closing, as do the offset and the
 * last border. The statistics page uses the same panel and preview with the schedule options
 * hidden. Printing sends whatever document the preview holds.
 */
#include "windows/schedule/PrintPanel.h"

#include "shell/App.h"
#include "tournament/players/Namesakes.h"
#include "tournament/schedule/EventStatisticsPage.h"
#include "tournament/schedule/UnplacedMatches.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/DropCombo.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"
#include "ui/OverlayPanel.h"
#include "ui/PagePreview.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

using namespace FormLayout;
namespace Opt = SchedulePrintOptions;

namespace {
const QString kDoPrint = QStringLiteral("PreShed DoPrint Routine.");

// Qt makes radio buttons under one parent exclude each other, so the parent passed in decides the
// group: sort, duplex side and border each have their own box. The position counts from that
// parent's corner.
QRadioButton* radio(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* r = new QRadioButton(caption, parent);
    place(r, left, top, width, 315);
    return r;
}

QCheckBox* tick(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* c = new QCheckBox(caption, parent);
    place(c, left, top, width, 315);
    return c;
}

// Setting a radio button on still turns off the others of its group, since Qt does that without
// signals of this button.
void setQuietly(QAbstractButton* button, bool on) {
    const QSignalBlocker quiet(button);
    button->setChecked(on);
}

} // namespace

// The controls must exist before they are connected. The explicit hide keeps Qt from showing the
// panel along with its parent, and makes showPanel's first test find it closed.
PrintPanel::PrintPanel(App& app, ScheduleWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    build();
    wireHandlers();
    hide();
}

void PrintPanel::build() {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, app_.shared.panelColour);
    choiceCaption = label(this, QStringLiteral("Select What to Print"), 360, 300, 4935);
    choiceList = combo(this, 360, 600, 4935);
    // The list shows the window's own model, so a row of the list is also the index that
    // onChoiceActivated looks up there.
    choiceList->setModel(window_.printChoices);
    choiceList->setDropDownRows(10);
    ListKeys::attach(choiceList, [this](int row) { return window_.printChoices->surnamesAt(row); });
    dayTextCaption = label(this, QStringLiteral("Text Instead of Day 1 Etc."), 360, 1200, 4935);
    dayTextBox = edit(this, 360, 1500, 4935);
    // No more than the field holds.
    dayTextBox->setMaxLength(Opt::DayTextLength);

    sortFrame = new QGroupBox(QStringLiteral("Sort On"), this);
    place(sortFrame, 360, 2100, 4935, 975);
    sortPlayerButton = radio(sortFrame, QStringLiteral("Player"), 240, 420, 2000);
    sortPlayerButton->setToolTip(QStringLiteral("Select to sort on the players surename."));
    sortTimeButton = radio(sortFrame, QStringLiteral("Match Time"), 2400, 420, 2300);
    sortTimeButton->setToolTip(QStringLiteral("Select to sort on the match times."));

    duplexFrame = new QGroupBox(QStringLiteral("Duplex"), this);
    place(duplexFrame, 360, 3240, 4935, 1200);
    duplexBox = tick(duplexFrame, QStringLiteral("Duplex"), 240, 360, 2000);
    verticalButton = radio(duplexFrame, QStringLiteral("Vertical"), 240, 780, 2000);
    horizontalButton = radio(duplexFrame, QStringLiteral("Horizontal"), 2400, 780, 2300);

    ifWinBox = tick(this, QStringLiteral("Show if win in knock out"), 360, 4560, 2900);
    shadingBox = tick(this, QStringLiteral("Shading"), 3360, 4560, 1935);
    playedBox = tick(this, QStringLiteral("Show played matches"), 360, 4920, 4935);
    finishedBox = tick(this, QStringLiteral("Don't show if player finished"), 360, 5280, 4935);

    borderFrame = new QGroupBox(QStringLiteral("Borders"), this);
    place(borderFrame, 360, 5760, 4935, 1500);
    // The index of a caption is the number stored for that border, so the order must stay as it
    // is.
    const char* const captions[6] = {"None",       "Box Colums", "Columns",
                                     "Top Bottom", "All",        "All Rows"};
    // Entries 2 and 4 share one place, as do 3 and 5. That works because 2 and 3 are hidden below;
    // they stay in the array so that 4 and 5 keep their numbers.
    const int places[6][2] = {{240, 360},  {2400, 360}, {240, 720},
                              {2400, 720}, {240, 720},  {2400, 720}};
    for (int i = 0; i < 6; ++i) {
        borderButtons[static_cast<size_t>(i)] =
            radio(borderFrame, QString::fromLatin1(captions[i]), places[i][0], places[i][1], 2100);
        borderButtons[static_cast<size_t>(i)]->setVisible(i != 2 && i != 3);
    }

    // These two lie over the right part of the day text box, which reaches from 360 to 5295, so
    // they cannot be shown together with it.
    fontSizeCaption = label(this, QStringLiteral("Font Size"), 3360, 1200, 1935);
    fontSizeList = combo(this, 3360, 1500, 1935);
    fontSizeList->addItems(Opt::fontSizes());
    fontSizeCaption->hide();
    fontSizeList->hide();

    wholePageButton = button(this, QStringLiteral("Zoom Whole Page"), 360, 7440, 2400, 420);
    pageWidthButton = button(this, QStringLiteral("Zoom Page Width"), 2895, 7440, 2400, 420);
    cancelButton = button(this, QStringLiteral("Cancel"), 360, 8040, 4935, 420);
    printButton = button(this, QStringLiteral("Print Report"), 360, 8640, 4935, 420);
}

PagePreview* PrintPanel::preview() {
    if (!preview_) {
        // Made last, in front of the controls, as if made with them.
        preview_ = new PagePreview(this);
        // Qt does not show a child that is added to a parent already on screen, hence the show
        // below.
        place(preview_, 5640, 120, 14055, 9135);
        if (isVisible())
            preview_->show();
    }
    return preview_;
}

// Qt has already shown the existing children when this event arrives, so a preview made here comes
// up through the show call in preview().
void PrintPanel::showEvent(QShowEvent* event) {
    preview();
    QFrame::showEvent(event);
}

// The signals used here (clicked, activated, textEdited) come from the user's actions and not from
// setChecked, setCurrentIndex or setText, so filling the controls from code does not run the
// handlers.
void PrintPanel::wireHandlers() {
    connect(choiceList, &QComboBox::activated, this, &PrintPanel::onChoiceActivated);
    connect(dayTextBox, &QLineEdit::textEdited, this, &PrintPanel::onDayTextEdited);
    connect(dayTextBox, &QLineEdit::returnPressed, this, &PrintPanel::onDayTextEntered);
    connect(sortPlayerButton, &QRadioButton::clicked, this, [this] { onSortClicked(0); });
    connect(sortTimeButton, &QRadioButton::clicked, this, [this] { onSortClicked(1); });
    connect(shadingBox, &QCheckBox::clicked, this, &PrintPanel::onShadingClicked);
    connect(fontSizeList, &QComboBox::activated, this, &PrintPanel::onFontSizeChosen);
    for (int i = 0; i < 6; ++i)
        connect(borderButtons[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { onBorderClicked(i); });
    connect(duplexBox, &QCheckBox::clicked, this, &PrintPanel::onDuplexClicked);
    connect(verticalButton, &QRadioButton::clicked, this, &PrintPanel::onDuplexSideClicked);
    connect(horizontalButton, &QRadioButton::clicked, this, &PrintPanel::onDuplexSideClicked);
    connect(ifWinBox, &QCheckBox::clicked, this, &PrintPanel::onIfWinClicked);
    connect(playedBox, &QCheckBox::clicked, this, &PrintPanel::onPlayedClicked);
    connect(finishedBox, &QCheckBox::clicked, this, &PrintPanel::onFinishedClicked);
    connect(wholePageButton, &QPushButton::clicked, this, [this] { preview()->zoomWholePage(); });
    connect(pageWidthButton, &QPushButton::clicked, this, [this] { preview()->zoomPageWidth(); });
    connect(cancelButton, &QPushButton::clicked, this, &PrintPanel::onCancelClicked);
    // printSchedule and onStatisticsClicked fetch this object with OverlayPanel::of, so it has to
    // exist before the panel first opens.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelButton)});
    connect(printButton, &QPushButton::clicked, this, &PrintPanel::onPrintReportClicked);
}

// ---------------------------------------------------------------------------
// The options

void PrintPanel::restore() {
    // The duplex box is read before showOptions sets it, because its present state is an input to
    // reading the stored options.
    showOptions(readStored(app_, duplexBox->isChecked()));
}

Opt::Options PrintPanel::readStored(App& app, bool duplexTicked) {
    const Opt::Options o = Opt::restore(app.session.schedule(), duplexTicked);
    // A stored index that names no button is told, as the restore goes on.
    if (o.sort < 0 || o.border < 0)
        app.dialogs().message(QStringLiteral("Application Error"),
                              QStringLiteral("A stored print option names no button.\n"
                                             "PreShed SetUpReport Routine."),
                              Dialogs::Buttons::Ok);
    // A negative index is returned as it is; showOptions then leaves that group of buttons alone.
    return o;
}

// The flag makes the handlers that would print return at once while the controls are filled, and
// the rollback restores it on every way out. A negative sort or border keeps the button that was
// checked before.
void PrintPanel::showOptions(const Opt::Options& o) {
    const QScopedValueRollback restoring(restoring_, true);
    if (o.sort >= 0)
        setQuietly(o.sort == 1 ? sortTimeButton : sortPlayerButton, true);
    setQuietly(shadingBox, o.shading);
    {
        const QSignalBlocker quiet(fontSizeList);
        fontSizeList->setCurrentIndex(o.fontSizeRow);
    }
    // The value indexes the array directly, so it must be below 6.
    if (o.border >= 0)
        setQuietly(borderButtons[static_cast<size_t>(o.border)], true);
    {
        const QSignalBlocker quiet(dayTextBox);
        dayTextBox->setText(o.dayText);
    }
    setQuietly(duplexBox, o.duplex);
    // This reads the duplex box, so it has to follow the line that sets it.
    showDuplexSides();
    // Only the wanted side is set on; the other goes off because both are in one group.
    setQuietly(o.vertical ? verticalButton : horizontalButton, true);
    setQuietly(ifWinBox, o.ifWin);
    setQuietly(playedBox, o.showPlayed);
    setQuietly(finishedBox, o.hideFinished);
}

// Reads the controls and not the stored records. With neither sort button checked the sort comes
// out as 0, by player.
Opt::Options PrintPanel::options() const {
    Opt::Options o;
    o.sort = sortTimeButton->isChecked() ? 1 : 0;
    o.shading = shadingBox->isChecked();
    o.fontSizeRow = fontSizeList->currentIndex();
    // Stays -1 when no border is checked, which makes request() fall back on the border printed
    // before. With "All" checked the loop stops at 4.
    o.border = -1;
    for (int i = 0; i < 6; ++i)
        if (borderButtons[static_cast<size_t>(i)]->isChecked()) {
            o.border = i;
            break;
        }
    o.dayText = dayTextBox->text();
    o.duplex = duplexBox->isChecked();
    o.vertical = verticalButton->isChecked();
    o.ifWin = ifWinBox->isChecked();
    o.showPlayed = playedBox->isChecked();
    o.hideFinished = finishedBox->isChecked();
    return o;
}

void PrintPanel::store(Opt::Record record, const QVariant& value, const QString& routine) {
    app_.guard(routine, [&] { Opt::store(app_.session.schedule(), record, value); });
}

// During a restore nothing is stored or printed. Otherwise the print follows even if the store
// failed, and since request() takes the options from the controls, it carries the new value.
void PrintPanel::storeAndPrint(Opt::Record record, const QVariant& value, const QString& routine) {
    if (restoring_)
        return;
    store(record, value, routine);
    printSchedule();
}

// Each edit is stored, but the printout is not built again until Enter is pressed, which spares a
// rebuild for every letter.
void PrintPanel::onDayTextEdited() {
    store(Opt::DayTextRecord, dayTextBox->text(), QStringLiteral("PreShed Ft1 Change  Routine."));
}

void PrintPanel::onDayTextEntered() {
    printSchedule();
    // The keyboard stays in the box after the rebuild, so the text can be changed further.
    dayTextBox->setFocus();
}

// 0 stands for the player and 1 for the match time, the same numbers that showOptions and
// options() use.
void PrintPanel::onSortClicked(int button) {
    storeAndPrint(Opt::SortRecord, button, QStringLiteral("PreShed ReportSort Click  Routine."));
}

void PrintPanel::onShadingClicked() {
    storeAndPrint(Opt::ShadingRecord, shadingBox->isChecked() ? 1 : 0,
                  QStringLiteral("PreShed ReportClick Click  Routine."));
}

// Prints only while the panel is open, because printSchedule would open it. A size set while it is
// hidden is just stored.
void PrintPanel::onFontSizeChosen(int row) {
    if (restoring_)
        return;
    store(Opt::FontSizeRecord, row, QStringLiteral("PreShed ReportCombo ItemChange  Routine."));
    if (isVisible())
        printSchedule();
}

void PrintPanel::onBorderClicked(int button) {
    storeAndPrint(Opt::BorderRecord, button, QStringLiteral("PreShed ReportRadio Click  Routine."));
}

// Hiding the two sides does not change which one is checked, so the side is still there when
// duplex is ticked again, and options() reports it either way.
void PrintPanel::showDuplexSides() {
    verticalButton->setVisible(duplexBox->isChecked());
    horizontalButton->setVisible(duplexBox->isChecked());
}

// Written out instead of using storeAndPrint, because the side buttons have to follow the box
// between the store and the print.
void PrintPanel::onDuplexClicked() {
    if (restoring_)
        return;
    store(Opt::DuplexRecord, duplexBox->isChecked() ? 1 : 0,
          QStringLiteral("PreShed ReportDuplex Click  Routine."));
    showDuplexSides();
    printSchedule();
}

// Serves both side buttons. Qt has switched the group before it emits clicked, so a click on
// "Horizontal" finds the vertical button off and stores 0; "Vertical" stores -1, not the 1 that
// the tick boxes use.
void PrintPanel::onDuplexSideClicked() {
    storeAndPrint(Opt::VerticalRecord, verticalButton->isChecked() ? -1 : 0,
                  QStringLiteral("PreShed ReportVerHor Click  Routine."));
}

// The box already has its new state when clicked arrives, so the value stored is the one the user
// now sees.
void PrintPanel::onIfWinClicked() {
    storeAndPrint(Opt::IfWinRecord, ifWinBox->isChecked() ? 1 : 0,
                  QStringLiteral("PreShed IfWin Click  Routine."));
}

void PrintPanel::onPlayedClicked() {
    storeAndPrint(Opt::PlayedRecord, playedBox->isChecked() ? 1 : 0,
                  QStringLiteral("PreShed PPlayed Click  Routine."));
}

// Ticked means hide: 1 leaves finished players out, whereas the 1 of the played box brings matches
// in.
void PrintPanel::onFinishedClicked() {
    storeAndPrint(Opt::FinishedRecord, finishedBox->isChecked() ? 1 : 0,
                  QStringLiteral("PreShed SifFinih Click Routine."));
}

// ---------------------------------------------------------------------------
// The choice and the printout

QString PrintPanel::shownText(const HighlightLists::Item& item) {
    // A sheet reads as its two columns; anything else with its second
    // column first, so that a player reads given name before surname.
    if (item.kind == HighlightLists::Item::Sheet)
        return item.first + QStringLiteral("  ") + item.second;
    return Namesakes::withMark(item.second + QStringLiteral("  ") + item.first, item.mark);
}

// An index without an item changes nothing, so the choice before stays in force.
void PrintPanel::onChoiceActivated(int index) {
    if (window_.ignoringEvents())
        return;
    const HighlightLists::Item* item = window_.printChoices->item(index);
    if (!item)
        return;
    // A copy is kept, so the choice holds even if the list is filled anew.
    chosen_ = *item;
    choiceText_ = shownText(chosen_);
    choiceList->setBoxText(choiceText_);
    // The kind is what the item names, never a word of its text.
    switch (chosen_.kind) {
    case HighlightLists::Item::AllPlayers:
        kind_ = SchedulePrint::AllPlayers;
        break;
    case HighlightLists::Item::Event:
        kind_ = SchedulePrint::OneEvent;
        break;
    case HighlightLists::Item::Sheet:
        kind_ = SchedulePrint::OneSheet;
        break;
    case HighlightLists::Item::Player:
        kind_ = SchedulePrint::OnePlayer;
        break;
    // Every kind not named above prints all matches.
    default:
        kind_ = SchedulePrint::AllMatches;
        break;
    }
    // With the panel closed the choice is only remembered, and the next PRINT uses it.
    if (isVisible())
        printSchedule();
}

// Changes no state itself; printSchedule keeps the resulting border afterwards.
SchedulePrint::Request PrintPanel::request() const {
    SchedulePrint::Request r;
    const Session& s = app_.session;
    r.kind = kind_;
    r.offset = offset_;
    // Offset 0 means the automatic grid and any other the manual one. The request gets one more
    // than the grid's count, so 30 rows are passed as 31.
    r.rows = (offset_ == 0 ? window_.gridRows() : window_.manualRows()) + 1;
    r.courts = window_.gridCourts();
    r.event = chosen_.event;
    r.sheet = chosen_.sheet;
    r.player = chosen_.player;
    // The text is empty until a choice is made. The two leading spaces are the ones shownText puts
    // between the columns when the second column is blank.
    r.choice = choiceText_.isEmpty() && kind_ == SchedulePrint::AllMatches
                   ? QStringLiteral("  All Matches")
                   : choiceText_;
    // The set-up's totals of matches to play, less those of the chosen
    // events that the printed grid does not hold (a late entry's, until the
    // next compile): the heading claims no match the grid lacks.
    const EventStatisticsPage::Figures shown = window_.setup->shownFigures();
    const UnplacedMatches::KindCount lacking =
        UnplacedMatches::byKind(window_.unplacedMatches({offset_}), s.entryFees());
    // Works on figures held as text: "12" less 2 gives "10", and "1" less 3 gives "0", never a
    // negative number. Text that is not a number, or a figure that lacks nothing, is passed on
    // unchanged.
    const auto less = [](const QString& figure, int lacked) {
        bool number = false;
        const int n = figure.toInt(&number);
        return number && lacked > 0 ? QString::number(std::max(0, n - lacked)) : figure;
    };
    r.totalRoundRobin = less(shown.totalRoundRobin, lacking.roundRobin);
    r.totalKnockout = less(shown.totalKnockout, lacking.knockout);
    // The total is lowered from its own shown figure and not added up from the two above.
    r.total = less(shown.total, lacking.roundRobin + lacking.knockout);
    r.clubName = s.settings().clubName();
    // Events are numbered from 1 to 40 here; outside that range, as when no event is chosen, no
    // name is looked up.
    if (r.event >= 1 && r.event <= 40)
        r.eventName = s.entryFees().text(Rows::eventRow(r.event), EF::EventName);
    r.logoPath = app_.logoPath();
    // The last border is put in first and replaced below only if the chosen option names a border
    // style.
    r.border = border_;
    r.options = options();
    if (const auto chosen = PageTable::borderOf(Opt::borderStyle(r.options.border)))
        r.border = *chosen;
    return r;
}

// The state is read before show(), which would otherwise make every call look like a reopening.
// The callers move the keyboard only on a true result, so a rebuild in an open panel does not take
// it from the control in use.
bool PrintPanel::showPanel() {
    const bool opening = isHidden();
    window_.keepSelectionOffPrint(true);
    show();
    raise();
    return opening;
}

void PrintPanel::closePanel() {
    // The keyboard goes back as it hides to the button the panel was opened
    // from (PRINT or "Print Event Statistics"), which the panel covered.
    hide();
    // Undoes the setting made in showPanel, so each way of closing has to pass through here.
    window_.keepSelectionOffPrint(false);
}

// Covers just the controls named in the list; the duplex box, the other ticks, the zoom buttons
// and the print buttons stay as they are for the statistics page.
void PrintPanel::showScheduleOptions(bool shown) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{borderFrame, choiceCaption, dayTextCaption, choiceList,
                                         dayTextBox, shadingBox, sortFrame})
        w->setVisible(shown);
}

void PrintPanel::printSchedule() {
    // Qt stacks override cursors, so this one needs exactly the one restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opening = showPanel();
    // Shows all the options again, since the statistics page may have hidden them. It must come
    // before the lines below, which hide those that do not suit the kind.
    showScheduleOptions(true);
    window_.closeSavedSchedules();
    // One event, for example, shows the day text and no sort box. One player shows the sort box,
    // and the day text only when sorted on match time.
    const bool grid = kind_ == SchedulePrint::AllMatches || kind_ == SchedulePrint::OneEvent ||
                      kind_ == SchedulePrint::OneSheet;
    // The day text serves the grids and the lists sorted on time.
    const bool dayText = grid || sortTimeButton->isChecked();
    dayTextBox->setVisible(dayText);
    dayTextCaption->setVisible(dayText);
    sortFrame->setVisible(!grid);
    // Opened, the panel takes the keyboard on its first control shown.
    if (opening)
        OverlayPanel::of(this)->takeKeyboard();
    ErrorGuard::run(nullptr, app_.dialogs(), kDoPrint, [&] {
        const SchedulePrint::Request r = request();
        // Kept for the next request, which falls back on it when no border is chosen.
        border_ = r.border;
        // The printout's name (its PDF file's, without a printer) says
        // which tab's schedule it holds; the heading on the page does not.
        const QString tab = offset_ == Rows::schManualRow(0) ? QStringLiteral("Manual Schedule - ")
                                                             : QStringLiteral("Auto Schedule - ");
        preview()->showDocument(
            SchedulePrint::compose(app_.session.schedule(), app_.session.players(), r),
            tab + r.choice);
    });
    QApplication::restoreOverrideCursor();
}

// The offset stays set after this click, so later changes of an option rebuild the schedule of the
// same tab.
void PrintPanel::onPrintScheduleClicked(bool manual) {
    // The last choice made is printed, from the schedule of the tab.
    offset_ = manual ? Rows::schManualRow(0) : Rows::schAutoRow(0);
    printSchedule();
}

// Prints the document in the preview without building it again, so the same button serves a
// schedule and the statistics page, each under the name given with it.
void PrintPanel::onPrintReportClicked() {
    app_.printing.print(preview()->document(), app_.dialogs(),
                        QStringLiteral("PreShed ReportPC Click  Routine."), preview()->name());
    // A failed print closes the panel all the same.
    closePanel();
}

void PrintPanel::onCancelClicked() {
    closePanel();
}

// The options are hidden before the panel opens, so that the keyboard goes to a control that stays
// on view. The last choice and offset are left alone, and the next schedule printout takes them up
// again.
void PrintPanel::onStatisticsClicked() {
    showScheduleOptions(false);
    fontSizeCaption->hide();
    fontSizeList->hide();
    if (showPanel())
        OverlayPanel::of(this)->takeKeyboard();
    ErrorGuard::run(
        nullptr, app_.dialogs(), QStringLiteral("PreShed Pushbutton2 Click  Routine."), [&] {
            const Session& s = app_.session;
            const SetupTab& t = *window_.setup;
            // Starts from the totals the set-up tab shows and adds to them the club, the logo, the
            // events and the order.
            EventStatisticsPage::Figures f = t.shownFigures();
            f.clubName = s.settings().clubName();
            f.logoPath = app_.logoPath();
            f.withEmptyEvents =
                app_.session.settings().allowed(TournamentSettings::ShowEventsWithoutMatches);
            const Table& fees = s.entryFees();
            MatchesToPlay toPlays{};
            gatherMatchesToPlay(s, s.settings().eventCount(), toPlays);
            // Events count from 1 but the arrays from 0, so event 3 reads toPlays[2] and
            // selected[2]. No event after the fortieth is listed, whatever the count in the
            // settings.
            for (int e = 1; e <= app_.session.settings().eventCount() && e <= 40; ++e) {
                EventStatisticsPage::Event ev;
                const int toPlay = toPlays[static_cast<size_t>(e - 1)];
                ev.entry = {s.settings().eventNumber(e),
                            fees.text(Rows::eventRow(e), EF::EventName), QString::number(toPlay)};
                ev.selected = t.selection().selected[static_cast<size_t>(e - 1)];
                ev.toPlay = toPlay;
                f.events.push_back(ev);
            }
            // Forty entries are added in every case. value() gives an empty string where the list
            // is too short, so an unused position becomes a blank line rather than a read past the
            // end.
            for (int n = 1; n <= 40; ++n) {
                const QStringList e = t.orderEntry(n);
                f.order.push_back({e.value(0), e.value(1), e.value(2)});
            }
            preview()->showDocument(EventStatisticsPage::compose(f),
                                    QStringLiteral("Event Statistics"));
        });
}
