#include "platform/Cell.h"
#include "platform/ReportPage.h"
#include "shell/DatabaseSwitch.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/ListPreview.h"
#include "ui/PrintOptionsPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/LabelsPreview.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;

// The database tab, the clearing buttons and the two printouts of the
// set-up window, used as a director uses them.
class TestSetupDatabase : public QObject {
    Q_OBJECT
private slots:
    void saveAnotherCopyAndComeBack();
    void saveRefusals_data();
    void saveRefusals();
    void saveRefusedWhileACopyIsOpen();
    void deleteTheOpenCopy();
    void deleteAnsweredCancelKeepsTheCopy();
    void deleteRefusedForTheDefault();
    void compact();
    void aCompactionTheDiskRefusesIsToldInOneSentence_data();
    void aCompactionTheDiskRefusesIsToldInOneSentence();

    void clearing_data();
    void clearing();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
    void clearingAFileThatRefusesChangesNothing();

    void eventsList();
    void mailingLabels();
    void escapeClosesEachPrint_data();
    void escapeClosesEachPrint();
    void eachPrintMakesItsPreviewWhenFirstShown_data();
    void eachPrintMakesItsPreviewWhenFirstShown();
    void noLabelsWithNobodyOnTheMailingList();
};

namespace {

// The players the window's search lists hold.
int listedPlayers(PlayerWindow* p) {
    return p->search->listModel->rowCount();
}

void click(QAbstractButton* b) {
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// The set-up window, with the messages of the loading forgotten.
SetupWindow* setupOf(Fixture& fx) {
    SetupWindow* s = setupWindow(*fx.app);
    if (s)
        s->resize(1400, 760);
    fx.dialogs.clear();
    return s;
}

// The set-up window, shown, on a tournament of one event and one player on
// the mailing list: each print has something to show.
SetupWindow* setupWithEachPrint(Fixture& fx) {
    defineEvents(*fx.app, {{1, "Boys 12", 0, 1, "15"}});
    addPlayers(*fx.app, {{"Able", "Al", QString(), 0, 0, {{PD::MailingList, 1}}}});
    if (!loadWindows(fx))
        return nullptr;
    SetupWindow* s = setupOf(fx);
    s->show();
    return s;
}

// The pane of the events list or of the mailing labels.
PrintPreview* paneOf(SetupWindow* s, bool labels) {
    return labels ? static_cast<PrintPreview*>(s->labelsPreview) : s->eventsListPreview;
}

// The button that opens the pane, its tab shown.
QAbstractButton* openerOf(SetupWindow* s, bool labels) {
    s->tabs->setCurrentWidget(labels ? static_cast<QWidget*>(s->databasePanel) : s->eventsPanel);
    return labels ? static_cast<QAbstractButton*>(s->databasePanel->previewLabelsButton)
                  : s->eventsPanel->eventsListButton;
}

// A copy of the tournament saved into another folder, opened.
SetupWindow* openCopy(Fixture& fx, const QString& copy) {
    fx.dialogs.files.push_back(copy);
    openOtherDatabase(*fx.app);
    // The new player window makes the set-up window once its first frame is
    // painted; done here at once.
    playerWindow(*fx.app)->loadWindowsBehind();
    return setupOf(fx);
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The director saves the default tournament to another folder, opens it,
// clears its entries, compacts it and comes back to the default, which is
// as it was.
void TestSetupDatabase::saveAnotherCopyAndComeBack() {
    QTemporaryDir other;
    Fixture fx;
    defineEvents(*fx.app, {{1, "Singles"}});
    addPlayers(*fx.app, {entrant(1, "Able", "Al", "", 0, "Open", {1}),
                         entrant(2, "Best", "Bo", "", 0, "Open", {1})});
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    fx.dialogs.files.push_back(QDir(other.path()).filePath("Spring"));
    click(s->databasePanel->saveDatabaseButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Database Saved"});
    QVERIFY(s->bringToFrontTimer.isActive());
    QCOMPARE(s->bringToFrontTimer.interval(), 100);
    QCOMPARE(filesIn(other.path()),
             (QStringList{"Spring.mdb", "s0-Spring.slf", "s1-Spring.slf", "s2-Spring.slf",
                          "s3-Spring.slf", "s4-Spring.slf"}));
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    const QByteArray defaultFile = fileBytes(fx.dbPath());

    const QString copy = QDir(other.path()).filePath("Spring.mdb");
    s = openCopy(fx, copy);
    QVERIFY(s);
    QCOMPARE(fx.app->session.dbFile, copy);
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    fx.dialogs.clear();
    click(s->clearingButtons->clearEntriesButton);
    QCOMPARE(fx.dialogs.titles(), (QStringList{"WARNING", "No Entries"}));
    QVERIFY(Cell::same(storedPlayerCell(copy, 1, PD::EnteredEvent1), 0));
    // With no entry left, every player is in no event: the copy stays open.
    click(s->clearingButtons->clearNotInEventButton);
    QCOMPARE(fx.app->session.dbFile, copy);
    QCOMPARE(fx.app->session.players().rowCount(), 0);
    fx.dialogs.clear();
    click(s->databasePanel->compactButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Done Compact"});
    QCOMPARE(fx.dialogs.messages()[0].text, QStringLiteral("The database has been compacted."));
    QCOMPARE(fx.app->session.dbFile, copy);

    click(s->databasePanel->returnToDefaultButton);
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QCOMPARE(fileBytes(fx.dbPath()), defaultFile);
    // As the player window does once its first frame is painted.
    playerWindow(*fx.app)->loadWindowsBehind();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    QCOMPARE(fx.app->session.players().toInt(0, PD::EnteredEvent1), 1);
}

void TestSetupDatabase::saveRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("the open file") << "Corv.mdb"
                                   << "Use a different name than \"Corv.mdb\".";
    QTest::newRow("another case") << "CORV1"
                                  << "Use a different name than \"Corv1.mdb\".";
    QTest::newRow("schedd") << "Schedd.MDB"
                            << "Use a different name than \"schedd.mdb\".";
}

void TestSetupDatabase::saveRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, line);
    Fixture fx;
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    const QStringList before = filesIn(fx.folder());
    fx.dialogs.files.push_back(QDir(fx.folder()).filePath(name));
    click(s->databasePanel->saveDatabaseButton);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Not a Valid File"));
    QCOMPARE(shown[0].text,
             QStringLiteral("You cannot save this database file to this name.\n") + line);
    QCOMPARE(filesIn(fx.folder()), before);
    QVERIFY(!s->bringToFrontTimer.isActive());
}

void TestSetupDatabase::saveRefusedWhileACopyIsOpen() {
    QTemporaryDir other;
    Fixture fx;
    QVERIFY(loadWindows(fx));
    const QString copy = QDir(other.path()).filePath("Spring.mdb");
    QVERIFY(QFile::copy(fx.dbPath(), copy));
    SetupWindow* s = openCopy(fx, copy);
    fx.dialogs.clear();
    click(s->databasePanel->saveDatabaseButton);
    // Refused before any name is asked for.
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    QCOMPARE(fx.dialogs.titles(), QStringList{"Not a Valid File"});
}

void TestSetupDatabase::deleteTheOpenCopy() {
    QTemporaryDir other;
    Fixture fx;
    QVERIFY(loadWindows(fx));
    const QString copy = QDir(other.path()).filePath("b.mdb");
    DatabaseFiles::saveAs(fx.app->session, copy, QStringLiteral("b"));
    QFile neighbour(QDir(other.path()).filePath("s0-a-b.slf"));
    QVERIFY(neighbour.open(QIODevice::WriteOnly));
    neighbour.close();
    SetupWindow* s = openCopy(fx, copy);
    // An action on the copy: its journal is kept beside it while it is open.
    QVERIFY(action(fx.app->session, [&] {
        fx.app->session.entryFees().set(Rows::Settings, EF::NumberOfCourts, 9);
    }));
    QVERIFY(QFile::exists(copy + QStringLiteral("-journal")));
    fx.dialogs.clear();
    click(s->databasePanel->deleteDatabaseButton);
    // The default database, which has no player, is opened again.
    QCOMPARE(fx.dialogs.titles(), (QStringList{"Warning", "No Entries"}));
    QCOMPARE(fx.dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\nThis will delete the database \"%1\" and its courts "
                            "layout files, and open the default \"Corv\" database")
                 .arg(QDir::toNativeSeparators(copy)));
    // Enter keeps the file.
    QCOMPARE(fx.dialogs.messages()[0].enterAnswer, Dialogs::Answer::Cancel);
    QCOMPARE(filesIn(other.path()), QStringList{"s0-a-b.slf"});
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QVERIFY(fx.app->session.isOpen());
}

void TestSetupDatabase::deleteAnsweredCancelKeepsTheCopy() {
    QTemporaryDir other;
    Fixture fx;
    QVERIFY(loadWindows(fx));
    const QString copy = QDir(other.path()).filePath("b.mdb");
    DatabaseFiles::saveAs(fx.app->session, copy, QStringLiteral("b"));
    SetupWindow* s = openCopy(fx, copy);
    fx.dialogs.answers.push_back(Dialogs::Answer::Cancel);
    click(s->databasePanel->deleteDatabaseButton);
    QCOMPARE(filesIn(other.path()), (QStringList{"b.mdb", "b.mdb.lock", "s0-b.slf", "s1-b.slf",
                                                 "s2-b.slf", "s3-b.slf", "s4-b.slf"}));
    QCOMPARE(fx.app->session.dbFile, copy);
}

void TestSetupDatabase::deleteRefusedForTheDefault() {
    Fixture fx;
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    const QStringList before = filesIn(fx.folder());
    click(s->databasePanel->deleteDatabaseButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Not Possible"});
    QCOMPARE(fx.dialogs.messages()[0].text, QStringLiteral("You cannot delete this database"));
    QCOMPARE(filesIn(fx.folder()), before);
}

void TestSetupDatabase::compact() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al"}, {"Best", "Bo"}});
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    click(s->databasePanel->compactButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Done Compact"});
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    QVERIFY(fx.app->session.isOpen());
}

void TestSetupDatabase::aCompactionTheDiskRefusesIsToldInOneSentence_data() {
    QTest::addColumn<FailingSync::Call>("call");
    QTest::addColumn<QString>("cause");
    QTest::newRow("its reads refused") << FailingSync::Call::Read << "the disk reported an error";
    QTest::newRow("its writes refused") << FailingSync::Call::Write << "the disk reported an error";
}

// Compacting on a disk that refuses the file's reads or writes: one box
// says in one sentence that the database could not be compacted, and why;
// the file is as it was.
void TestSetupDatabase::aCompactionTheDiskRefusesIsToldInOneSentence() {
    QFETCH(FailingSync::Call, call);
    QFETCH(QString, cause);
    FailingSync::install();
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al"}, {"Best", "Bo"}});
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    const QByteArray before = fileBytes(fx.dbPath());
    FailingSync::failFrom(call, 1, true);
    fx.app->session.db.releaseMemory();
    click(s->databasePanel->compactButton);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Database Not Compacted"));
    QCOMPARE(shown[0].text, QStringLiteral("The database \"%1\" could not be compacted: %2.")
                                .arg(fx.app->session.dbFile, cause));
    fx.app->session.close();
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestSetupDatabase::clearing_data() {
    QTest::addColumn<int>("button"); // 0 all players, 1 all entries, 2 not in an event
    QTest::addColumn<int>("playersLeft");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("done");
    QTest::newRow("all players") << 0 << 0 << "No Entries"
                                 << "All players and entries have been deleted and events, draws "
                                    "etc. cleared.";
    QTest::newRow("all entries") << 1 << 3 << "No Entries"
                                 << "All entries have been deleted and all draws have been "
                                    "cleared.\nAll Players are still in the database.";
    QTest::newRow("not in an event")
        << 2 << 2 << "No Entries Players Deleted"
        << "All players that are not in any events have been deleted.\nNumber of Players "
           "Deleted = 1";
}

void TestSetupDatabase::clearing() {
    QFETCH(int, button);
    QFETCH(int, playersLeft);
    QFETCH(QString, title);
    QFETCH(QString, done);
    Fixture fx;
    defineEvents(*fx.app, {{1, "Singles"}});
    // Checked in and free, the first two in the draw, the third in no
    // event: the draws window's player finder lists the first two.
    std::vector<PlayerSpec> people{entrant(1, "Able", "Al", "", 0, "Open", {1}),
                                   entrant(2, "Best", "Bo", "", 0, "Open", {1}),
                                   entrant(3, "Cole", "Cy", "", 0, "Open", {})};
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, 1});
    people[0].more.push_back({PD::FeesDatePaid, QStringLiteral("1/02/2024")});
    addPlayers(*fx.app, people);
    makeKnockoutDraw(*fx.app, 1, 4, 1);
    DrawsWindow* draws = loadDrawsWindow(fx);
    QVERIFY(draws);
    PlayerWindow* player = playerWindow(*fx.app);
    QCOMPARE(listedPlayers(player), 3);
    QCOMPARE(draws->finderPanel->count(), 2);
    SetupWindow* s = setupOf(fx);
    QPushButton* const buttons[] = {s->clearingButtons->clearAllButton,
                                    s->clearingButtons->clearEntriesButton,
                                    s->clearingButtons->clearNotInEventButton};
    fx.dialogs.clear();
    click(buttons[button]);
    // The question, then one box that says what is left, whatever is left.
    QCOMPARE(fx.dialogs.titles(), (QStringList{"WARNING", title}));
    QCOMPARE(fx.dialogs.messages().back().text, done);
    QCOMPARE(fx.app->session.players().rowCount(), playersLeft);
    // The file open stays open; the player window, brought up, shows it as
    // it is now, and so does the draws window.
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QCOMPARE(playerWindow(*fx.app), player);
    fx.app->windows().enter(WinId::Player, WinId::Setup);
    QCOMPARE(listedPlayers(player), playersLeft);
    QVERIFY(!fx.app->shared.loading);
    // The record shows a player the file holds, or, when none is left,
    // nobody: no number, age, seed, sex, grade or date paid of a player gone.
    const Table& players = fx.app->session.players();
    const PlayerDetailsPanel* record = player->details;
    if (playersLeft == 0) {
        for (const int box :
             {int(Detail::Surname), int(Detail::PlayerNumber), int(Detail::Age), int(Detail::Seed)})
            QCOMPARE(record->detailEdits[size_t(box)]->text(), QString());
        QCOMPARE(record->sexCombo->currentText(), QString());
        QCOMPARE(record->gradeCombo->currentText(), QString());
        QCOMPARE(player->fees->datePaidEdit->text(), QString());
    } else {
        const int shown = record->playerNumberText().toInt();
        QVERIFY(PlayerRecords::rowOfNumber(players, shown) >= 0);
    }
    const bool drawCleared = button != 2;
    fx.app->windows().enter(WinId::Draws, WinId::Player);
    QCOMPARE(drawsWindow(*fx.app), draws);
    QCOMPARE(draws->drawArea->knockoutViewShown(), !drawCleared);
    // The player finder lists players the file holds, and its preview
    // prints nobody who is gone; without entries nobody is listed.
    for (int i = 0; i < draws->finderPanel->count(); ++i)
        QVERIFY(PlayerRecords::rowOfNumber(players, draws->finderPanel->row(i).at(3).toInt()) >= 0);
    QCOMPARE(draws->finderPanel->count(), button == 2 ? 2 : 0);
    // Nobody listed: none chosen, no events or sheets of a player shown.
    if (button != 2) {
        QCOMPARE(draws->finderPanel->eventsCaption->text(), QStringLiteral("Event"));
        QCOMPARE(draws->finderPanel->sheetsCaption->text(), QStringLiteral("Sheet"));
    }
    QTest::mouseClick(draws->finderPanel->previewButton, Qt::LeftButton);
    const PageDocument& preview = draws->previewFrame->document();
    QVERIFY(preview.pageCount() > 0);
    for (const char* listed : {"Able", "Best"})
        QCOMPARE(preview.find(QString::fromLatin1(listed)) != nullptr, button == 2);
    QVERIFY(!preview.find(QStringLiteral("Cole")));
    QCOMPARE(fx.dialogs.titles(), (QStringList{"WARNING", title}));
    fx.reopen();
    QCOMPARE(fx.app->session.players().rowCount(), playersLeft);
    QCOMPARE(fx.app->session.events().isEmpty(Rows::koBlockRow(1), EV::KoDrawMade), drawCleared);
}

void TestSetupDatabase::clearingAsksFirst_data() {
    QTest::addColumn<bool>("players");
    QTest::newRow("no player") << false;
    QTest::newRow("answered Cancel") << true;
}

void TestSetupDatabase::clearingAsksFirst() {
    QFETCH(bool, players);
    Fixture fx;
    if (players)
        addPlayers(*fx.app, {{"Able", "Al"}});
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    const QByteArray before = fileBytes(fx.dbPath());
    for (QPushButton* b :
         {s->clearingButtons->clearAllButton, s->clearingButtons->clearEntriesButton,
          s->clearingButtons->clearNotInEventButton}) {
        fx.dialogs.clear();
        fx.dialogs.answers.push_back(Dialogs::Answer::Cancel);
        click(b);
        QCOMPARE(fx.dialogs.titles(), QStringList{players ? "WARNING" : "No Entry's"});
    }
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestSetupDatabase::clearingAFileThatRefusesChangesNothing() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al"}, {"Best", "Bo"}});
    QVERIFY(loadWindows(fx));
    fx.app->session.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON EntryFees BEGIN "
                                           "SELECT RAISE(ABORT, 'locked'); END"));
    SetupWindow* s = setupOf(fx);
    const QByteArray before = fileBytes(fx.dbPath());
    fx.dialogs.clear();
    click(s->clearingButtons->clearAllButton);
    QCOMPARE(fx.dialogs.titles(), (QStringList{"WARNING", "Application Error"}));
    QVERIFY(
        fx.dialogs.messages()[1].text.contains(QStringLiteral("Setup Command6 Click Routine.")));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

