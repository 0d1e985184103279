/*
 * Drives the times window through real mouse clicks and compares three things after each step:
 * what the widgets show, what the settings row of the file holds, and what the previewed document
 * prints. Every test starts from a fixture that init builds, and most open the window with
 * openTimes, which can run the delayed first build by hand so that no test waits for a timer.
 * Settings are written with store before opening, or changed afterwards to see whether the report
 * follows. Widgets and file are checked separately because they may differ on purpose: some
 * reports show all types ticked while the file keeps a narrower choice.
 */
#include "app/MainWindow.h"
#include "platform/Cell.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "shell/Windows.h"
#include "support/TestSupport.h"
#include "tournament/reports/TimesChoices.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/ListPreview.h"
#include "ui/PagePreview.h"
#include "ui/PrintOptionsPanel.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerWindow.h"
#include "windows/times/TimesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace TestSupport;

// The times window as a director uses it: opened from the bar with the
// choices it was left with, a report, its match types and sexes chosen,
// the options changed, the report printed, and the same window after a
// restart.
class TestTimesWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every test function and every data row, and does
    // not count them as tests. A slot ending in _data supplies the rows for the slot of the same
    // name without the ending, so the two must be renamed together.
    void init();
    void cleanup();
    void opensFromTheBarWithDefaults();
    void storedChoiceRestored_data();
    void storedChoiceRestored();
    void choiceHandlers_data();
    void choiceHandlers();
    void printOptionsAreStoredAndShown();
    void reopenedAfterARestartAsItWasLeft();
    void showingAgainShowsWhatTheFileHolds();
    void aReportChosenBeforeTheFirstBuildIsKept_data();
    void aReportChosenBeforeTheFirstBuildIsKept();
    void aReportInFrontKeepsItsPlace_data();
    void aReportInFrontKeepsItsPlace();
    void aReportIsBuiltAgainWhenAFieldItPrintsChanges_data();
    void aReportIsBuiltAgainWhenAFieldItPrintsChanges();

private:
    // Opens the window by the bar; its first report built when `build`.
    TimesWindow* openTimes(bool build = true);
    // Writes the given fields of the settings row in one action. Passing an empty QVariant clears
    // a field, which is how the tests imitate a choice that was never made.
    void store(const std::vector<std::pair<int, QVariant>>& fields);
    // Returns the raw cell and not an int, so that a test can tell an empty or textual cell from a
    // number before converting it.
    QVariant stored(int field) const {
        return fx_->app->session.entryFees().value(Rows::Settings, field);
    }
    QString title() const;

    // Owns the application under test. Pointers taken from it, player_ among them, have to be
    // fetched again when it is replaced.
    std::unique_ptr<Fixture> fx_;
    // The window whose bar openTimes clicks. It is not owned here; init sets it, and a test that
    // replaces fx_ must set it again before opening anything.
    PlayerWindow* player_ = nullptr;
};

namespace {

// The order matters: storedChoiceRestored_data pairs these fields by index with its names,
// defaults, valid and out of range values, so a field added or moved here must be added or moved
// there too.
const std::array<int, 6> kFields{EF::TimesMatchTypes, EF::TimesSexFilter, EF::TimesReport,
                                 EF::TimesShading,    EF::TimesFontSize,  EF::TimesBorders};

// Reads a choice back from the widgets and never from the file, in the same numbering the file
// uses, so the two can be compared directly. A group of buttons with none checked gives -1, which
// matches no expected value. Borders are the default case, so a new field needs a case of its own
// or it would be read as borders.
int shownChoice(TimesWindow* w, int field) {
    switch (field) {
    case EF::TimesMatchTypes:
        // The ticks become a bit mask: singles 1, doubles 2, mixed 4. All three give 7, and
        // doubles with mixed give 6.
        return TimesChoices::maskOf(w->ticks());
    case EF::TimesSexFilter:
        return w->markedSex();
    case EF::TimesReport:
        for (int r = 0; r < TimesChoices::ReportCount; ++r)
            if (w->reportButtons[static_cast<size_t>(r)]->isChecked())
                return r;
        return -1;
    case EF::TimesShading:
        return w->optionsPanel->shadingBox->isChecked() ? 1 : 0;
    case EF::TimesFontSize:
        return w->optionsPanel->fontSizeList->currentIndex();
    default:
        for (int b = 0; b < 6; ++b)
            if (w->optionsPanel->borderButtons[static_cast<size_t>(b)]->isChecked())
                return b;
        return -1;
    }
}

} // namespace

