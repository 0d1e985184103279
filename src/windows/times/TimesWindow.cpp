/*
 * Lays out the times window and turns the director's choices of report, match types and sex into a
 * document shown in the preview. load() puts the stored choices back into the controls and starts
 * a short timer, whose handler goes through onReportChosen() to buildReport() unless a report was
 * built in the meantime. The click handlers update the members and controls, store the choice,
 * then call buildReport(), which reads the tables with those members. busy_ makes the click
 * handlers and followFile() return at once while code sets the controls, and built_ keeps
 * followFile() idle until a first build. builtFrom_ holds the stamps by which followFile() decides
 * whether the report shown must be built again.
 */
#include "windows/times/TimesWindow.h"

#include "platform/Table.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "shell/NavBar.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/reports/TimesReport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/ListPreview.h"
#include "ui/PrintOptionsPanel.h"
#include "ui/WidgetColours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

using namespace FormLayout;

namespace {

constexpr int kTimesButton = static_cast<int>(WinId::Times);

// The frame belongs to its Qt parent, so callers keep the pointer only to put controls inside it.
QFrame* panel(QWidget* parent, qint64 colour, int left, int top, int width, int height) {
    auto* p = new QFrame(parent);
    WidgetColours::setBackColour(p, colour);
    place(p, left, top, width, height);
    return p;
}

QLabel* heading(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral(
        "color: rgb(255, 0, 0); font: bold 12pt \"Arial\"; text-decoration: underline;"));
    l->setAlignment(Qt::AlignCenter);
    place(l, left, top, width, height);
    return l;
}

// A caption wider on this screen than its design place keeps all its text.
void fitWidth(QWidget* w) {
    // Only ever widens, and must come after place(), whose width it compares: a box placed 65
    // pixels wide with a hint of 80 becomes 80, while one with a hint of 50 stays at 65.
    w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
}

// The height is left out because the controls of one set share it: 315 for the match types, 255
// for the reports.
struct Place {
    int left, top, width;
};

// What the reports are built from: the players' fields they print, every
// draw, the settings, the events' names and categories and the courts'
// matches now and next. A check-in or a payment builds nothing again.
ReadStamps::Stamps reportSources(const Session& s) {
    // The columns this window writes its own choices to, such as EF::TimesReport, are not in this
    // list. A new court column printed by a report has to be added here, or a change to it goes
    // unnoticed by this stamp.
    static constexpr int EntryFeesFields[] = {
        EF::EventName,       EF::CourtNumber,       EF::OnCourtEvent,    EF::OnCourtLine1,
        EF::OnCourtPartner1, EF::OnCourtLine2,      EF::OnCourtPartner2, EF::NextCourtEvent,
        EF::NextCourtLine1,  EF::NextCourtPartner1, EF::NextCourtLine2,  EF::NextCourtPartner2};
    return {s.players().changeStamp(TimesReport::PlayerFields), s.events().changeStamp(),
            s.settings().changeStamp(), s.entryFees().changeStamp(EntryFeesFields),
            EventCategories::changeStamp(s.entryFees())};
}

} // namespace

// The stamps' function captures the App by reference and is kept in builtFrom_, so the App must
// outlive the window. The controls exist once the constructor ends, but hold no stored choices
// until load().
TimesWindow::TimesWindow(App& app, QWidget* parent)
    : ChildWindow(parent), app_(app), builtFrom_([&app] { return reportSources(app.session); }) {
    setWindowTitle(QStringLiteral("Times & Match Reports"));
    // The report shown marks itself read as it is built.
    addPart(QStringLiteral("the report shown"), builtFrom_, [this] {
        // followFile() may return without building, so the answer is taken from the stamps:
        // buildReport() marks them read when it succeeds and forgets them when it fails.
        followFile();
        return builtFrom_.wasRead();
    });
    buildWindow();
}