void TestSetupDatabase::eventsList() {
    Fixture fx;
    defineEvents(*fx.app, {{1, "Boys 12", 0, 1, "15"}, {2, "Open Mixed", 4}});
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    s->show();
    EventsListPreview* pane = s->eventsListPreview;
    QVERIFY(pane->isHidden());
    click(s->eventsPanel->eventsListButton);
    QVERIFY(pane->isVisible());
    QVERIFY(pane->preview->document().find(QStringLiteral("Boys 12")));
    QVERIFY(pane->preview->document().find(QStringLiteral("$ 15.00")));
    QVERIFY(pane->preview->document().find(QStringLiteral("Mixed Doubles")));
    // Each option is stored and the list built again with it.
    tick(pane->options->shadingBox);
    QCOMPARE(fx.app->session.entryFees().text(0, EF::EventsListShading), QStringLiteral("1"));
    QVERIFY(!pane->preview->document().page(0).boxes.empty());
    choose(pane->options->fontSizeList, 5);
    QCOMPARE(fx.app->session.entryFees().text(0, EF::EventsListFontSize), QStringLiteral("5"));
    QCOMPARE(pane->preview->document().find(QStringLiteral("Boys 12"))->font.points, 12.0);
    tick(pane->options->borderButtons[5]);
    QCOMPARE(fx.app->session.entryFees().text(0, EF::EventsListBorders), QStringLiteral("5"));
    QVERIFY(!pane->preview->document().page(0).lines.empty());
    click(pane->cancelAndCloseButton);
    QVERIFY(pane->isHidden());
    QVERIFY(fx.printed.empty());
    click(s->eventsPanel->eventsListButton);
    click(pane->printAndCloseButton);
    QVERIFY(pane->isHidden());
    QCOMPARE(fx.printed.size(), size_t(1));
    QVERIFY(fx.printed[0].find(QStringLiteral("Open Mixed")));
}

