/*
 * Builds the player and entry window, connects its controls to handlers, and fills it from the
 * open database. The constructor creates the widgets first and wires them second; load() then
 * resets the controls, opens the database and runs loadWorkingState inside a transaction, and
 * rebuildFromDatabase repeats that last step for a newly opened file. The record on screen is
 * tracked through shared values in app_.g, chiefly shownPlayerRow, which currentRow() turns into a
 * usable table row. Timers drive the splash panel and the delayed filling of the event slots,
 * while two event filters turn raw mouse and key events into calls on the window's handlers.
 */
#include "players/PlayerWindow.h"

#include "platform/Cell.h"
#include "platform/FormLayout.h"
#include "platform/Units.h"
#include "platform/WidgetColours.h"
#include "players/DayReset.h"
#include "players/PlayerListModel.h"
#include "players/PlayerRecords.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Help.h"
#include "shell/MatchesToPlay.h"
#include "shell/NavBar.h"
#include "shell/Rows.h"
#include "shell/StartupOpen.h"
#include "shell/StartupSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace FormLayout;

// ---------------------------------------------------------------------------

FunctionKeys::FunctionKeys(PlayerWindow* player) : QObject(player), player_(player) {}

PlayerWindow::PlayerWindow(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("Player and Entry Data"));
    // Stored as a callable, so the modifier keys are read at the moment of the call and not once
    // at construction.
    keyboardState = [] { return QGuiApplication::keyboardModifiers(); };
    // These three fire once per start. Timer7 and Timer9 repeat until their own handlers stop
    // them, and Timer5 repeats once a minute until its option turns it off.
    for (QTimer* t : {&Timer1, &Timer6, &Timer8})
        t->setSingleShot(true);
    Timer1.setInterval(100);
    Timer5.setInterval(60000);
    Timer6.setInterval(2000);
    Timer7.setInterval(2000);
    Timer8.setInterval(50);
    Timer9.setInterval(10);
    // The order matters: wireHandlers connects through the widget pointers that buildWindow fills
    // in.
    buildWindow();
    wireHandlers();
    // The loading label's timer runs from the window's creation.
    Timer7.start();
}

PlayerWindow::~PlayerWindow() = default;

// Creates the bar, then body_, then the panels, which take body_ as their parent. Positions are in
// twips and pass through tw() or place(); the minimum height adds the bar to the 10000 twips of
// the body, so the panels keep their full area below it.
void PlayerWindow::buildWindow() {
    // Without tracking, Qt reports mouse moves only while a button is held, and Form_MouseMove
    // would not follow a pointer that merely passes over.
    setMouseTracking(true);
    WidgetColours::setBackColour(this, 0x00FFFFFF);
    setMinimumSize(tw(20145), tw(10000 + NavBar::HeightTwips));
    Bar = new NavBar(app_.windows(), this);
    // The panels keep their designed places below the bar.
    body_ = new QWidget(this);
    body_->setMouseTracking(true);
    place(body_, 0, NavBar::HeightTwips, 20145, 10000);
    buildDetails();
    buildEventsEntered();
    buildSearch();
    buildCheckInAndFees();
    buildStartupPanels();
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, body_, Pic[300], Pic[6], Pic[7], Picture2, Picture5})
        w->installEventFilter(this);
}

void PlayerWindow::buildDetails() {
    // The panels are created with this colour, so app_.g.panelColour must be set before the window
    // is constructed.
    const qint64 back = app_.g.panelColour;
    QFrame* p = panel(body_, QStringLiteral("PLAYERS DETAILS"), 180, 120, 11715, 5940, back);
    Pic[300] = p;
    const QStringList left = {"Surname",     "Given Name", "Initial", "Address", "Address",
                              "Town / City", "Post Code",  "Phone",   "E-mail"};
    // Rows are 480 twips apart starting at 540, so the ninth box (i = 8) sits at 4380. Boxes 0 to
    // 8 are made here and 9, 10 and 13 in the right column; wireHandlers connects exactly this
    // set, so a new index has to be added there too.
    for (int i = 0; i <= 8; ++i) {
        label(p, left[i], 240, 540 + 480 * i, 1500);
        Pd[static_cast<size_t>(i)] = edit(p, 1800, 540 + 480 * i, 3840);
    }
    Pd[0]->setToolTip(QStringLiteral("The player's surname."));

    const int lx = 5880, bx = 7560, bw = 3900;
    int row = 0;
    auto y = [&](int r) { return 540 + 480 * r; };
    label(p, QStringLiteral("Player No."), lx, y(row), 1600);
    // row moves on in the last control of a line: the label uses y(row) and the final field
    // y(row++). On the Club line the combo and Add button leave row alone and the Del button
    // advances it.
    Pd[9] = edit(p, bx, y(row++), 1200, QStringLiteral("The players number, cannot be changed."));
    Pd[9]->setReadOnly(true);
    label(p, QStringLiteral("Seed"), lx, y(row), 1600);
    Pd[13] = edit(p, bx, y(row++), 1200,
                  QStringLiteral("Seeding 1 to 64. 100 = the player is not seeded."));
    label(p, QStringLiteral("Sex"), lx, y(row), 1600);
    MaleFemale = combo(p, bx, y(row++), 1800);
    label(p, QStringLiteral("Grade"), lx, y(row), 1600);
    PlayerGrade =
        combo(p, bx, y(row++), bw,
              QStringLiteral("Select the player grade. Multiple = can play in any grade."));
    label(p, QStringLiteral("Club"), lx, y(row), 1600);
    Club = combo(p, bx, y(row), 2700);
    ClubAdd = button(p, QStringLiteral("Add"), bx + 2760, y(row), 540, 315,
                     QStringLiteral("Left click to add another club."));
    ClubDel = button(p, QStringLiteral("Del"), bx + 3360, y(row++), 540, 315,
                     QStringLiteral("Left click to delete a club."));
    label(p, QStringLiteral("State"), lx, y(row), 1600);
    PlayerState = combo(p, bx, y(row++), bw);
    label(p, QStringLiteral("Country"), lx, y(row), 1600);
    PlayerCountry = combo(p, bx, y(row++), bw);
    label(p, QStringLiteral("Date of Birth"), lx, y(row), 1600);
    PDob = edit(p, bx, y(row++), 1500, QStringLiteral("Date of birth, day/month/year."));
    // A placeholder is only drawn while the box is empty; text() stays empty, so the underscores
    // are not mistaken for a typed date.
    PDob->setPlaceholderText(QStringLiteral("__/__/____"));
    label(p, QStringLiteral("Age (yy:mm:dd)"), lx, y(row), 1600);
    Pd[10] = edit(
        p, bx, y(row), 1200,
        QStringLiteral("Displays the players age in Years, Months and Days from the cutoff date."));
    Pd[10]->setReadOnly(true);
    AgeEvent = combo(p, bx + 1260, y(row), 900,
                     QStringLiteral("The event whose age cut-off date is used."));
    L[25] = new QLabel(QStringLiteral("As of : Not Avail"), p);
    place(L[25], bx + 2220, y(row++), 1800, 315);
    label(p, QStringLiteral("Mailing List"), lx, y(row), 1600);
    MailList = new QCheckBox(QStringLiteral("Mailing List"), p);
    place(MailList, bx, y(row++), 1800, 315);

    // Made after the fields it covers, so it stacks above them when shown. It spans 1800 to 3500
    // twips, which hides most of the lines from Grade (1980) to Country (3420) while a club is
    // being added.
    ClubFrame = new QFrame(p);
    ClubFrame->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(ClubFrame, 0x00C0FFFF);
    place(ClubFrame, 6300, 1800, 4800, 1700);
    auto* heading = new QLabel(QStringLiteral("ADD CLUB"), ClubFrame);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    place(heading, 0, 60, 4800, 315);
    label(ClubFrame, QStringLiteral("Enter Name"), 120, 480, 1300);
    ClubAddText = edit(ClubFrame, 1440, 480, 3200);
    ClubOk = button(ClubFrame, QStringLiteral("OK"), 1440, 1020, 1400, 420,
                    QStringLiteral("Left click to enter the club into the data base."));
    ClubCancel = button(ClubFrame, QStringLiteral("Cancel"), 3000, 1020, 1400, 420,
                        QStringLiteral("Left click to cancel the add new club operation."));
    ClubFrame->hide();
}