// Men Adams (singles and doubles) and Brown (doubles); women Cole
// (singles) and Dale (mixed); a court with a match on it.
void TestTimesWindow::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Singles", 0, 0},
                       {2, "Mens Doubles", 2, 0},
                       {3, "Womens Singles", 1, 0},
                       {4, "Mixed", 4, 0}});
    addPlayers(app, {entrant(1, "Adams", "Al", "A", 0, "Open", {1, 2}, 2),
                     entrant(2, "Brown", "Bo", "B", 0, "Open", {2}, 1),
                     entrant(3, "Cole", "Cy", "C", 1, "Open", {3}),
                     entrant(4, "Dale", "Di", "D", 1, "Open", {4})});
    // Only players 1 to 4 are entered above; the sheets fill the other places with numbers 5 to
    // 17, each used once. Adams, for example, meets 5 and 6 in event 1 and plays with Brown
    // against the pairs 7, 8 and 9, 10 in event 2.
    makeRoundRobinSheets(app, 1, {{{1}, {5}, {6}}}, 3);
    makeRoundRobinSheets(app, 2, {{{1, 2}, {7, 8}, {9, 10}}}, 3);
    makeRoundRobinSheets(app, 3, {{{3}, {11}, {12}}}, 3);
    makeRoundRobinSheets(app, 4, {{{4, 13}, {14, 15}, {16, 17}}}, 3);
    layOutCourts(app, {{{1}}});
    // This match gives the first report its line "Adams Al v Five Ed", which several tests look
    // for to know that the report was built from the file.
    putOnCourt(app, 1, {1, "Adams Al", QString(), "Five Ed"});
    player_ = loadWindows(*fx_);
    // When a check fails in init, Qt Test does not run the test function, so the tests may use
    // player_ without checking it.
    QVERIFY(player_);
}

// Runs after a failed test as well, so no file or window carries over to the next row. player_ is
// left as it is, because init sets it again before its next use.
void TestTimesWindow::cleanup() {
    fx_.reset();
}

// Returns null when the bar button is disabled or the loaded window is of another type, so callers
// check the result first. With build true a pending first build is run at once; with build false
// the window is returned as loaded, its timer still running.
TimesWindow* TestTimesWindow::openTimes(bool build) {
    QPushButton* bar = player_->navBar->button(WinId::Times);
    if (!bar->isEnabled())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton);
    auto* w = qobject_cast<TimesWindow*>(fx_->app->windows().loaded(WinId::Times));
    if (w && build && w->firstBuildTimer.isActive()) {
        // The timer is stopped before its handler is called directly, otherwise it would fire
        // later and build the report a second time in the middle of a test. A window whose timer
        // is not running is left alone.
        w->firstBuildTimer.stop();
        w->onFirstBuildTimeout();
    }
    return w;
}

void TestTimesWindow::store(const std::vector<std::pair<int, QVariant>>& fields) {
    Table& ef = fx_->app->session.entryFees();
    // QVERIFY returns only from this helper when it fails. The test is then marked as failed, but
    // the caller carries on with its next line.
    QVERIFY(action(fx_->app->session, [&] {
        for (const auto& [field, value] : fields)
            ef.set(Rows::Settings, field, value);
    }));
}

// Finds the heading as printed by searching all pages for a text that starts with the report's
// title and a comma; the rest of that text names the types and the sexes. An empty string means
// that no heading was printed. The window must already be loaded.
QString TestTimesWindow::title() const {
    auto* w = qobject_cast<TimesWindow*>(fx_->app->windows().loaded(WinId::Times));
    const PageDocument& doc = w->preview->document();
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageText& t : doc.page(p).texts)
            if (t.text.startsWith(w->reportTitle() + QStringLiteral(", ")))
                return t.text;
    return QString();
}