void TestSetupDatabase::mailingLabels() {
    Fixture fx;
    std::vector<PlayerSpec> list;
    for (int i = 0; i < 31; ++i)
        list.push_back({QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Al"),
                        QString(),
                        0,
                        0,
                        {{PD::MailingList, 1}, {PD::PlayersCountry, QStringLiteral("Australia")}}});
    addPlayers(*fx.app, list);
    QVERIFY(loadWindows(fx));
    SetupWindow* s = setupOf(fx);
    s->show();
    tick(s->databasePanel->labelsAddCountryBox);
    click(s->databasePanel->previewLabelsButton);
    LabelsPreview* pane = s->labelsPreview;
    QVERIFY(pane->isVisible());
    QVERIFY(pane->sheetNote->toPlainText().startsWith(
        QStringLiteral("The page is setup for 3 columns x 10 rows.")));
    const PageDocument& doc = pane->preview->document();
    QCOMPARE(doc.pageCount(), 2);
    QVERIFY(doc.page(1).texts[0].text.endsWith(QStringLiteral("\nAustralia")));
    choose(pane->fontSizeList, 4);
    QCOMPARE(fx.app->session.entryFees().text(Rows::LabelsFontSizeRow, EF::LabelsFontSize),
             QStringLiteral("4"));
    QCOMPARE(pane->preview->document().page(0).texts[0].font.points, 10.0);
    click(pane->printAndCloseButton);
    QCOMPARE(fx.printed.size(), size_t(1));
    QCOMPARE(fx.printed[0].pageCount(), 2);
    QVERIFY(pane->isHidden());
    click(s->databasePanel->previewLabelsButton);
    click(pane->cancelAndCloseButton);
    QVERIFY(pane->isHidden());
    QVERIFY(pane->preview->document().isEmpty());
}