// Runs once, from the constructor, and must come before load() and the handlers, which use the
// control pointers without checking them.
void TimesWindow::buildWindow() {
    WidgetColours::setBackColour(this, 0x00F8DFC0);
    setMinimumSize(tw(20145), tw(9960));
    navBar = new NavBar(app_.windows(), this);
    navBar->setOwnButton(WinId::Times, NavBar::OwnButton::DoesNothing);
    connect(navBar, &NavBar::pressed, this, &TimesWindow::onNavBarPressed);
    const qint64 panelColour = 0x00FDFEF1;

    // The match types and the sexes.
    QFrame* types = panel(this, panelColour, 120, 480, 8175, 1395);
    heading(types, QStringLiteral("Select The Match Types to Print"), 120, 60, 7995, 375);
    // Captions, tips and places share one index with typeBoxes. That index is also the number
    // onTypeClicked() gets and the position in ticks() and in the saved types, so reorder them all
    // together or not at all.
    const std::array<QString, 3> typeCaptions{QStringLiteral("Singles"), QStringLiteral("Doubles"),
                                              QStringLiteral("Mixed Doubles")};
    const std::array<QString, 3> typeTips{QStringLiteral("Show singles."),
                                          QStringLiteral("Show doubles."),
                                          QStringLiteral("Show mixed doubles.")};
    // The gaps leave fitWidth() some room: the first box ends at 240 + 975 = 1215 and the next
    // starts at 1440, the second ends at 1440 + 1095 = 2535 and the third starts at 2640.
    const std::array<Place, 3> typePlaces{{{240, 780, 975}, {1440, 780, 1095}, {2640, 780, 1575}}};
    for (size_t i = 0; i < typeBoxes.size(); ++i) {
        typeBoxes[i] = new QCheckBox(typeCaptions[i], types);
        typeBoxes[i]->setToolTip(typeTips[i]);
        place(typeBoxes[i], typePlaces[i].left, typePlaces[i].top, typePlaces[i].width, 315);
        fitWidth(typeBoxes[i]);
        const int box = static_cast<int>(i);
        // clicked is not emitted by setChecked(), so ticks set in load() or onReportChosen() do
        // not come back through this handler. The index is captured by value because the loop
        // variable is gone by the time of a click.
        connect(typeBoxes[i], &QCheckBox::clicked, this, [this, box] { onTypeClicked(box); });
    }
    const std::array<QString, 3> sexCaptions{QStringLiteral("All"), QStringLiteral("Men"),
                                             QStringLiteral("Women")};
    const std::array<QString, 3> sexTips{
        QStringLiteral("Left Click to display all entries in the list."),
        QStringLiteral("Left Click to display only male entries in the list."),
        QStringLiteral("Left Click to display only female entries in the list.")};
    const std::array<int, 3> sexLefts{4620, 5760, 6960};
    for (size_t i = 0; i < sexButtons.size(); ++i) {
        sexButtons[i] = button(types, sexCaptions[i], sexLefts[i], 720, 1035, 375, sexTips[i]);
        // This index is the very value stored in EF::TimesSexFilter: 0 for All, 1 for Men, 2 for
        // Women. Changing the buttons' order would change the meaning of stored choices.
        const int sex = static_cast<int>(i);
        connect(sexButtons[i], &QPushButton::clicked, this, [this, sex] { onSexPressed(sex); });
    }

    // The report choice.
    QFrame* reports = panel(this, panelColour, 8460, 480, 11535, 1395);
    heading(reports, QStringLiteral("Select What to Display and Print"), 60, 60, 11355, 315);
    // Listed by report number, not by position on screen: the left column holds report 3 above
    // report 1, the middle one report 0 above report 4, and report 2 stands alone on the right.
    const std::array<Place, TimesChoices::ReportCount> reportPlaces{{{4560, 540, 3795},
                                                                     {180, 960, 3795},
                                                                     {8580, 540, 3075},
                                                                     {180, 540, 4215},
                                                                     {4560, 960, 4035}}};
    reportGroup_ = new QButtonGroup(this);
    for (int r = 0; r < TimesChoices::ReportCount; ++r) {
        const Place& p = reportPlaces[static_cast<size_t>(r)];
        auto* b = new QRadioButton(TimesChoices::caption(r), reports);
        place(b, p.left, p.top, p.width, 255);
        fitWidth(b);
        // The group id is the report number, so idClicked hands onReportChosen() its argument
        // directly.
        reportGroup_->addButton(b, r);
        reportButtons[static_cast<size_t>(r)] = b;
    }
    connect(reportGroup_, &QButtonGroup::idClicked, this, &TimesWindow::onReportChosen);

    // The print options and the preview.
    QFrame* print = panel(this, panelColour, 120, 1980, 19935, 7935);
    optionsPanel =
        new PrintOptionsPanel(app_.session, app_.dialogs(), busy_, TimesChoices::printFields(),
                              {QStringLiteral("Times ReportClick Click Routine."),
                               QStringLiteral("Times ReportRadio Click Routine."),
                               QStringLiteral("Times ReportCombo Click Routine.")},
                              print);
    place(optionsPanel, 120, 0, 2640, 5400);
    optionsPanel->placeInColumn({600, 1200, 1800, 3375, {0, 2, 5, 3, 1, 4}});
    optionsPanel->fontSizeList->setToolTip(QStringLiteral("Select the font size."));
    optionsPanel->fontSizeLabel->setStyleSheet(
        QStringLiteral("color: rgb(0, 0, 255); font: 11.25pt \"Arial\";"));
    optionsPanel->bordersGroup->setStyleSheet(
        QStringLiteral("QGroupBox { color: rgb(0, 192, 0); font: 12pt \"Arial\"; }"));
    // The lambdas let buildReport() take its default place, so a change of print options shows the
    // report again from its first page.
    connect(optionsPanel, &PrintOptionsPanel::changed, this, [this] { buildReport(); });
    connect(optionsPanel, &PrintOptionsPanel::fontSizeChanged, this, [this] { buildReport(); });

    preview = new ListPreview(app_.printing, app_.dialogs(), print,
                              QStringLiteral("Times ReportPC Click Routine."));
    preview->placePreview(2880, 240, 16815, 7515);
    place(preview->pageWidthButton, 300, 5700, 2235, 375);
    place(preview->wholePageButton, 300, 6300, 2235, 375);
    place(preview->printButton, 300, 6900, 2235, 375);
    preview->pageWidthButton->setToolTip(QStringLiteral("Zoom to the page width."));
    preview->wholePageButton->setToolTip(QStringLiteral("Zoom to the whole page."));
    // Tab goes down the buttons as they stand.
    QWidget::setTabOrder(preview->pageWidthButton, preview->wholePageButton);

    firstBuildTimer.setSingleShot(true);
    firstBuildTimer.setInterval(FirstBuildDelayMs);
    connect(&firstBuildTimer, &QTimer::timeout, this, &TimesWindow::onFirstBuildTimeout);
}