void TestTimesWindow::opensFromTheBarWithDefaults() {
    // A file in which the window was never opened.
    store({{EF::TimesMatchTypes, QVariant()},
           {EF::TimesSexFilter, QVariant()},
           {EF::TimesReport, QVariant()},
           {EF::TimesShading, QVariant()},
           {EF::TimesFontSize, QVariant()},
           {EF::TimesBorders, QVariant()}});
    TimesWindow* w = openTimes(false);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Times & Match Reports"));
    // The first report waits for the timer.
    QVERIFY(w->firstBuildTimer.isActive());
    QVERIFY(w->firstBuildTimer.isSingleShot());
    QCOMPARE(w->firstBuildTimer.interval(), 20);
    QVERIFY(w->preview->document().isEmpty());
    // Opening the window has already written the defaults into the cleared fields, before any
    // report is built: 7, all three types, for the match types and 0 for the others.
    for (int f : kFields)
        QCOMPARE(stored(f).toInt(), f == EF::TimesMatchTypes ? 7 : 0);
    w->firstBuildTimer.stop();
    w->onFirstBuildTimeout();
    QVERIFY(!w->busy());
    QCOMPARE(w->chosenReport(), 0);
    QVERIFY(w->reportButtons[0]->isChecked());
    // The first report covers all types, so its boxes are ticked and cannot be changed.
    for (QCheckBox* box : w->typeBoxes) {
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    QCOMPARE(WidgetColours::backColour(w->sexButtons[0]), fx_->app->shared.buttonOnColour);
    QCOMPARE(WidgetColours::backColour(w->sexButtons[2]), fx_->app->shared.buttonOffColour);
    QCOMPARE(w->optionsPanel->fontSizeList->currentText(), QStringLiteral("6"));
    QVERIFY(!w->optionsPanel->shadingBox->isChecked());
    QVERIFY(w->optionsPanel->borderButtons[0]->isChecked());
    QCOMPARE(w->preview->zoom(), ListPreview::Zoom::PageWidth);
    QCOMPARE(title(),
             QStringLiteral("Players Playing and Sheduled Next, Singles, Doubles, Mixed,   "
                            "(Men and Women)"));
    QVERIFY(w->preview->document().find(QStringLiteral("Adams Al v Five Ed")));
    // Its own line under the bar, and no button recoloured.
    QVERIFY(w->navBar->lines[static_cast<size_t>(WinId::Times)]->isVisible());
    QVERIFY(!w->navBar->lines[static_cast<size_t>(WinId::Player)]->isVisible());
    for (QPushButton* b : w->navBar->buttons)
        QCOMPARE(WidgetColours::backColour(b), qint64(-1));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestTimesWindow::aReportChosenBeforeTheFirstBuildIsKept_data() {
    QTest::addColumn<int>("report");
    QTest::newRow("third report") << 2;
    QTest::newRow("last report") << TimesChoices::ReportCount - 1;
}

// A report the director clicks as the window opens, before its first
// report is built, is stored and shown, and the first build keeps it.
void TestTimesWindow::aReportChosenBeforeTheFirstBuildIsKept() {
    QFETCH(int, report);
    TimesWindow* w = openTimes(false);
    QVERIFY(w);
    QVERIFY(w->firstBuildTimer.isActive());
    QTest::mouseClick(w->reportButtons[static_cast<size_t>(report)], Qt::LeftButton);
    QCOMPARE(stored(EF::TimesReport).toInt(), report);
    QCOMPARE(w->chosenReport(), report);
    // The first build's timer, run as it fires.
    if (w->firstBuildTimer.isActive()) {
        // Skipped when the click has already ended the wait. The checks that follow must hold
        // either way.
        w->firstBuildTimer.stop();
        w->onFirstBuildTimeout();
    }
    QCOMPARE(w->chosenReport(), report);
    QVERIFY(w->reportButtons[static_cast<size_t>(report)]->isChecked());
    QCOMPARE(stored(EF::TimesReport).toInt(), report);
    QVERIFY(title().startsWith(TimesChoices::title(report) + QStringLiteral(", ")));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestTimesWindow::storedChoiceRestored_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    const std::array<const char*, 6> names{"types", "sex", "report", "shading", "size", "borders"};
    // The four arrays run parallel to kFields. Each out of range value is one past the highest
    // accepted: the mask ends at 7, so 8 is tried, and the sex ends at 2, so 3 is tried. Both must
    // fall back to the defaults, 7 and 0.
    const std::array<int, 6> defaults{7, 0, 0, 0, 0, 0};
    const std::array<int, 6> valid{2, 2, 4, 1, 3, 5};
    const std::array<int, 6> outOfRange{8, 3, 5, 2, 6, 6};
    for (size_t i = 0; i < kFields.size(); ++i) {
        const int f = kFields[i];
        QTest::addRow("%s empty", names[i]) << f << QVariant() << defaults[i];
        QTest::addRow("%s out of range", names[i]) << f << QVariant(outOfRange[i]) << defaults[i];
        QTest::addRow("%s below range", names[i]) << f << QVariant(-1) << defaults[i];
        QTest::addRow("%s not a number", names[i]) << f << QVariant("abc") << defaults[i];
        QTest::addRow("%s valid", names[i]) << f << QVariant(valid[i]) << valid[i];
    }
    // Zero is a real choice for the mask and must not be taken for an empty field, which would
    // bring back 7. The cast to int is needed because a value streamed into a row must have
    // exactly the type of its column.
    QTest::newRow("no type ticked is valid") << int(EF::TimesMatchTypes) << QVariant(0) << 0;
}

void TestTimesWindow::storedChoiceRestored() {
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    store({{field, value}});
    TimesWindow* w = openTimes(false);
    QVERIFY(w);
    // As loaded, before the first report's build sets the boxes for it.
    QCOMPARE(shownChoice(w, field), expected);
    // Converting text such as "abc" to int also gives 0, the default of five of the six fields.
    // Without this check a bad cell left in the file would pass the comparison below; the window
    // has to write the corrected number back.
    QVERIFY(Cell::isNumber(stored(field)));
    QCOMPARE(stored(field).toInt(), expected);
    QVERIFY(fx_->dialogs.messages().empty());
}

// Each row opens the window on saved choices, makes one click and lists what is shown and what is
// stored. In these rows reports 1 and 3 leave the type boxes free, while 2 and 4 tick and lock
// them all. Report 3 marks the button for both sexes whatever sex is stored.
void TestTimesWindow::choiceHandlers_data() {
    QTest::addColumn<QList<int>>("saved"); // types, sex, report
    QTest::addColumn<QString>("act");      // "report n", "type n", "sex n"
    // The ticks and marked columns describe the widgets, and the after column the file. They
    // differ in several rows, and that difference is what those rows test.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QList<int>>("after"); // stored types, sex, report
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("events keep doubles, mark all")
        << QList<int>{2, 1, 1} << "report 3" << 2 << true << 0 << QList<int>{2, 1, 3} << true
        << "Doubles,   (Men and Women)";
    // All boxes are ticked for the report, giving 7, but the file keeps the 2 chosen earlier.
    // Writing the forced ticks to the file would lose the director's own choice.
    QTest::newRow("match times tick all, mark women")
        << QList<int>{2, 2, 1} << "report 2" << 7 << false << 2 << QList<int>{2, 2, 2} << true
        << "Mixed,   (Women Only)";
    QTest::newRow("players' matches follow the sex kept")
        << QList<int>{7, 1, 0} << "report 1" << 7 << true << 1 << QList<int>{7, 1, 1} << true
        << "Mixed,   (Men Only)";
    // Report 2 ticked all boxes on opening, and leaving it frees them without restoring the stored
    // mask. The boxes therefore show 7 and the title ends in Mixed, while the file still holds 1.
    QTest::newRow("after match times the ticks stay, the mask too")
        << QList<int>{1, 0, 2} << "report 1" << 7 << true << 0 << QList<int>{1, 0, 1} << true
        << "Mixed,   (Men and Women)";
    QTest::newRow("singles unticked")
        << QList<int>{7, 0, 1} << "type 0" << 6 << true << 0 << QList<int>{6, 0, 1} << true
        << "Doubles, Mixed,   (Men and Women)";
    // Clicking a disabled box changes nothing, so the stored 3 stays and no report is built. This
    // is the one row in which the new club name must not appear.
    QTest::newRow("a locked box stays ticked")
        << QList<int>{3, 0, 4} << "type 1" << 7 << false << 0 << QList<int>{3, 0, 4} << false
        << "Mixed,   (Men and Women)";
    // The click is stored as 1 and the report is built again, yet the mark stays on button 0
    // because this report covers both sexes. The stored sex counts again once a report that
    // follows it is chosen.
    QTest::newRow("men on events: all stays marked, men kept")
        << QList<int>{7, 0, 3} << "sex 1" << 7 << true << 0 << QList<int>{7, 1, 3} << true
        << "Mixed,   (Men and Women)";
    QTest::newRow("women on finished") << QList<int>{7, 1, 4} << "sex 2" << 7 << false << 2
                                       << QList<int>{7, 2, 4} << true << "Mixed,   (Women Only)";
}

void TestTimesWindow::choiceHandlers() {
    QFETCH(QList<int>, saved);
    QFETCH(QString, act);
    QFETCH(int, ticks);
    QFETCH(bool, enabled);
    QFETCH(int, marked);
    QFETCH(QList<int>, after);
    QFETCH(bool, rebuilt);
    QFETCH(QString, suffix);
    store({{EF::TimesMatchTypes, saved[0]},
           {EF::TimesSexFilter, saved[1]},
           {EF::TimesReport, saved[2]}});
    TimesWindow* w = openTimes();
    QVERIFY(w);
    QVERIFY(!title().isEmpty());
    // A new club name shows whether the report is built again.
    store({{EF::ClubName, QStringLiteral("Renamed Club")}});
    // The number after the space is the index of the button, so "report 3" clicks
    // reportButtons[3]. Report and type clicks land 6 pixels from the left edge, on the indicator,
    // since the middle of a wide button with a short label may not react to the mouse.
    const int n = act.section(' ', 1).toInt();
    if (act.startsWith("report"))
        QTest::mouseClick(w->reportButtons[static_cast<size_t>(n)], Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, w->reportButtons[0]->height() / 2));
    else if (act.startsWith("type"))
        QTest::mouseClick(w->typeBoxes[static_cast<size_t>(n)], Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, w->typeBoxes[0]->height() / 2));
    else
        QTest::mouseClick(w->sexButtons[static_cast<size_t>(n)], Qt::LeftButton);
    QCOMPARE(TimesChoices::maskOf(w->ticks()), ticks);
    for (QCheckBox* box : w->typeBoxes)
        QCOMPARE(box->isEnabled(), enabled);
    QCOMPARE(w->markedSex(), marked);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(WidgetColours::backColour(w->sexButtons[static_cast<size_t>(i)]),
                 i == marked ? fx_->app->shared.buttonOnColour : fx_->app->shared.buttonOffColour);
    QCOMPARE(stored(EF::TimesMatchTypes).toInt(), after[0]);
    QCOMPARE(stored(EF::TimesSexFilter).toInt(), after[1]);
    QCOMPARE(stored(EF::TimesReport).toInt(), after[2]);
    // sexFilter gives the stored choice and markedSex the button shown as on; for report 3 the two
    // can differ, for example 1 and 0.
    QCOMPARE(w->sexFilter(), after[1]);
    // The club name was changed in the file after the first build, so it can be in the preview
    // only if the click built the report again.
    QCOMPARE(bool(w->preview->document().find(QStringLiteral("Renamed Club"))), rebuilt);
    QVERIFY(title().endsWith(suffix));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestTimesWindow::printOptionsAreStoredAndShown() {
    store({{EF::TimesReport, 1}});
    TimesWindow* w = openTimes();
    QVERIFY(w);
    tick(w->optionsPanel->shadingBox);
    QCOMPARE(stored(EF::TimesShading).toInt(), 1);
    int shaded = 0;
    for (const PageBox& b : w->preview->document().page(0).boxes)
        shaded += b.fill == 0xD2D2D2;
    // The heads row and the first and third players, four columns each.
    QCOMPARE(shaded, 12);
    // The index in the list is stored, not the size: index 0 shows 6, and index 4 prints at 10
    // points.
    choose(w->optionsPanel->fontSizeList, 4);
    QCOMPARE(stored(EF::TimesFontSize).toInt(), 4);
    QCOMPARE(w->preview->document().find(QStringLiteral("Adams"))->font.points, 10.0);
    tick(w->optionsPanel->borderButtons[5]);
    QCOMPARE(stored(EF::TimesBorders).toInt(), 5);
    QVERIFY(!w->preview->document().page(0).lines.empty());
    // The zooms change the view only.
    const int size = w->preview->document().page(0).texts.size();
    QTest::mouseClick(w->preview->wholePageButton, Qt::LeftButton);
    QCOMPARE(w->preview->zoom(), ListPreview::Zoom::WholePage);
    QTest::mouseClick(w->preview->pageWidthButton, Qt::LeftButton);
    QCOMPARE(w->preview->zoom(), ListPreview::Zoom::PageWidth);
    QCOMPARE(int(w->preview->document().page(0).texts.size()), size);
    QVERIFY(fx_->dialogs.messages().empty());
}

// In mid-tournament the director looks at the courts, then at the matches
// per event with only doubles ticked, then at the women's match times,
// prints them, and finds the same report and options after a restart.
void TestTimesWindow::reopenedAfterARestartAsItWasLeft() {
    TimesWindow* w = openTimes();
    QVERIFY(w);
    QVERIFY(w->preview->document().find(QStringLiteral("Adams Al v Five Ed")));
    QTest::mouseClick(w->reportButtons[3], Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, w->reportButtons[3]->height() / 2));
    // Unticking singles and mixed takes the mask from 7 to 2, leaving doubles alone.
    for (int box : {0, 2})
        QTest::mouseClick(w->typeBoxes[static_cast<size_t>(box)], Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, w->typeBoxes[0]->height() / 2));
    QCOMPARE(title(), QStringLiteral("Matches Played (P) & To Be Played (TBP), Doubles,   (Men "
                                     "and Women)"));
    QVERIFY(w->preview->document().find(QStringLiteral("Mens Doubles")));
    QVERIFY(!w->preview->document().find(QStringLiteral("Mens Singles")));
    // This report prints all types, so the heading below names all three although the file still
    // holds 2 from the clicks before.
    QTest::mouseClick(w->reportButtons[2], Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, w->reportButtons[2]->height() / 2));
    QTest::mouseClick(w->sexButtons[2], Qt::LeftButton);
    tick(w->optionsPanel->borderButtons[4]);
    QCOMPARE(title(),
             QStringLiteral("Players Match Times Played, Singles, Doubles, Mixed,   (Women "
                            "Only)"));
    QTest::mouseClick(w->preview->printButton, Qt::LeftButton);
    // The fixture collects what is printed, so the pages can be searched without a printer.
    QCOMPARE(fx_->printed.size(), size_t(1));
    const PageDocument& printed = fx_->printed[0];
    QVERIFY(printed.find(QStringLiteral("Cole")));
    QVERIFY(printed.find(QStringLiteral("Dale")));
    QVERIFY(!printed.find(QStringLiteral("Adams")));
    QVERIFY(printed.find(QStringLiteral("M 15")));

    // The program run again on the file.
    fx_->app->windows().unload(WinId::Times);
    // With the old window unloaded, openTimes has to load a new one, and whatever it shows comes
    // from the file and not from widgets left over. w must not be used from here on, while player_
    // is still needed, as openTimes clicks its bar.
    fx_->reopen();
    TimesWindow* again = openTimes();
    QVERIFY(again);
    QCOMPARE(again->chosenReport(), 2);
    QVERIFY(again->reportButtons[2]->isChecked());
    QCOMPARE(again->markedSex(), 2);
    QVERIFY(again->optionsPanel->borderButtons[4]->isChecked());
    QCOMPARE(title(),
             QStringLiteral("Players Match Times Played, Singles, Doubles, Mixed,   (Women "
                            "Only)"));
    QVERIFY(!again->preview->document().find(QStringLiteral("Adams")));
    // Back to the events: the doubles clicked last are ticked again.
    QTest::mouseClick(again->reportButtons[3], Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, again->reportButtons[3]->height() / 2));
    // The window opened on report 2, which ticked every box, and those ticks stay when report 3 is
    // chosen. So 7 is shown while the file keeps the 2 from before the restart.
    QCOMPARE(TimesChoices::maskOf(again->ticks()), 7);
    QCOMPARE(stored(EF::TimesMatchTypes).toInt(), 2);
    QVERIFY(fx_->dialogs.messages().empty());
}