void TestSetupDatabase::escapeClosesEachPrint_data() {
    QTest::addColumn<bool>("labels");
    QTest::newRow("events list") << false;
    QTest::newRow("mailing labels") << true;
}

// Each print opened by its button over the tabs, then Escape pressed where
// the keyboard is: the pane closes as its "&Cancel && Close" does, printing
// nothing; a second Escape, the pane gone, does nothing more.
void TestSetupDatabase::escapeClosesEachPrint() {
    QFETCH(bool, labels);
    Fixture fx;
    SetupWindow* s = setupWithEachPrint(fx);
    QVERIFY(s);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QAbstractButton* opener = openerOf(s, labels);
    PrintPreview* pane = paneOf(s, labels);
    opener->setFocus();
    click(opener);
    QVERIFY(pane->isVisible());
    QVERIFY(!pane->preview->document().isEmpty());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && s->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(pane->isHidden());
    QVERIFY(fx.printed.empty());
    // The labels' document goes with the pane; the events list stays.
    QCOMPARE(pane->preview->document().isEmpty(), labels);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(pane->isHidden());
    QVERIFY(fx.dialogs.messages().empty());
}

void TestSetupDatabase::eachPrintMakesItsPreviewWhenFirstShown_data() {
    QTest::addColumn<bool>("labels");
    QTest::newRow("events list") << false;
    QTest::newRow("mailing labels") << true;
}