// Reads the boxes as they stand, including ticks a report forced, so the result can differ from
// the stored mask.
TimesChoices::Ticks TimesWindow::ticks() const {
    return {typeBoxes[0]->isChecked(), typeBoxes[1]->isChecked(), typeBoxes[2]->isChecked()};
}

// marked_ is the button lit, sex_ the one the director picked. They are kept apart because a
// report may call for another button than the one picked, and buildReport() passes both on.
void TimesWindow::markSex(int sex) {
    marked_ = sex;
    for (size_t i = 0; i < sexButtons.size(); ++i)
        WidgetColours::setBackColour(sexButtons[i], static_cast<int>(i) == sex
                                                        ? app_.shared.buttonOnColour
                                                        : app_.shared.buttonOffColour);
}

// ---------------------------------------------------------------------------
// Loading

bool TimesWindow::load() {
    // The controls' handlers keep still while they are set by code; the
    // first report is built by the timer, unless the director chose one
    // first.
    const LoadingGuard filling(busy_);
    // On a second load this lets the timer build again; left true, onFirstBuildTimeout() would
    // return early and the preview would keep the report from before.
    built_ = false;
    // If restoring throws, the boxes stay unticked instead of keeping the ticks of an earlier
    // load.
    for (QCheckBox* box : typeBoxes)
        box->setChecked(false);
    navBar->showLine(kTimesButton);
    app_.guard(QStringLiteral("Times Form Load Routine."), [&] {
        const TimesChoices::Saved saved = TimesChoices::restore(app_.session.entryFees());
        for (size_t i = 0; i < typeBoxes.size(); ++i)
            typeBoxes[i]->setChecked(saved.types[i]);
        {
            // Only the group's signals are blocked; the radio button is still checked and the
            // group still unchecks the one before.
            const QSignalBlocker quiet(reportGroup_);
            reportButtons[static_cast<size_t>(saved.report)]->setChecked(true);
        }
        report_ = saved.report;
        title_ = TimesChoices::title(saved.report);
        optionsPanel->showStored();
        sex_ = saved.sex;
        // The saved sex is lit as it is for now. The first build passes through onReportChosen(),
        // which lights the button the report calls for and enables or disables the type boxes.
        markSex(saved.sex);
    });
    preview->setZoom(ListPreview::Zoom::PageWidth);
    // The timeout arrives through the event loop, after load() has returned and released busy_.
    // Calling onReportChosen() directly from here would do nothing, as it returns while busy_ is
    // set.
    firstBuildTimer.start();
    return true;
}