void PlayerWindow::buildEventsEntered() {
    QFrame* p = panel(body_, QString(), 180, 6180, 11715, 3735, app_.g.panelColour);
    Pic[7] = p;
    const QString headings[] = {"Event No.", "0 = None", "Partner", "EVENTS ENTERED", "Event Name"};
    const int lefts[] = {120, 1080, 2520, 5160, 9105};
    // The heading at position 3 is the panel's title, so it gets the red bold style, a larger font
    // and a wider box than the four column captions.
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(headings[i], p);
        if (i == 3) {
            l->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
            l->setFont(QFont(QStringLiteral("Arial"), 12));
        } else {
            l->setStyleSheet(QStringLiteral("color: #0000ff;"));
        }
        place(l, lefts[i], 120, i == 3 ? 3000 : 1400, 360);
    }
    auto* line = new QFrame(p);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #0000ff;"));
    place(line, 0, 480, 11700, 30);
    // A slot s has its widgets spread over several arrays with different bases: the event list is
    // EventNo[24 + s], that is 24 to 29, while the partner, the Delete button and the name use s
    // itself, 0 to 5.
    for (int s = 0; s < 6; ++s) {
        const int top = 660 + 480 * s;
        auto* slot = new QComboBox(p);
        place(slot, 240, top, 1095, 315);
        slot->setToolTip(QStringLiteral("Select the event this player has entered into."));
        EventNo[24 + s] = slot;
        auto* partner = new QComboBox(p);
        place(partner, 1860, top, 3315, 315);
        partner->setToolTip(QStringLiteral("Select the partner for this event."));
        DoublesName[static_cast<size_t>(s)] = partner;
        DoublesChange[static_cast<size_t>(s)] =
            button(p, QStringLiteral("Delete"), 5700, top, 1755, 315,
                   QStringLiteral("Click to delete this event from the selected player."));
        auto* name = edit(p, 7860, top, 3315, QStringLiteral("The event name."));
        name->setReadOnly(true);
        name->setText(QStringLiteral("No Event"));
        EventName[static_cast<size_t>(s)] = name;
        // The partner list and Delete button start hidden, matching a slot whose name box reads
        // "No Event".
        partner->hide();
        DoublesChange[static_cast<size_t>(s)]->hide();
    }
}