// The set-up window is made at every start-up, its prints seldom opened: its
// previews make their print widget (and with it a printer, the print
// system's plugin and its look-up of the printers) only when first shown,
// and then show the pages of the print.
void TestSetupDatabase::eachPrintMakesItsPreviewWhenFirstShown() {
    QFETCH(bool, labels);
    Fixture fx;
    SetupWindow* s = setupWithEachPrint(fx);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QVERIFY(s->findChildren<QPrintPreviewWidget*>().isEmpty());
    PrintPreview* pane = paneOf(s, labels);
    PrintPreview* other = paneOf(s, !labels);
    click(openerOf(s, labels));
    QVERIFY(pane->isVisible());
    const QList<QPrintPreviewWidget*> made = pane->findChildren<QPrintPreviewWidget*>();
    QCOMPARE(made.size(), 1);
    QCOMPARE(s->findChildren<QPrintPreviewWidget*>().size(), 1);
    QVERIFY(other->findChildren<QPrintPreviewWidget*>().isEmpty());
    QPrintPreviewWidget* view = made.front();
    QVERIFY(view->isVisible());
    const int pages = pane->preview->document().pageCount();
    QVERIFY(pages >= 1);
    QTRY_COMPARE(view->pageCount(), pages);
    QCOMPARE(pane->preview->page->pageBox->suffix(), QStringLiteral(" of %1").arg(pages));
    QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Closed and opened again: the same widget shows the print again.
    click(pane->cancelAndCloseButton);
    click(openerOf(s, labels));
    QCOMPARE(pane->findChildren<QPrintPreviewWidget*>(), made);
    QTRY_COMPARE(view->pageCount(), pages);
}