void TimesWindow::onFirstBuildTimeout() {
    // A single-shot timer that has fired is already stopped; this matters when the handler is
    // called before the time is up.
    firstBuildTimer.stop();
    // A report the director chose meanwhile is built already.
    if (built_)
        return;
    // The report as stored (no value counts as the first).
    int report = app_.session.entryFees().toInt(Rows::Settings, EF::TimesReport);
    // With five reports, a stored 4 is kept, while 5 or -1 falls back to CourtsNowAndNext. The
    // number indexes reportButtons below, and onReportChosen() would build nothing for one out of
    // range.
    if (report < 0 || report >= TimesChoices::ReportCount)
        report = TimesChoices::CourtsNowAndNext;
    {
        const QSignalBlocker quiet(reportGroup_);
        reportButtons[static_cast<size_t>(report)]->setChecked(true);
    }
    // This also stores the report number again, so a fallback chosen above replaces the stored
    // value.
    onReportChosen(report);
}

void TimesWindow::followFile() {
    // Before the first build there is nothing shown to follow.
    if (busy_ || !built_)
        return;
    // Starts as true so that a check that gives no answer leads to a new build rather than to a
    // report that may be out of date.
    bool changed = true;
    app_.quietly([&] { changed = builtFrom_.changed(); });
    // The director stays at the page and place he was reading.
    if (changed)
        buildReport(ListPreview::Place::Kept);
}

// ---------------------------------------------------------------------------
// Choices

void TimesWindow::store(const QString& routine, int field, int value) {
    // The same row onFirstBuildTimeout() reads the report number back from.
    app_.guard(routine, [&] { app_.session.entryFees().set(Rows::Settings, field, value); });
}