// Creates three presentations of the player list over one shared listModel: a table with a search
// box, a plain table and a drop-down. Because the model is shared, a row number from listModel
// means the same player in each of them. The two tables occupy the same rectangle.
void PlayerWindow::buildSearch() {
    QFrame* p = panel(body_, QStringLiteral("SEARCH  PLAYER  SURNAME"), 12060, 120, 4575, 7560,
                      app_.g.panelColour);
    Picture5 = p;
    listModel = new PlayerListModel(this);

    PlayerList = new QWidget(p);
    place(PlayerList, 240, 500, 4095, 6200);
    PlayerList->setMouseTracking(true);
    PlayerList->installEventFilter(this);
    PlayerListEdit = new QLineEdit(PlayerList);
    PlayerListEdit->setGeometry(0, 0, tw(4095), tw(315));
    PlayerListEdit->installEventFilter(this);
    PlayerListView = new QTableView(PlayerList);
    // The search box takes the top 315 twips and a gap of 15 follows, which leaves 6200 - 330 =
    // 5870 for the table.
    PlayerListView->setGeometry(0, tw(330), tw(4095), tw(6200 - 330));
    PlayerList1 = new QTableView(p);
    place(PlayerList1, 240, 500, 4095, 6200);
    for (QTableView* v : {PlayerListView, PlayerList1}) {
        v->setModel(listModel);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(tw(260));
        v->horizontalHeader()->setStretchLastSection(true);
        // A column width can only be set once the column exists, so this has to follow setModel.
        v->setColumnWidth(0, tw(2000));
        // Both filters are needed: Qt delivers mouse events to the viewport of a table but key
        // presses to the table itself, and eventFilter tests for each of them separately.
        v->viewport()->installEventFilter(this);
        v->installEventFilter(this);
        v->setMouseTracking(true);
        v->viewport()->setMouseTracking(true);
    }
    PlayerListView->setShowGrid(true);
    PlayerListView->setGridStyle(Qt::DotLine);
    // The grid line is the panel colour with its brightness divided by 1.6, so it stays visible
    // against whatever panel colour is in use at this point.
    PlayerListView->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: %1; }")
            .arg(Units::colourFromBgr(app_.g.panelColour).darker(160).name()));

    PlayerList2 = combo(p, 240, 540, 4095);
    auto* popup = new QTableView(PlayerList2);
    popup->verticalHeader()->hide();
    popup->horizontalHeader()->hide();
    popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup->setShowGrid(false);
    // The view is swapped in before the model is set, so the combo hands listModel to this table.
    // The column width comes after both, since the columns come from the model.
    PlayerList2->setView(popup);
    PlayerList2->setModel(listModel);
    popup->setColumnWidth(0, tw(2000));
    popup->horizontalHeader()->setStretchLastSection(true);
    PlayerList2->setMaxVisibleItems(20);
    PlayerList2->installEventFilter(this);

    // The index is the filter passed to OpAllMenWomen_Click, not the place on screen: 0 is All, 1
    // Men and 2 Women, though Men stands first from the left.
    OpAllMenWomen[1] = button(p, QStringLiteral("Men"), 240, 6960, 1275, 435);
    OpAllMenWomen[0] = button(p, QStringLiteral("All"), 1680, 6960, 1275, 435);
    OpAllMenWomen[2] = button(p, QStringLiteral("Women"), 3120, 6960, 1215, 435);

    NavNew = button(body_, QStringLiteral("Add a New Player    [ F5 ]"), 12060, 7800, 4575, 480,
                    QStringLiteral("Left Click to add a player to the database only."));
    // The doubled ampersand shows as a single one; a lone ampersand would mark the next character
    // as a shortcut key.
    Command2 =
        button(body_, QStringLiteral("Save Player && Sort     [ F6 ]"), 12060, 8400, 4575, 480,
               QStringLiteral("Left Click to add the new player entered into the database and "
                              "sort the players."));
    NavDelete =
        button(body_, QStringLiteral("Delete Current Selected Player"), 12060, 9000, 4575, 480);
}

void PlayerWindow::buildCheckInAndFees() {
    const qint64 back = app_.g.panelColour;
    QFrame* c = panel(body_, QStringLiteral("CHECK IN"), 16800, 120, 3000, 3960, back);
    Picture2 = c;
    CheckIn = new QCheckBox(QStringLiteral("Checked In"), c);
    CheckIn->setToolTip(QStringLiteral("Click (tick) to check a player in."));
    place(CheckIn, 240, 540, 2500, 315);
    label(c, QStringLiteral("Time Available"), 240, 1020, 2500);
    Time1 =
        edit(c, 240, 1380, 2500, QStringLiteral("The time of day from which the player can play."));
    const QString names[] = {"MEN", "WOMEN", "TOTAL"};
    for (int i = 0; i < 3; ++i) {
        label(c, names[i], 240 + 900 * i, 2100, 860);
        TotPlayers[static_cast<size_t>(i)] = edit(c, 240 + 900 * i, 2460, 820);
        TotPlayers[static_cast<size_t>(i)]->setReadOnly(true);
    }

    QFrame* f = panel(body_, QStringLiteral("FEES"), 16800, 4200, 3000, 3480, back);
    Pic[6] = f;
    // The first number is the key in Fees and the order of the pairs is the order on screen. The
    // two are unrelated: Date Paid has key 0 but takes the fifth line, at 540 + 4 * 480 = 2460.
    // That is why i is counted separately from index.
    const std::pair<int, QString> boxes[] = {
        {35, "Entries"}, {36, "Extras"}, {37, "Paid"}, {38, "Owing"}, {0, "Date Paid"}};
    int i = 0;
    for (const auto& [index, caption] : boxes) {
        label(f, caption, 240, 540 + 480 * i, 1100);
        Fees[index] = edit(f, 1380, 540 + 480 * i, 1440);
        ++i;
    }
    Fees[35]->setReadOnly(true); // worked out from the events entered
    Fees[38]->setReadOnly(true); // entries + extras - paid
    Fees[0]->setPlaceholderText(QStringLiteral("__/__/____"));
    TotFees = new QLabel(QStringLiteral("Fees Total $ "), body_);
    TotFees->setToolTip(QStringLiteral("The total fees that are to be paid by the players."));
    place(TotFees, 16800, 7800, 3000, 315);
}