// Nobody on the mailing list (one player without the list's mark, one on
// it without a surname): a box says so, and no empty page is shown or
// printed. Once a player is on the list the labels show.
void TestSetupDatabase::noLabelsWithNobodyOnTheMailingList() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", QString(), 0, 0, {{PD::MailingList, 0}}},
                         {"Best", "Bo", QString(), 0, 0, {{PD::MailingList, 1}}}});
    QVERIFY(loadWindows(fx));
    fx.app->session.players().set(rowOfPlayer(*fx.app, 2), PD::PlayersSurnameName, QString());
    SetupWindow* s = setupOf(fx);
    s->show();
    LabelsPreview* pane = s->labelsPreview;
    click(s->databasePanel->previewLabelsButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{LabelsPreview::NoLabelsTitle});
    QCOMPARE(fx.dialogs.messages()[0].text,
             QStringLiteral("No player is on the mailing list, so there are no mailing labels to "
                            "preview or print.\nTick \"Mailing List\" on a player's record to put "
                            "the player on it."));
    QVERIFY(pane->isHidden());
    QVERIFY(pane->preview->document().isEmpty());
    QVERIFY(fx.printed.empty());

    // On the list, then off it again while the labels are shown: a change of
    // their font size says so and closes them.
    fx.app->session.players().set(rowOfPlayer(*fx.app, 1), PD::MailingList, 1);
    fx.dialogs.clear();
    click(s->databasePanel->previewLabelsButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->preview->document().pageCount(), 1);
    QVERIFY(pane->preview->document().page(0).texts[0].text.startsWith(QStringLiteral("Al Able")));
    fx.app->session.players().set(rowOfPlayer(*fx.app, 1), PD::MailingList, 0);
    choose(pane->fontSizeList, 2);
    QCOMPARE(fx.dialogs.titles(), QStringList{LabelsPreview::NoLabelsTitle});
    QVERIFY(pane->isHidden());
    QVERIFY(pane->preview->document().isEmpty());
    QVERIFY(fx.printed.empty());
}

CORVANE_TEST_MAIN(TestSetupDatabase)
#include "tst_setupdatabase.moc"