// Shown again by the bar after another match went on court 1, the report
// is built again from the file: the match now on the court, not the one
// before.
void TestTimesWindow::showingAgainShowsWhatTheFileHolds() {
    TimesWindow* w = openTimes();
    QVERIFY(w);
    QVERIFY(w->preview->document().find(QStringLiteral("Adams Al v Five Ed")));
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    QVERIFY(player_->isVisible());
    // The court changes while another window is in front, so the times window still holds a report
    // with the old match when it is shown again.
    putOnCourt(*fx_->app, 1, {3, "Cole Cy", QString(), "Eleven Ed"});
    // Clicked directly and not through openTimes, which would run a pending build itself and so
    // hide a report that was not refreshed by showing the window.
    QTest::mouseClick(player_->navBar->button(WinId::Times), Qt::LeftButton);
    // The window is kept loaded while hidden, so the same object comes back. Its first build is
    // long done and the timer must stay idle; the new report has to be there as soon as the click
    // returns.
    QCOMPARE(fx_->app->windows().loaded(WinId::Times), w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->firstBuildTimer.isActive());
    QVERIFY(!w->preview->document().find(QStringLiteral("Adams Al v Five Ed")));
    QVERIFY(w->preview->document().find(QStringLiteral("Cole Cy v Eleven Ed")));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestTimesWindow::aReportInFrontKeepsItsPlace_data() {
    // How the director came to the fourth page (the page box, or scrolled
    // by the keys), and what changes while the report is in front: a player
    // checked in on time, or a match time the report prints.
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<bool>("matchTime");
    QTest::newRow("page chosen, a check-in on time") << false << false;
    QTest::newRow("scrolled, a check-in on time") << true << false;
    QTest::newRow("page chosen, a match time") << false << true;
    QTest::newRow("scrolled, a match time") << true << true;
}

// The players' match times at their fourth page in front while the file
// changes: the report shown afterwards stands at the same page and place.
void TestTimesWindow::aReportInFrontKeepsItsPlace() {
    QFETCH(bool, scrolled);
    QFETCH(bool, matchTime);
    // Replaces the small tournament from init with one large enough for five pages. The references
    // to the app and the player window are taken after this line, because the earlier ones belong
    // to the fixture being destroyed.
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    constexpr int Players = 500, Late = 7;
    addPlayersOneLate(app, Players, Late);
    // Being local, the frame is destroyed when the test returns, before cleanup destroys the app,
    // and this also holds when a check fails early.
    std::unique_ptr<MainWindow> frame;
    startFrame(*fx_, frame);
    QVERIFY(frame);
    player_ = playerWindow(app);
    TimesWindow* w = openTimes();
    QVERIFY(w && w->isVisible());
    QTest::mouseClick(w->reportButtons[TimesChoices::PlayersMatchTimes], Qt::LeftButton);
    QCOMPARE(w->chosenReport(), int{TimesChoices::PlayersMatchTimes});
    PagePreview* page = w->preview->page;
    QVERIFY(w->preview->document().pageCount() >= 5);
    const int place = turnToPage(*page, 4, scrolled);
    // The place must be above 0, otherwise a view thrown back to 0 by the rebuild would pass the
    // comparison at the end.
    QVERIFY(place > 0);

    if (matchTime)
        QVERIFY(action(app.session, [&] {
            app.session.players().set(rowOfPlayer(app, 5), Rows::matchTimeField(1),
                                      QStringLiteral("10:15:00 AM"));
        }));
    else
        player_->onAutoCheckInTimeout();
    // Confirms that the intended change took place: only the check-in handler sets the late
    // player's field to 1, and the match time rows leave it at 0.
    QCOMPARE(storedPlayerCell(*fx_, Late, PD::CheckedIn).toInt(), matchTime ? 0 : 1);
    waitForTheHandlersEnd();
    QCOMPARE(app.windows().inFront(), static_cast<ChildWindow*>(w));
    // The stored time 10:15:00 AM is looked for as 10-15. Finding it proves that the report was
    // built again, so the page and place below were kept through a rebuild and not merely left
    // untouched.
    QCOMPARE(w->preview->document().find(QStringLiteral("10-15")) != nullptr, matchTime);
    QCOMPARE(page->pageBox->value(), 4);
    QCOMPARE(previewPlace(*page), place);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

// The rows set fields a report depends on against fields it does not, so both a missed rebuild and
// a needless one are caught. A needless one matters because check-ins and payments can be written
// while a long report is being read.
void TestTimesWindow::aReportIsBuiltAgainWhenAFieldItPrintsChanges_data() {
    // The report in front, the field of Adams's record written, the value,
    // and whether the report is built again.
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("rebuilt");
    using TC = TimesChoices::Report;
    QTest::newRow("courts, a check-in")
        << int{TC::CourtsNowAndNext} << int{PD::CheckedIn} << QVariant(1) << false;
    QTest::newRow("courts, a player's status")
        << int{TC::CourtsNowAndNext} << int{PD::PlayerStatus} << QVariant(3) << true;
    QTest::newRow("match times, a check-in time")
        << int{TC::PlayersMatchTimes} << int{PD::CheckInTime} << QVariant("10:00:00 AM") << false;
    QTest::newRow("match times, a time available")
        << int{TC::PlayersMatchTimes} << int{PD::TimeAvailable} << QVariant("9:00:00 AM") << false;
    QTest::newRow("match times, a payment")
        << int{TC::PlayersMatchTimes} << int{PD::FeesPaid} << QVariant(5) << false;
    // The last slot is used on purpose: a range of match time fields that stops one short would
    // miss it. The last event slot further down does the same for finished events.
    QTest::newRow("match times, the last match time")
        << int{TC::PlayersMatchTimes} << int{Rows::matchTimeField(Rows::HistorySlots)}
        << QVariant("10:15:00 AM") << true;
    QTest::newRow("players' matches, a sex")
        << int{TC::PlayersMatches} << int{PD::PlayersSex} << QVariant(1) << true;
    QTest::newRow("players' matches, a seed")
        << int{TC::PlayersMatches} << int{PD::Seed} << QVariant(2) << false;
    QTest::newRow("finished, the last event finished")
        << int{TC::PlayersFinished} << int{Rows::eventFinishedField(Rows::EventSlots)}
        << QVariant(1) << true;
    QTest::newRow("finished, a club")
        << int{TC::PlayersFinished} << int{PD::ClubBelongsTo} << QVariant("Ashby") << true;
    QTest::newRow("event matches, a check-in")
        << int{TC::EventMatches} << int{PD::CheckedIn} << QVariant(1) << false;
}

// A report in front and a field of a player written, as by a check-in on
// time: the report is built again when the field is one a report prints,
// and only then.
void TestTimesWindow::aReportIsBuiltAgainWhenAFieldItPrintsChanges() {
    QFETCH(int, report);
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(bool, rebuilt);
    App& app = *fx_->app;
    TimesWindow* w = openTimes();
    QVERIFY(w && w->isVisible());
    if (report != w->chosenReport())
        QTest::mouseClick(w->reportButtons[static_cast<size_t>(report)], Qt::LeftButton);
    QCOMPARE(w->chosenReport(), report);
    QVERIFY(!w->preview->document().isEmpty());
    // The preview widget emits paintRequested when it generates its pages, so the count tells how
    // often the report was built. The spy is set up after the report is chosen, which keeps the
    // earlier builds out of the count.
    QSignalSpy built(w->preview->page->view, &QPrintPreviewWidget::paintRequested);
    QVERIFY(
        action(app.session, [&] { app.session.players().set(rowOfPlayer(app, 1), field, value); }));
    // Called directly, so the result can be counted at once without waiting for the event loop.
    // One build is expected for a field that matters and none otherwise; two would fail as well.
    w->followChange(false);
    QCOMPARE(built.count(), rebuilt ? 1 : 0);
}

// The moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
CORVANE_TEST_MAIN(TestTimesWindow)
#include "tst_timeswindow.moc"