// Creates two panels that lie over the others: Pic3, the splash with its progress bar, and Pic7,
// the choice of clearing actions. Pic7 is hidden at once, whereas Pic3 is left for Timer9_Timer
// and its buttons to deal with.
void PlayerWindow::buildStartupPanels() {
    Pic3 = new QFrame(body_);
    Pic3->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(Pic3, 0x00FFFFC0);
    place(Pic3, 7920, 2940, 5400, 2400);
    auto* title = new QLabel(QStringLiteral("Corvane"), Pic3);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    place(title, 0, 120, 5400, 480);
    Label1 = new QLabel(QStringLiteral("Loading Draws ........."), Pic3);
    place(Label1, 360, 720, 4000, 315);
    P1 = new QProgressBar(Pic3);
    place(P1, 360, 1140, 4680, 300);
    PC1 = new QCheckBox(QStringLiteral("Automatically Hide After StartUp"), Pic3);
    place(PC1, 360, 1620, 3500, 315);
    PB1 = button(Pic3, QStringLiteral("CLOSE"), 4020, 1560, 1020, 420);

    Pic7 = new QFrame(body_);
    Pic7->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(Pic7, 0x00C0FFFF);
    place(Pic7, 1200, 1800, 11400, 4200);
    const QString captions[] = {"Clear Checked In", "Clear All", "Clear Courts", "Exit"};
    for (int k = 0; k < 4; ++k) {
        Command3[static_cast<size_t>(k)] = button(Pic7, captions[k], 240, 240 + 960 * k, 1800, 480);
        // Button k is explained by label 33 + k. The long explanations are filled in by
        // prepareWindow, so word wrap is switched on here.
        L[33 + k] = new QLabel(Pic7);
        L[33 + k]->setWordWrap(true);
        place(L[33 + k], 2160, 240 + 960 * k, 9000, 720);
    }
    Check1[0] = new QCheckBox(QStringLiteral("Clear playing now"), Pic7);
    place(Check1[0], 2160, 3720, 3000, 315);
    Check1[1] = new QCheckBox(QStringLiteral("Clear playing next"), Pic7);
    place(Check1[1], 5400, 3720, 3000, 315);
    Pic7->hide();
}