void TimesWindow::onReportChosen(int report) {
    if (busy_ || report < 0 || report >= TimesChoices::ReportCount)
        return;
    title_ = TimesChoices::title(report);
    report_ = report;
    {
        // Held in its own block so that busy_ covers setting the controls and storing the choice,
        // and is released before the report is built.
        const LoadingGuard choosing(busy_);
        // ticks() gives the boxes as the report before left them, but sex_ is the director's own
        // pick. It is not overwritten here, so a report that lights another button does not lose
        // it.
        const TimesChoices::Controls c = TimesChoices::controlsFor(report, ticks(), sex_);
        for (size_t i = 0; i < typeBoxes.size(); ++i) {
            typeBoxes[i]->setChecked(c.ticks[i]);
            typeBoxes[i]->setEnabled(c.typesEnabled);
        }
        markSex(c.markedSex);
        // The ticks forced here are not stored: the mask keeps the last
        // clicked.
        store(QStringLiteral("Times Option1 Click Routine."), EF::TimesReport, report);
    }
    buildReport();
}

void TimesWindow::onTypeClicked(int box) {
    if (busy_)
        return;
    if (TimesChoices::typesLocked(report_)) {
        // Qt has already toggled the box when clicked arrives. Under a report that locks the
        // types, unticking Doubles is therefore undone here, with nothing stored and nothing
        // built.
        typeBoxes[static_cast<size_t>(box)]->setChecked(true);
        return;
    }
    // The box clicked already has its new state, so the mask includes this click.
    store(QStringLiteral("Times Check2 Click Routine."), EF::TimesMatchTypes,
          TimesChoices::maskOf(ticks()));
    buildReport();
}

void TimesWindow::onSexPressed(int sex) {
    if (busy_)
        return;
    sex_ = sex;
    // The button lit is the one the current report calls for, while the value stored below is the
    // one pressed.
    markSex(TimesChoices::controlsFor(report_, ticks(), sex).markedSex);
    store(QStringLiteral("Times OpAllMenWomen Click Routine."), EF::TimesSexFilter, sex);
    buildReport();
}

// ---------------------------------------------------------------------------
// Building

void TimesWindow::buildReport(ListPreview::Place place) {
    // A report is chosen: from now on it follows the file.
    built_ = true;
    // Building reads the tables and writes nothing.
    try {
        const Session& s = app_.session;
        // Gathers the window's state in one value, so the report is built from the members and
        // controls as they are at this moment. Handlers must therefore update them before they
        // call buildReport().
        TimesReport::Choice c;
        c.report = report_;
        c.types = ticks();
        c.sex = sex_;
        c.markedSex = marked_;
        c.print = optionsPanel->choice();
        const QString logo = app_.logoPath();
        PageDocument doc = TimesReport::print(
            frame_, {s.players(), s.entryFees(), s.events(), app_.session.settings().eventCount()},
            c, logo);
        // A report without pages clears the preview, so the one shown before does not stay under
        // the new choices. It still counts as built and is marked read below. The document's name
        // is the button's caption without its '&' shortcut marks.
        if (doc.isEmpty())
            preview->clear();
        else
            preview->showDocument(
                std::move(doc),
                QStringLiteral("Times Report - ") +
                    QString(reportButtons[static_cast<size_t>(report_)]->text()).remove('&'),
                place);
        // A report shown afresh: its first page from its top, at the zoom
        // chosen.
        if (place == ListPreview::Place::FirstPage)
            preview->setZoom(preview->zoom());
        // Reached only when the document was both made and shown; an exception on the way goes to
        // forget() instead.
        builtFrom_.markRead();
    } catch (const std::exception& e) {
        // Built again at the next chance.
        builtFrom_.forget();
        // built_ stays true after a failure, so followFile() can still try again. Only exceptions
        // derived from std::exception are told here; others pass on to the caller.
        ErrorGuard::tell(app_.dialogs(), QString::fromUtf8(e.what()),
                         QStringLiteral("Times SetPrint Routine."));
    }
}

// ---------------------------------------------------------------------------
// Navigation bar

void TimesWindow::onNavBarPressed(int index) {
    // The next window loads and arrives through guarded steps of its own:
    // no transaction holds the switch, and what fails beside them is told.
    app_.guardHandler(QStringLiteral("Times Command1 Click Routine."),
                      [&] { Navigation::act(app_, WinId::Times, index); });
}