// The signals are not interchangeable. textChanged and toggled also fire when code fills a
// control, while activated, clicked and textEdited fire only for the user. Switching one kind for
// another changes whether loading a record runs the handler.
void PlayerWindow::wireHandlers() {
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
        connect(Pd[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { Pd_Change(i); });
    connect(PDob, &QLineEdit::textChanged, this, &PlayerWindow::PDob_Change);
    connect(MailList, &QCheckBox::toggled, this, &PlayerWindow::MailList_Click);
    connect(MaleFemale, &DropCombo::droppedDown, this, &PlayerWindow::MaleFemale_DropDown);
    connect(PlayerGrade, &DropCombo::droppedDown, this, &PlayerWindow::PlayerGrade_DropDown);
    connect(MaleFemale, &QComboBox::activated, this, &PlayerWindow::MaleFemale_SelChange);
    connect(PlayerGrade, &QComboBox::activated, this, &PlayerWindow::PlayerGrade_SelChange);
    connect(PlayerState, &QComboBox::activated, this, &PlayerWindow::PlayerState_SelChange);
    connect(PlayerCountry, &QComboBox::activated, this, &PlayerWindow::PlayerCountry_SelChange);
    connect(Time1, &QLineEdit::textChanged, this, &PlayerWindow::Time1_Change);
    connect(Club, &QComboBox::activated, this, &PlayerWindow::Club_Click);
    connect(ClubAdd, &QPushButton::clicked, this, &PlayerWindow::ClubAdd_Click);
    connect(ClubDel, &QPushButton::clicked, this, &PlayerWindow::ClubDel_Click);
    connect(ClubOk, &QPushButton::clicked, this, &PlayerWindow::ClubOk_Click);
    connect(ClubAddText, &QLineEdit::returnPressed, this, &PlayerWindow::ClubOk_Click);
    connect(ClubCancel, &QPushButton::clicked, this, &PlayerWindow::ClubCancel_Click);
    connect(AgeEvent, &QComboBox::activated, this, &PlayerWindow::AgeEvent_SelChange);
    for (auto& [index, box] : Fees) {
        // The lambda keeps its own copy of the key, because the connection outlives this loop and
        // the loop's variables.
        const int i = index;
        connect(box, &QLineEdit::textChanged, this, [this, i] { Fees_Change(i); });
        // Enter leaves the box.
        connect(box, &QLineEdit::returnPressed, this, [this] { Pic[6]->setFocus(); });
    }
    connect(CheckIn, &QCheckBox::toggled, this, &PlayerWindow::CheckIn_Click);
    for (int i = 0; i < 3; ++i)
        connect(OpAllMenWomen[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { OpAllMenWomen_Click(i); });
    connect(NavNew, &QPushButton::clicked, this, &PlayerWindow::NavNew_Click);
    connect(Command2, &QPushButton::clicked, this, &PlayerWindow::Command2_Click);
    connect(NavDelete, &QPushButton::clicked, this, &PlayerWindow::NavDelete_Click);
    connect(PlayerList2, &QComboBox::activated, this, &PlayerWindow::PlayerList2_Click);
    connect(PlayerListEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The list's own search: the first surname that begins with the letters typed.
        const int row = listModel->rowWithPrefix(text);
        // When no surname begins with the typed letters the current selection is left alone
        // instead of being cleared.
        if (row >= 0)
            PlayerListView->selectRow(row);
    });
    connect(PB1, &QPushButton::clicked, this, &PlayerWindow::PB1_Click);
    // clicked is used so that showSplashAutoClose, which ticks the box from code, does not cause
    // PC1_Click to write the setting back to the database.
    connect(PC1, &QCheckBox::clicked, this, &PlayerWindow::PC1_Click);
    connect(&Timer1, &QTimer::timeout, this, &PlayerWindow::Timer1_Timer);
    connect(&Timer6, &QTimer::timeout, this, &PlayerWindow::Timer6_Timer);
    connect(&Timer7, &QTimer::timeout, this, &PlayerWindow::Timer7_Timer);
    connect(&Timer8, &QTimer::timeout, this, &PlayerWindow::Timer8_Timer);
    connect(&Timer9, &QTimer::timeout, this, &PlayerWindow::Timer9_Timer);
    connect(Bar, &NavBar::pressed, this, &PlayerWindow::Command1_Click);

    // The window sees its function keys before its controls.
    keyWatcher_ = new FunctionKeys(this);
    // Installed on the application, the filter is offered events for the whole program, so
    // FunctionKeys has to check that a key belongs to this window. The watcher is a child of the
    // window, and Qt drops a destroyed filter by itself.
    qApp->installEventFilter(keyWatcher_);
}

// ---------------------------------------------------------------------------
// Loading

bool PlayerWindow::load() {
    // The controls are reset before the database is opened, and loadWorkingState runs only after
    // that open has succeeded. False is returned if the open fails or if loading throws; in the
    // second case the commit is skipped and the error is shown.
    prepareWindow();
    // The database; its failures end the program.
    for (QComboBox* partner : DoublesName)
        partner->hide();
    if (!startupOpen(app_))
        return false;
    try {
        TransactionGuard tx(app_.session.db);
        loadWorkingState(true);
        tx.commit();
    } catch (const std::exception& e) {
        showUnexpectedError(app_, QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only after a successful commit. The single shot is shortened from the two seconds
    // set in the constructor to one.
    Timer6.setInterval(1000);
    Timer6.start();
    return true;
}

// Puts the window in its starting state: saving disabled, no new player under way, the All filter
// lit and the splash progress running from zero. It uses app_.g and the widgets alone for this, so
// it can run with no database open.
void PlayerWindow::prepareWindow() {
    // The window's own controls, before the database is touched.
    Globals& g = app_.g;
    Command2->setEnabled(false);
    // Colour values are in blue, green, red order, so 0x000000FF is red for the chosen filter
    // button and 0x0000FF00 is green for the others.
    g.buttonOnColour = 0x000000FF;
    g.buttonOffColour = 0x0000FF00;
    g.eventNameHighlightColour = 0x00C0C0FF;
    g.eventGridRefresh = false;
    PB1->hide();
    place(PlayerList, 240, 500, 4095, 6200);
    place(PlayerList1, 240, 500, 4095, 6200);
    for (QPushButton* b : OpAllMenWomen)
        WidgetColours::setBackColour(b, g.buttonOffColour);
    for (QFrame* line : Bar->lines)
        line->hide();
    Bar->colour(0, g.currentWindowColour, g.panelColour);
    P1->setRange(0, 100);
    P1->setValue(0);
    Timer9.setInterval(10);
    Timer9.start();
    Pic3->raise();
    TimerMs = 1000;
    Pic7->hide();
    g.allEventsBoardOff = true;
    L[33]->setText(
        QStringLiteral("Clears all players to not checked in and clears match played times "
                       "and leaves any player\nplaying or playing next as is and sets them to "
                       "checked in"));
    L[34]->setText(
        QStringLiteral("Clears all players to not checked in && clears all players match "
                       "times && clears any\nsheduled matches. Prints current sheduled "
                       "matches and players checked in first."));
    L[35]->setText(
        QStringLiteral("Clears && resets a match playing and/or sheduled to play next on a "
                       "court."));
    L[36]->setText(QStringLiteral("Exits without doing anything."));
    Check1[0]->setChecked(true);
    Check1[1]->setChecked(true);
    // Pic7 overlaps the splash, which was raised earlier, so raising it last puts it on top when
    // both are visible.
    Pic7->raise();
    ListRow = 0;
    // AddingNew is a flag with the value -1 while a new player is being entered and 0 otherwise;
    // other methods compare it with -1 directly.
    AddingNew = 0;
    // This changes the current folder of the whole process, so relative paths used from here on
    // resolve against the program folder.
    QDir::setCurrent(app_.programFolder());
    app_.session.layoutDir = app_.programFolder();
    g.recordLoading = false;
    g.loading = true;
    // The loop above gave the three filter buttons the off colour, so this marks All as the filter
    // in force.
    WidgetColours::setBackColour(OpAllMenWomen[0], g.buttonOnColour);
    OpAllMenWomen[0]->raise();
}

// Fills the window from the open database: settings and options, the fixed lists, the player list,
// then the shown player. Both callers hold a transaction around it, so what is written here,
// including the result of the new-day question, is committed together at the end. startUp
// separates the first load from a change of file: it decides whether the splash is hidden and
// whether the new-day question is considered.
void PlayerWindow::loadWorkingState(bool startUp) {
    Globals& g = app_.g;
    Table& ef = app_.session.entryFees();
    Bar->showLine(0);
    // arriving() copies this value to shownPlayerRow. Row 0 is the first player, and -1 records
    // that there was none.
    g.playerRowOnLeaving = hasPlayers() ? 0 : -1;
    // Timed check-in runs only when its option is ticked.
    if (Cell::same(ef.value(Rows::optionRow(2), EF::OptionFlag), 0) ||
        ef.isEmpty(Rows::optionRow(2), EF::OptionFlag))
        Timer5.stop();
    else
        Timer5.start();
    // Both flags go up before the controls are filled, since filling text boxes fires their change
    // signals. GetAllowedEvents lowers recordLoading once the slots, age and fees are in place.
    g.loading = true;
    g.recordLoading = true;
    StartupSteps::loadSettingsCopies(app_);
    StartupSteps::loadOptions(app_);
    StartupSteps::loadListStyle(app_);
    // Ticking the set-up window's list style loads that window (its load
    // writes the defaults of empty settings) the first time it is touched.
    if (SetupWindowInterface* setup = app_.windows().setup())
        setup->showListStyle(g.listStyle);
    applyListStyle(g.listStyle);

    // The fixed lists.
    fillCombo(MaleFemale, {QStringLiteral("Male"), QStringLiteral("Female")});
    fillCombo(PlayerState, StartupSteps::listColumn(ef, EF::StateListName));
    fillCombo(PlayerCountry, StartupSteps::listColumn(ef, EF::CountryListName));
    StartupSteps::loadNumEvents(app_);
    fillCombo(Club, StartupSteps::loadClubList(app_));
    if (hasPlayers())
        PlayerRecords::repairPlayerRows(app_.session.players());
    StartupSteps::loadEventIsKo(app_);

    // The first player in name order is shown.
    g.shownPlayerRow = 0;
    // The picked player is forgotten as well, because this also runs after a change of file, where
    // the old number and names could belong to nobody or to someone else.
    g.pickedPlayerNumber = 0;
    g.pickedSurname.clear();
    g.pickedGivenName.clear();
    ListRow = 0;
    if (hasPlayers()) {
        FillPlayerList();
    } else {
        app_.dialogs().message(QStringLiteral("No Entries"),
                               QStringLiteral("There are no entries in the database, put at least "
                                              "one entry in\nPress the \"Add New Entry\" button to "
                                              "enter the first entry, then,\nPress \"Re Sort\" to "
                                              "update the players list"),
                               Dialogs::Buttons::Ok);
        // With an empty table there is nothing to list, so the form is cleared. At startup the
        // splash is removed to reveal the window; after a change of file the focus goes to the
        // button that adds the first player.
        DeleteForm();
        if (startUp)
            Pic3->hide();
        else
            NavNew->setFocus();
    }
    fillCombo(PlayerGrade, StartupSteps::gradeList(app_));
    Pic7->hide();

    // A new day?
    if (startUp && StartupSteps::newDayCheck(app_) == StartupSteps::NewDay::Ask) {
        const auto answer = app_.dialogs().message(
            QStringLiteral("New Day"),
            QStringLiteral("This is a new day,\nDo you want to reset all players matches played "
                           "times to none and unshedule any matches on or next\nAnd reset all "
                           "players checked in to not checked in and time available to 11:00:00 "
                           "AM"),
            Dialogs::Buttons::YesNo);
        // The reset comes before gatherMatchesToPlay and Go_Player, so both work from the rows as
        // they stand after it.
        if (answer == Dialogs::Answer::Yes)
            resetForNewDay(app_);
    }

    update();
    gatherMatchesToPlay(app_);
    DDownSet();
    Go_Player();
    if (!hasPlayers()) {
        // Go_Player has run since the first clearing, so the form is emptied again. The casts give
        // the braced list a single element type, and the count test keeps index 0 from being
        // requested of an empty list.
        DeleteForm();
        for (QComboBox* c :
             {static_cast<QComboBox*>(PlayerGrade), static_cast<QComboBox*>(MaleFemale),
              static_cast<QComboBox*>(Club), static_cast<QComboBox*>(PlayerState),
              static_cast<QComboBox*>(PlayerCountry)})
            if (c->count() > 0)
                c->setCurrentIndex(0);
        PDob->clear();
    }
}

// Needs the new file to be open already. Unlike load(), it catches nothing: an exception skips the
// commit and travels on to the caller.
void PlayerWindow::rebuildFromDatabase() {
    // A new player begun in the file left stays there as typed; this window
    // starts afresh on the file now open.
    if (AddingNew == -1) {
        // Ends an unfinished addition and disables saving, which also lifts the block in
        // Command1_Click that keeps the user in the window until a new player is saved.
        AddingNew = 0;
        setAddingControlsEnabled(true);
        Command2->setEnabled(false);
    }
    TransactionGuard tx(app_.session.db);
    loadWorkingState(false);
    tx.commit();
}

// Timer9 is stopped before the panel is hidden, because a tick that found the progress below 100
// would show the splash again.
void PlayerWindow::hideSplash() {
    Timer9.stop();
    P1->setValue(100);
    Pic3->hide();
}

// Restores the player that was on screen when Command1_Click last left the window. Coming from
// this same window changes nothing and returns false. A saved -1 is harmless, since currentRow()
// maps a negative row to the first player if there is one by now.
bool PlayerWindow::arriving(WinId from) {
    if (from == WinId::Player)
        return false;
    app_.g.shownPlayerRow = app_.g.playerRowOnLeaving;
    return true;
}

void PlayerWindow::refreshAge() {
    DoAge();
}

void PlayerWindow::refreshGrades(const QStringList& grades) {
    refillRecordList(PlayerGrade, grades, PD::PlayersGrade);
}

void PlayerWindow::refreshStates(const QStringList& states) {
    refillRecordList(PlayerState, states, PD::PlayersState);
}

void PlayerWindow::refreshCountries(const QStringList& countries) {
    refillRecordList(PlayerCountry, countries, PD::PlayersCountry);
}

void PlayerWindow::refreshDropDownHeights() {
    DDownSet();
}

// Starting a timer that already runs begins its minute again. Only the timer changes here; the
// stored option is not written.
void PlayerWindow::setAutoCheckIn(bool on) {
    if (on)
        Timer5.start();
    else
        Timer5.stop();
}

void PlayerWindow::showSplashAutoClose(bool on) {
    PC1->setChecked(on);
}

// Refills a list while keeping the shown player's stored value selected. During the entry of a new
// player, or with no players, there is no stored value to match, so the first item is chosen; an
// empty list is left without a selection.
void PlayerWindow::refillRecordList(QComboBox* combo, const QStringList& items, int field) {
    fillCombo(combo, items);
    const int row = currentRow();
    if (row >= 0 && AddingNew != -1)
        selectText(combo, app_.session.players().text(row, field));
    else if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

// Clearing loses the previous choice, and a combo that is not editable then selects its first new
// item. A caller that needs the record's own value has to select it afterwards, as
// refillRecordList does.
void PlayerWindow::fillCombo(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
}

// isOpen() is tested first, so players() is not asked of a closed session.
bool PlayerWindow::hasPlayers() const {
    return app_.session.isOpen() && app_.session.players().rowCount() > 0;
}

// ---------------------------------------------------------------------------
// Keys, pointer, timers of the window

void PlayerWindow::Form_KeyDown(int keyCode, int /*shift*/) {
    // The codes are those FunctionKeys passes on: 112 for F1, 116 for F5 and 117 for F6.
    app_.guard(QStringLiteral("Player Form KeyDown Routine."), [&] {
        switch (keyCode) {
        case 112:
            Command1_Click(7);
            break;
        case 116:
            // A key press does not go through the button, so its enabled state must be checked by
            // hand or F5 would start a second addition during the first.
            if (NavNew->isEnabled())
                NavNew_Click();
            break;
        case 117:
            // F6 needs both a new player under way and an enabled save button; in any other state
            // the key does nothing.
            if (AddingNew == -1 && Command2->isEnabled()) {
                Command2_Click();
                setCommand2Colour(0x8000000F);
            }
            break;
        default:
            break;
        }
    });
}

void PlayerWindow::Command1_Click(int index) {
    app_.guard(QStringLiteral("Player Command1 Click Routine."), [&] {
        // A new player whose surname has been typed must be saved first.
        if (!NavNew->isEnabled() && Command2->isEnabled()) {
            // Help, index 7, is still allowed during an addition because it does not leave the
            // window. Other indexes get the message, and the return keeps the navigation below
            // from running.
            if (index == 7)
                openHelp(app_);
            else
                app_.dialogs().message(
                    QStringLiteral("Fisish Add a New Player"),
                    QStringLiteral("You must finish adding a new player and then press\n"
                                   "\"Save Player & Sort  [ F6 ]\"\n"
                                   "Before opening a different window."),
                    Dialogs::Buttons::Ok);
            return;
        }
        Globals& g = app_.g;
        // Saved before leaveWindow and Navigation::act run, so that arriving() can bring the same
        // player back. With row 12 shown, 12 is stored and later restored; currentRow() caps it if
        // the table has shrunk meanwhile.
        g.playerRowOnLeaving = hasPlayers() ? g.shownPlayerRow : -1;
        Bar->showLine(0);
        // Leaving the window: a new player still without a surname goes.
        if (index != 0 && index != 7)
            leaveWindow();
        Navigation::act(app_, WinId::Player, index);
    });
}

void PlayerWindow::Form_MouseMove() {
    // This guard is also needed for the clamp below: with no rows its upper bound would be -1,
    // under its lower bound of 0, which std::clamp does not permit.
    if (!hasPlayers())
        return;
    // ListRow is a row of the player table, not of the list, so it is translated through the
    // player number. It is capped first: ListRow 9 with five players reads row 4.
    const int row = listModel->rowOfNumber(app_.session.players().toInt(
        std::clamp(ListRow, 0, app_.session.players().rowCount() - 1), PD::PlayerNumber));
    // A negative row means the player is not in the list at present, and the current item is then
    // left as it is.
    if (row >= 0)
        PlayerList1->setCurrentIndex(listModel->index(row, 0));
}

// Catches F1, F5 and F6 for the player window whichever of its controls has the focus. The widget
// test comes first because an application filter also sees the key on its way through non-widget
// objects, for which the cast below would be wrong.
bool FunctionKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int code = key == Qt::Key_F1   ? 112
                     : key == Qt::Key_F5 ? 116
                     : key == Qt::Key_F6 ? 117
                                         : 0;
    // isAncestorOf stops at window boundaries, so keys pressed in a separate dialog are not taken
    // even if that dialog is owned by this window.
    if (code == 0 || (w != player_ && !player_->isAncestorOf(w)))
        return false;
    player_->Form_KeyDown(code, 0);
    // The key is consumed even when Form_KeyDown finds nothing to do, for example F5 while NavNew
    // is disabled, so the focused control does not receive it.
    return true;
}

// Mouse events are acted on and then passed to the base class, so the widgets still behave
// normally. Only Enter in one of the lists or the search box is consumed.
bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        if (watched == this || watched == Pic[300] || watched == Pic[6] || watched == Pic[7] ||
            watched == Picture2 || watched == Picture5)
            Form_MouseMove();
        else if (watched == PlayerListView->viewport() && !PlayerListView->hasFocus())
            PlayerListView->setFocus();
    }
    // Moving the pointer onto the drop-down list opens it. The visibility test keeps a further
    // enter event from opening a popup that is already up.
    if (type == QEvent::Enter && watched == PlayerList2 && PlayerList2->isEnabled() &&
        !PlayerList2->view()->isVisible()) {
        PlayerList2->setFocus();
        PlayerList2->showPopup();
    }
    if (type == QEvent::MouseButtonPress && watched == PlayerList1->viewport())
        PlayerList1->setFocus();
    if (type == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (watched == PlayerListView->viewport()) {
            // The event's position is relative to the viewport, which is what indexAt expects. A
            // release below the last row gives an invalid index and is ignored here.
            const QModelIndex index = PlayerListView->indexAt(me->position().toPoint());
            if (index.isValid()) {
                // The comparison is exact, so Shift alone gives 1 while Shift together with Ctrl
                // gives 0.
                const int shift = me->modifiers() == Qt::ShiftModifier ? 1 : 0;
                PlayerList_ItemClick(index.row(), shift);
            }
        } else if (watched == PlayerList1->viewport()) {
            const QModelIndex index = PlayerList1->indexAt(me->position().toPoint());
            if (index.isValid())
                PlayerList1->setCurrentIndex(index);
            // Left becomes 1, right 2, and whatever else was released 4. The handler is called
            // even when the release hit no row; the current item then remains the earlier one.
            const int button = me->button() == Qt::LeftButton    ? 1
                               : me->button() == Qt::RightButton ? 2
                                                                 : 4;
            PlayerList1_MouseUp(button, 0);
        }
    }
    if (type == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // The main Enter key and the one on the number pad are different keys in Qt; both are
        // passed on as 13. Returning true below keeps the widget from also handling them itself.
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter && (watched == PlayerListView || watched == PlayerListEdit)) {
            PlayerList_KeyDown(13, 0);
            return true;
        }
        if (enter && watched == PlayerList1) {
            PlayerList1_KeyPress(13);
            return true;
        }
        if (enter && watched == PlayerList2) {
            PlayerList2_KeyDown(13, 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Fills the event slots a short while after the timer is started. On the first run it also selects
// the player in the lists and restarts Timer7 at 200 ms, replacing the constructor's two-second
// wait, so the loading label goes soon after the first record is in.
void PlayerWindow::Timer1_Timer() {
    Timer1.stop();
    app_.guard(QStringLiteral("Player Timer1 Routine."), [&] {
        GetAllowedEvents();
        if (!firstRecordHandled_) {
            // Set before the work starts, so a failure part way through does not make the next
            // tick repeat it.
            firstRecordHandled_ = true;
            if (hasPlayers())
                selectInLists(listModel->rowOfNumber(app_.session.players().toInt(
                    std::clamp(ListRow, 0, app_.session.players().rowCount() - 1),
                    PD::PlayerNumber)));
            Timer7.setInterval(200);
            Timer7.start();
        }
    });
}

// Fills the six slots from the shown player's row, then the list of events for the age, the age
// itself and the fees. Without a player the event number is 0 throughout, so each slot reads "No
// Event".
void PlayerWindow::GetAllowedEvents() {
    // The slots show the events the player has entered; the listing of the
    // events a player may enter, and the partners, belong to the entries work.
    const int row = currentRow();
    const Table& ef = app_.session.entryFees();
    QStringList entered;
    for (int s = 0; s < 6; ++s) {
        QComboBox* slot = EventNo[24 + s];
        // Slots count from 0 here, but enteredEventField counts from 1.
        const int event =
            row >= 0 ? app_.session.players().toInt(row, Rows::enteredEventField(s + 1)) : 0;
        slot->clear();
        slot->addItem(QString::number(event));
        // The range is tested before eventRow is used, so a number outside 1 to MaxEvents is never
        // looked up. The slot still shows the stored number while the name reads "No Event".
        const bool none = event < 1 || event > Rows::MaxEvents;
        EventName[static_cast<size_t>(s)]->setText(
            none ? QStringLiteral("No Event") : ef.text(Rows::eventRow(event), EF::EventName));
        WidgetColours::setBackColour(EventName[static_cast<size_t>(s)],
                                     none ? app_.g.noEventColour : 0x00FFFFFF);
        // A repeated event is offered once: slots holding 3, 7, 3 and otherwise 0 give an age list
        // of 3 and 7.
        if (!none && !entered.contains(QString::number(event)))
            entered << QString::number(event);
    }
    // Refilled before DoAge, since the chosen event in this list supplies the cut-off date for the
    // age.
    fillCombo(AgeEvent, entered);
    DoAge();
    AllFees();
    // Lowered last, because the calls above still fill controls on behalf of the record.
    app_.g.recordLoading = false;
}

// Gives a valid table row for the shown player, or -1 when there are no players. With ten rows, a
// shownPlayerRow of 12 gives 9 and -1 gives 0. The shared value itself is not corrected, so code
// that reads rows should come through here.
int PlayerWindow::currentRow() const {
    if (!hasPlayers())
        return -1;
    const int n = app_.session.players().rowCount();
    return app_.g.shownPlayerRow < 0 ? 0 : std::min(app_.g.shownPlayerRow, n - 1);
}

void PlayerWindow::setCommand2Colour(qint64 bgr) {
    WidgetColours::setBackColour(Command2, bgr);
}

// The timer repeats by default, so stopping it makes this a single event for each start.
void PlayerWindow::Timer7_Timer() {
    Timer7.stop();
    Label1->hide();
}

// Adds 5 per tick of 10 ms, so the bar needs 20 ticks, about 0.2 seconds, to go from 0 to 100.
// Ticks arrive only while the event loop runs, so a long load delays them. At 100 the splash
// either hides itself or shows the close button that prepareWindow had hidden.
void PlayerWindow::Timer9_Timer() {
    P1->setValue(std::min(100, P1->value() + 5));
    if (P1->value() < 100) {
        Pic3->show();
        return;
    }
    Timer9.stop();
    if (PC1->isChecked())
        Pic3->hide();
    else
        PB1->show();
}

void PlayerWindow::PB1_Click() {
    Pic3->hide();
}

void PlayerWindow::PC1_Click() {
    app_.guard(QStringLiteral("Player PC1 Click Routine."), [&] {
        // Stored as soon as the box is clicked, as 1 or 0 in the settings row.
        app_.session.entryFees().set(Rows::Settings, EF::SplashAutoClose, PC1->isChecked() ? 1 : 0);
    });
}

// Joins the two numbers as digits and compares the result: 5.2 becomes 52 and gives 1, 6.0 becomes
// 60 and gives 2, while 6.1 (61) and 10.0 (100) give 0, the newest class.
int PlayerWindow::osClassFor(int major, int minor) {
    const int n = QStringLiteral("%1%2").arg(major).arg(minor).toInt();
    if (n <= 52)
        return 1;
    if (n <= 60)
        return 2;
    return 0;
}

void PlayerWindow::GetOS() {
    app_.g.osClass = 1;
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
        // value() returns a default for a part that is not there, so a version with no dot counts
        // as minor 0 instead of reading past the list.
        const int major = parts.value(0).toInt();
        const int minor = parts.value(1).toInt();
        app_.g.osClass = osClassFor(major, minor);
    } else {
        // Every other desktop of today counts as the newest class.
        app_.g.osClass = 0;
    }
}
