// The courts window: its load from the layout files and rows, the refresh
// of the minutes on court, the editing of the layout and the pane commands.

#include "windows/courts/CourtsWindow.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/CourtStatus.h"
#include "tournament/courts/DefaultCourts.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/store/Fields.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/TabPages.h"
#include "ui/WidgetColours.h"
#include "windows/courts/CourtBox.h"
#include "windows/courts/CourtTab.h"
#include "windows/courts/FillBoxPanel.h"
#include "windows/courts/IndicatorColoursPanel.h"
#include "windows/courts/LayoutEditDialog.h"
#include "windows/courts/PaneMenu.h"
#include "windows/courts/TabNamesPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <stdexcept>

using namespace FormLayout;

namespace {
const QString kCourtsLoadRoutine = QStringLiteral("Courts Form Load Routine.");
const QString kBoxRoutine = QStringLiteral("Courts temp_panel_do Routine.");
constexpr int kCourtsButton = static_cast<int>(WinId::Courts);
constexpr int kRefreshMs = 30000;
constexpr qint64 kViewingButtonColour = 0xFDFEF1;
constexpr qint64 kEditingButtonColour = 0xC0C0FF;

std::runtime_error failure(const QString& text) {
    return std::runtime_error(text.toStdString());
}

// The tabs of the board. A tab widget sizes its pages only once it shows,
// after they have shown and laid their panes and boxes out at the size they
// had before; sized first, the front page lays its boxes out at their own
// size, and measures their texts once fewer.
class CourtTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    // The pages' place as the tab widget gives it, while it is hidden.
    void sizePages() {
        if (isVisible())
            return;
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
            stack->setGeometry(
                style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
    }
};
} // namespace

CourtsWindow::CourtsWindow(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    boxesPart_ = &addPart(
        QStringLiteral("the court boxes' status"),
        [&app] {
            const Session& s = app.session;
            return ReadStamps::Stamps{s.entryFees().changeStamp(), s.events().changeStamp(),
                                      s.players().changeStamp()};
        },
        [this] { return refreshBoxes(); });
    setWindowTitle(QStringLiteral("Courts Layout"));
    WidgetColours::setBackColour(this, 0xF8DFC0);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    setFont(f);
    setMinimumSize(tw(20145), tw(9960));

    navBar = new NavBar(app_.windows(), this);
    // The layout button stands just under the bar's buttons, over its
    // lines: the bar's band ends above it.
    navBar->setBandTwips(420);
    tabs = new CourtTabs(this);
    TabPages::keyboardOnTabBar(tabs);
    place(tabs, 60, 480, 20100, 9495);
    QFont tabFont = tabs->font();
    tabFont.setPointSize(11);
    tabFont.setBold(true);
    tabs->tabBar()->setFont(tabFont);
    for (int t = 0; t < CourtsSettings::Tabs; ++t) {
        auto* tab = new CourtTab(t);
        tabs->addTab(tab, QStringLiteral("Not Set"));
        connect(tab, &CourtTab::panePressed, this, &CourtsWindow::onPanePressed);
        connect(tab, &CourtTab::boxPressed, this, &CourtsWindow::onBoxPressed);
        courtTabs[static_cast<size_t>(t)] = tab;
    }

    // The editing controls take the bar's place while the layout is edited.
    layoutButton = button(this, QStringLiteral("Set Court Layout"), 18480, 420, 1665, 375,
                          QStringLiteral("Setup the courts in graphic form"));
    WidgetColours::setBackColour(layoutButton, kViewingButtonColour);
    tabNamesButton = button(this, QStringLiteral("Set Tab Names"), 0, 0, 2640, 375,
                            QStringLiteral("For setting tab names."));
    coloursButton = button(this, QStringLiteral("Set Indicator Colours"), 2640, 0, 2640, 375,
                           QStringLiteral("For setting the colors."));
    barWidthCaption = heading(this, QStringLiteral("Line Thinkness"), 5400, 40, 1700, 315, 9.75);
    barWidthCaption->setStyleSheet(QStringLiteral("color: #0000ff;"));
    barWidthSlider = new QSlider(Qt::Horizontal, this);
    place(barWidthSlider, 7150, 0, 3000, 375);
    barWidthSlider->setRange(1, 20);
    barWidthSlider->setToolTip(
        QStringLiteral("Sets the width of the border between courts and other sections."));
    paneMenu = new PaneMenu(this);

    refreshTimer.setInterval(kRefreshMs);
    emptyBoxTimer.setSingleShot(true);
    emptyBoxTimer.setInterval(50);
    connect(navBar, &NavBar::pressed, this, &CourtsWindow::onNavBarPressed);
    connect(layoutButton, &QPushButton::clicked, this, &CourtsWindow::onLayoutButtonClicked);
    connect(tabNamesButton, &QPushButton::clicked, this, &CourtsWindow::onTabNamesClicked);
    connect(coloursButton, &QPushButton::clicked, this, &CourtsWindow::onColoursClicked);
    connect(barWidthSlider, &QSlider::valueChanged, this, &CourtsWindow::onBarWidthChanged);
    connect(&refreshTimer, &QTimer::timeout, this, &CourtsWindow::onRefreshTimeout);
    connect(&emptyBoxTimer, &QTimer::timeout, this, &CourtsWindow::onEmptyBoxTimeout);
}

CourtsWindow::~CourtsWindow() {
    refreshTimer.stop();
    if (dialog)
        dialog->finish();
    // Closed while the layout was edited: the search list works again.
    if (editing_)
        enablePlayerSearchList(true);
}

void CourtsWindow::closeEvent(QCloseEvent* event) {
    if (editing_) {
        editing_ = false;
        enablePlayerSearchList(true);
    }
    ChildWindow::closeEvent(event);
}

void CourtsWindow::enablePlayerSearchList(bool on) {
    if (PlayerWindowInterface* player = app_.windows().player())
        player->enableSearchList(on);
}

void CourtsWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    // The board takes all the room the window has.
    fillRest(tabs, 60, 480, 2000, 2000);
    static_cast<CourtTabs*>(tabs)->sizePages();
    layoutButton->raise();
}

// ---------------------------------------------------------------------------
// Loading

bool CourtsWindow::load() {
    Table& ef = app_.session.entryFees();
    // Each step that fails is told and the load goes on with the next, but
    // lays out and stores nothing after it: nothing is written from what it
    // could not read, and the window is built again at its next showing.
    const ErrorGuard::Scope steps;
    auto step = [&](const std::function<void()>& body) { app_.guard(kCourtsLoadRoutine, body); };
    // The slider set by the load stores nothing, however the load ends.
    const QScopedValueRollback loading(loading_, true);
    step([&] {
        showEditingControls(false);
        navBar->showLine(kCourtsButton);
    });
    step([&] {
        barWidthSlider->setValue(CourtsSettings::barWidth(ef));
        for (CourtTab* tab : courtTabs)
            tab->setBarWidth(barWidthSlider->value());
    });
    step([&] {
        for (CourtTab* tab : courtTabs)
            tab->setEditing(false);
    });
    step([&] { showTabNames(); });
    const bool building = !refreshOnly_;
    if (building)
        step([&] {
            namesakes_ = CalledPlayers::courtNamesakes(
                app_.session.players(), app_.session.events(), app_.session.entryFees());
        });
    // What the load puts right is one action, made once the rest is read:
    // the label colours never stored and, at a first building, the courts
    // never laid out (a box each, from Setup's number of courts) and the
    // rows no pane holds. A failure undoes it all and is told as that of
    // the part it came in, which `routine` names as the body goes on.
    QString routine = QStringLiteral("Courts labelcolor Routine.");
    const bool repaired = !steps.failed() && app_.guard(routine, [&] {
        labelColours_ = CourtsSettings::labelColours(ef);
        if (!building)
            return;
        routine = QStringLiteral("Courts load_split Routine.");
        DefaultCourts::layOut(app_.session);
        routine = QStringLiteral("Courts temp_panel_do Routine.");
        LayoutRows::markUnusedRows(ef);
    });
    // The boxes that stand as built have their status read again as the
    // window is shown, where what it is read from changed since.
    if (building)
        loadLayout(repaired);
    refreshOnly_ = false;
    // Boxes not read now are read at the next chance.
    if (!repaired)
        boxesPart_->stamps->forget();
    else if (building)
        markRead(*boxesPart_);
    step([&] {
        navBar->colour(kCourtsButton, app_.shared.currentWindowColour, app_.shared.panelColour);
    });
    refreshTimer.start(kRefreshMs);
    return true;
}

void CourtsWindow::loadLayout(bool repaired) {
    const QString routine = QStringLiteral("Courts load_split Routine.");
    LayoutStore::Layout layout;
    const bool read =
        repaired && app_.guard(routine, [&] { layout = LayoutStore::read(app_.session); });
    // A layout that could not be read is not laid out anew over what is
    // stored: the window is built again at its next showing.
    layoutButton->setEnabled(read);
    if (!read) {
        // Nothing could be read (the failure has been told): plain tabs,
        // and no file is written over.
        layout = LayoutStore::Layout();
        for (LayoutStore::Tab& t : layout.tabs) {
            t.tree = PaneTree::initial();
            t.refusal = QStringLiteral("The courts layout could not be read.");
        }
    }
    // The tabs out of sight are made when they first show (or are asked
    // for), unless a box is named twice or without an index: the board is
    // then made whole at once, each complaint told now.
    std::set<int> indices;
    const bool eachBoxOnce =
        std::all_of(layout.boxes.begin(), layout.boxes.end(), [&](const LayoutStore::Placement& p) {
            if (p.tab < 0)
                return true;
            const LayoutRows::PaneRow r = LayoutRows::read(app_.session.entryFees(), p.row);
            return !r.used || (r.box > 0 && indices.insert(r.box).second);
        });
    std::array<bool, CourtsSettings::Tabs> later{};
    for (CourtTab* tab : courtTabs) {
        const LayoutStore::Tab& stored = layout.tabs[static_cast<size_t>(tab->tab())];
        tab->tree = stored.tree;
        tab->refusal = stored.refusal;
        later[static_cast<size_t>(tab->tab())] = eachBoxOnce && tab->tab() != tabs->currentIndex();
        if (!later[static_cast<size_t>(tab->tab())])
            tab->rebuild();
    }
    // A file that could not be read is told once (again only once it has
    // been changed), not at every building of the window; it is not touched.
    // The files of one building are told together, in one box.
    const Session& s = app_.session;
    QStringList unread;
    for (CourtTab* tab : courtTabs) {
        if (!read || !tab->refused())
            continue;
        const QString path = LayoutFile::path(s.layoutDir, tab->tab(), s.baseName);
        const QString told =
            path + QLatin1Char('\n') + QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
        if (app_.shared.unreadLayoutFilesTold.insert(told).second)
            unread << tab->refusal;
    }
    if (unread.size() == 1)
        ErrorGuard::tell(app_.dialogs(),
                         unread.front() + QStringLiteral(" It was not read and is kept as it is; "
                                                         "the tab shows its boxes in a plain "
                                                         "layout."),
                         routine);
    else if (unread.size() > 1)
        ErrorGuard::tell(app_.dialogs(),
                         unread.join(QLatin1Char('\n')) +
                             QStringLiteral("\nThey were not read and are kept as they are; "
                                            "their tabs show their boxes in a plain layout."),
                         routine);
    for (const LayoutStore::Placement& p : layout.boxes) {
        if (p.tab < 0)
            continue;
        if (!later[static_cast<size_t>(p.tab)]) {
            buildBox(courtTabs[static_cast<size_t>(p.tab)], p.pane, p.row);
            continue;
        }
        // Read now, as a box made now would be; made with its tab. Only a
        // text box without its text writes ("Blank"), in an action of its
        // own.
        LayoutRows::PaneRow r = LayoutRows::read(app_.session.entryFees(), p.row);
        if (r.used && r.isTextBox() && r.text.isEmpty() && !app_.guard(kBoxRoutine, [&] {
                r = LayoutRows::readForBuilding(app_.session.entryFees(), p.row);
            }))
            continue;
        if (r.used)
            waitingBoxes_[r.box] = {p.tab, p.pane, p.row, r, std::nullopt};
    }
    for (CourtTab* tab : courtTabs) {
        if (!later[static_cast<size_t>(tab->tab())])
            continue;
        tab->deferBuild([this, tab] { buildWaitingTab(tab); });
        // Brought forward meanwhile: made at once.
        if (!tab->isHidden())
            tab->buildOnDemand();
    }
    builtLayout_.reset();
    if (read) {
        builtRows_ = rowsOf(layout);
        builtLayout_ = std::move(layout);
    }
}

std::vector<LayoutRows::PaneRow> CourtsWindow::rowsOf(const LayoutStore::Layout& layout) const {
    std::vector<LayoutRows::PaneRow> rows;
    rows.reserve(layout.boxes.size());
    for (const LayoutStore::Placement& p : layout.boxes)
        rows.push_back(LayoutRows::read(app_.session.entryFees(), p.row));
    return rows;
}

bool CourtsWindow::reusable() {
    refreshOnly_ = false;
    if (editing_ || dialog || !builtLayout_)
        return false;
    try {
        const LayoutStore::Layout now = LayoutStore::read(app_.session);
        refreshOnly_ = now == *builtLayout_ && rowsOf(now) == builtRows_;
    } catch (const std::exception&) {
        // Built anew, the window tells what cannot be read.
    }
    return refreshOnly_;
}

bool CourtsWindow::holdsParts() {
    return editing_ || dialog || !builtLayout_;
}

bool CourtsWindow::refreshBoxes() {
    // Reads only: a follow of the file writes nothing.
    Table& ef = app_.session.entryFees();
    bool read = app_.guard(QStringLiteral("Courts temp_panel_do Routine."), [&] {
        namesakes_ = CalledPlayers::courtNamesakes(app_.session.players(), app_.session.events(),
                                                   app_.session.entryFees());
    });
    for (const LayoutRows::PaneRow& p : builtRows_) {
        if (!p.used || p.isTextBox())
            continue;
        // A box not made yet shows its status as it is when it is made.
        if (const auto it = waitingBoxes_.find(p.box); it != waitingBoxes_.end()) {
            it->second.onCourtLine.reset();
            continue;
        }
        if (CourtBox* b = builtBox(p.box); b && b->row >= 0)
            read = app_.guard(QStringLiteral("Courts put_status Routine."), [&] {
                b->showStatus(CourtStatus::ofRow(ef, b->row, namesakes_), labelColours_);
            }) && read;
    }
    return read;
}

void CourtsWindow::showTabNames() {
    const auto names = CourtsSettings::tabNames(app_.session.entryFees());
    for (int t = 0; t < CourtsSettings::Tabs; ++t) {
        const QString& name = names[static_cast<size_t>(t)];
        tabs->setTabText(t, name);
        tabs->setTabVisible(t, name != CourtsSettings::hiddenTabCaption());
    }
}

void CourtsWindow::buildBox(CourtTab* tab, const QString& pane, int row) {
    app_.guard(kBoxRoutine, [&] {
        const LayoutRows::PaneRow p = LayoutRows::readForBuilding(app_.session.entryFees(), row);
        if (!p.used)
            return;
        if (p.box <= 0)
            throw failure(QStringLiteral("Row %1 holds a box without an index.").arg(row));
        placeBox(tab, pane, row, p);
    });
}

void CourtsWindow::placeBox(CourtTab* tab, const QString& pane, int row,
                            const LayoutRows::PaneRow& p) {
    CourtBox* b = builtBox(p.box);
    if (b) {
        // A second row naming the box: the box moves into this pane.
        reportError(kBoxRoutine, QStringLiteral("The box %1 is shown already.").arg(p.box));
        for (CourtTab* other : courtTabs)
            if (other->builtBox(p.box))
                other->detach(p.box);
    } else {
        b = new CourtBox(p.box, p.isTextBox() ? CourtBox::Shows::Caption : CourtBox::Shows::Status,
                         p.backColour);
    }
    tab->attach(b, pane);
    b->row = row;
    b->setBackColour(p.backColour);
    b->tag = p.tag();
    if (p.isTextBox()) {
        b->setToolTip(QString());
        b->setCaption(p.text == QLatin1String("Blank") ? QString() : p.text);
        return;
    }
    if (!b->hasStatus())
        app_.guard(QStringLiteral("Courts put_status Routine."), [&] {
            b->showStatus(CourtStatus::ofRow(app_.session.entryFees(), row, namesakes_),
                          labelColours_);
        });
}

void CourtsWindow::buildWaitingTab(CourtTab* tab) {
    tab->rebuild();
    // In the order of their rows, as the load makes the boxes.
    std::vector<std::pair<int, int>> rowAndIndex;
    for (const auto& [index, w] : waitingBoxes_)
        if (w.tab == tab->tab())
            rowAndIndex.emplace_back(w.row, index);
    std::sort(rowAndIndex.begin(), rowAndIndex.end());
    for (const auto& ri : rowAndIndex) {
        const int index = ri.second;
        const WaitingBox w = waitingBoxes_.extract(index).mapped();
        app_.guard(kBoxRoutine, [&] {
            placeBox(tab, w.pane, w.row, w.read);
            if (CourtBox* b = tab->builtBox(index); b && w.onCourtLine)
                b->setOnCourtLine(*w.onCourtLine);
        });
    }
}

CourtBox* CourtsWindow::box(int index) const {
    // A box of a tab not made yet makes that tab.
    if (const auto it = waitingBoxes_.find(index); it != waitingBoxes_.end())
        courtTabs[static_cast<size_t>(it->second.tab)]->buildOnDemand();
    return builtBox(index);
}

CourtBox* CourtsWindow::builtBox(int index) const {
    for (CourtTab* tab : courtTabs)
        if (CourtBox* b = tab->builtBox(index))
            return b;
    return nullptr;
}

int CourtsWindow::paneCount() const {
    int n = 0;
    for (CourtTab* tab : courtTabs)
        n += tab->tree.paneCount();
    return n;
}

// ---------------------------------------------------------------------------
// The minutes on court

void CourtsWindow::reportError(const QString& routine, const QString& description) {
    app_.dialogs().message(QStringLiteral("Application Error"),
                           ErrorGuard::text(description, routine), Dialogs::Buttons::Ok,
                           Dialogs::Icon::Exclamation);
}

void CourtsWindow::writeOnCourtLines(bool needMinutes, const QString& routine) {
    const Table& ef = app_.session.entryFees();
    for (int r = 0; r < ef.rowCount(); ++r) {
        if (ef.isEmpty(r, EF::OnCourtEvent) || (needMinutes && ef.isEmpty(r, EF::OnCourtMinutes)))
            continue;
        const int index = ef.isEmpty(r, EF::CourtBoxIndex) ? 0 : ef.toInt(r, EF::CourtBoxIndex);
        CourtBox* b = index == 0 ? nullptr : builtBox(index);
        // A court box not made yet keeps the line until it is.
        if (const auto it = waitingBoxes_.find(index);
            !b && it != waitingBoxes_.end() && !it->second.read.isTextBox()) {
            it->second.onCourtLine = CourtStatus::onCourtLine(ef, r);
            continue;
        }
        if (!b || !b->hasStatus()) {
            // The court's row names no court box of the window.
            if (!routine.isEmpty())
                reportError(routine,
                            QStringLiteral("Row %1 has a match on court but no court box.").arg(r));
            continue;
        }
        b->setOnCourtLine(CourtStatus::onCourtLine(ef, r));
    }
}

void CourtsWindow::onRefreshTimeout() {
    refreshTimer.start(kRefreshMs);
    writeOnCourtLines(true, QStringLiteral("Courts Timer1 Routine."));
}

void CourtsWindow::arrived(WinId from) {
    // The bar of the window left writes the lines again; this window's own
    // button only shows it. The player and schedule windows tell a row
    // without a box, the others pass over it.
    if (from == WinId::Courts)
        return;
    QString routine;
    if (from == WinId::Player)
        routine = QStringLiteral("Player Command1 Click Routine.");
    else if (from == WinId::PreShed)
        routine = QStringLiteral("PreShed Command1 Click Routine.");
    writeOnCourtLines(false, routine);
}

void CourtsWindow::onNavBarPressed(int index) {
    // The next window loads and arrives through guarded steps of its own:
    // no transaction holds the switch, and what fails beside them is told.
    app_.guardHandler(QStringLiteral("Courts Command1 Click Routine."),
                      [&] { Navigation::act(app_, WinId::Courts, index); });
}

// ---------------------------------------------------------------------------
// Editing the layout

void CourtsWindow::showEditingControls(bool editing) {
    for (QWidget* w : std::initializer_list<QWidget*>{barWidthCaption, coloursButton,
                                                      tabNamesButton, barWidthSlider})
        w->setVisible(editing);
    navBar->giveWay(editing);
}

void CourtsWindow::onLayoutButtonClicked() {
    app_.guard(QStringLiteral("Courts cmdSetup Click Routine."), [&] {
        if (editing_)
            leaveEditing();
        else
            enterEditing();
    });
}

void CourtsWindow::enterEditing() {
    editing_ = true;
    layoutButton->setText(QStringLiteral("Save && Exit"));
    layoutButton->setToolTip(QStringLiteral("Save the setup to file"));
    for (CourtTab* tab : courtTabs)
        tab->setEditing(true);
    closeDialog();
    showEditingControls(true);
    WidgetColours::setBackColour(layoutButton, kEditingButtonColour);
    // The editing ends through this window's button.
    enablePlayerSearchList(false);
}

void CourtsWindow::leaveEditing() {
    layoutButton->setText(QStringLiteral("Set Court Layout"));
    editing_ = false;
    layoutButton->setToolTip(QStringLiteral("Setup the courts in graphic form"));
    saveLayout(QStringLiteral("Courts save_split Routine."));
    for (CourtTab* tab : courtTabs)
        tab->setEditing(false);
    showEditingControls(false);
    rebuildWindow();
    WidgetColours::setBackColour(layoutButton, kViewingButtonColour);
    enablePlayerSearchList(true);
}

void CourtsWindow::rebuildWindow() {
    Windows& windows = app_.windows();
    if (windows.loaded(WinId::Courts) != this)
        return;
    windows.unload(WinId::Courts);
    windows.show(WinId::Courts);
}

bool CourtsWindow::saveLayout(const QString& routine) {
    return app_.guard(routine, [&] {
        std::array<const PaneTree*, LayoutStore::Tabs> trees{};
        std::array<bool, LayoutStore::Tabs> refused{};
        std::vector<LayoutRows::Box> boxes;
        for (CourtTab* tab : courtTabs) {
            const auto t = static_cast<size_t>(tab->tab());
            trees[t] = &tab->tree;
            refused[t] = tab->refused();
            for (const PaneNode* pane : tab->tree.panes())
                if (CourtBox* b = tab->box(pane->box))
                    boxes.push_back(
                        {b->index(), tab->tab(), pane->name, b->tag, b->backColour(), b->row});
        }
        const std::map<int, int> given =
            LayoutStore::save(app_.session, trees, refused, boxes, releasedRows_);
        releasedRows_.clear();
        for (const auto& [index, row] : given)
            if (CourtBox* b = box(index))
                b->row = row;
        // A text box shows its text; a court box filled during this editing
        // shows its court's number in its colour until the window is built
        // again with its status, so that every court can be found meanwhile.
        for (CourtTab* tab : courtTabs)
            for (const auto& [index, b] : tab->boxes()) {
                const CourtBoxTag::Parts parts = CourtBoxTag::parse(b->tag);
                if (!CourtBoxTag::isBox(parts))
                    continue;
                if (parts.court == QLatin1String("000"))
                    b->setCaption(parts.text);
                else
                    b->setCaption(b->hasStatus() ? QString() : CourtStatus::courtLine(parts.court));
            }
    });
}

void CourtsWindow::onBarWidthChanged(int width) {
    if (loading_)
        return;
    app_.guard(QStringLiteral("Courts sliBarWidth Click Routine."), [&] {
        for (CourtTab* tab : courtTabs)
            tab->setBarWidth(width);
        CourtsSettings::storeBarWidth(app_.session.entryFees(), width);
    });
}

// ---------------------------------------------------------------------------
// The pane menu and its commands

void CourtsWindow::onPanePressed(CourtTab* tab, const QString& pane, Qt::MouseButton button,
                                 QPoint at) {
    if (!editing_ || button != Qt::RightButton)
        return;
    paneMenu->offerForEmptyPane(tab->tree.paneCount() > 1);
    QAction* chosen = paneMenu->raiseAt(at);
    if (chosen == paneMenu->splitHorizontallyAction)
        splitPane(tab, pane, PaneNode::Direction::Down);
    else if (chosen == paneMenu->splitVerticallyAction)
        splitPane(tab, pane, PaneNode::Direction::Across);
    else if (chosen == paneMenu->removePaneAction)
        removePane(tab, pane);
    else if (chosen == paneMenu->fillBoxAction)
        fillPane(tab, pane);
}

void CourtsWindow::onBoxPressed(CourtTab* tab, CourtBox* b, Qt::MouseButton button, QPoint at) {
    if (!editing_ || button != Qt::RightButton)
        return;
    paneMenu->offerForBox();
    if (paneMenu->raiseAt(at) == paneMenu->emptyBoxAction)
        emptyBox(tab, b);
}

bool CourtsWindow::refuseReshaping(CourtTab* tab) {
    if (!tab->refused())
        return false;
    const Session& s = app_.session;
    app_.dialogs().message(
        QStringLiteral("Not Allowed"),
        QStringLiteral("The layout file of this tab could not be read, and it is kept as it "
                       "is:\n%1\nMove that file away to lay this tab out anew.")
            .arg(QDir::toNativeSeparators(LayoutFile::path(s.layoutDir, tab->tab(), s.baseName))),
        Dialogs::Buttons::Ok);
    return true;
}

void CourtsWindow::splitPane(CourtTab* tab, const QString& pane, PaneNode::Direction direction) {
    const QString routine = direction == PaneNode::Direction::Down
                                ? QStringLiteral("frmMenu mnuSplitHT Click Routine.")
                                : QStringLiteral("frmMenu mnuSplitVL Click Routine.");
    if (refuseReshaping(tab))
        return;
    app_.guard(routine, [&] {
        if (paneCount() + 1 > PaneTree::MaxPanes)
            app_.dialogs().message(
                QStringLiteral("To Many Splits"),
                QStringLiteral("Cannot have more than a total of 200 panes in combined tabes.\n"
                               "The last one will be deleted.\n"
                               "Delete panes from any tab (eg. rooms 21 to 40), then insert new "
                               "panes."),
                Dialogs::Buttons::Ok);
        else
            tab->tree.split(pane, direction);
        tab->tree.renumber();
        tab->rebuild();
    });
    saveLayout(QStringLiteral("Courts temp_panel_setup Routine."));
}

void CourtsWindow::removePane(CourtTab* tab, const QString& pane) {
    if (refuseReshaping(tab))
        return;
    app_.guard(QStringLiteral("frmMenu  Routine."), [&] {
        tab->tree.remove(pane);
        tab->rebuild();
    });
    saveLayout(QStringLiteral("Courts temp_panel_setup Routine."));
}

void CourtsWindow::fillPane(CourtTab* tab, const QString& pane) {
    app_.guard(QStringLiteral("frmMenu mnuplaceroom Click Routine."), [&] {
        // Above every index a box or a row has, shown or not.
        int highest = 0;
        for (CourtTab* t : courtTabs)
            if (!t->boxes().empty())
                highest = std::max(highest, t->boxes().rbegin()->first);
        const Table& ef = app_.session.entryFees();
        for (int r = 0; r < ef.rowCount(); ++r)
            highest = std::max(highest, ef.toInt(r, EF::CourtBoxIndex));
        auto* b = new CourtBox(highest + 1);
        tab->attach(b, pane);
        newBox = b;
        LayoutEditDialog* d = openDialog();
        tabNamesButton->setEnabled(false);
        coloursButton->setEnabled(false);
        d->showPanel(LayoutEditDialog::Panel::Fill);
    });
}

void CourtsWindow::emptyBox(CourtTab* tab, CourtBox* b) {
    app_.guard(QStringLiteral("frmMenu mnudeletroom Click Routine."), [&] {
        // A court with a match on it or called next keeps its box, so that
        // the match keeps its court: a court of any number, the layout's own
        // (1 to 100) or one of edited or foreign data.
        const Table& ef = app_.session.entryFees();
        const int court = std::max(0, Cell::toInt(CourtBoxTag::parse(b->tag).court));
        if (court != 0 && (LayoutRows::courtHasMatch(ef, court) ||
                           (b->row >= 0 && LayoutRows::rowHasMatch(ef, b->row)))) {
            app_.dialogs().message(
                QStringLiteral("Not Allowed"),
                QStringLiteral("Court %1 has a match on it or a match called next.\n"
                               "Clear the court before deleting its box.")
                    .arg(court),
                Dialogs::Buttons::Ok);
            return;
        }
        if (CourtBox* taken = tab->detach(b->index())) {
            if (taken->row >= 0)
                releasedRows_.push_back(taken->row);
            taken->deleteLater();
        }
        // The rest waits until the menu's handlers have returned.
        emptyBoxTimer.start();
    });
}

void CourtsWindow::onEmptyBoxTimeout() {
    app_.guard(QStringLiteral("frmMenu Timer1 Routine."), [&] {
        emptyBoxTimer.stop();
        saveLayout(QStringLiteral("Courts temp_panel_setup Routine."));
        // Saved and built again, then back to the editing.
        onLayoutButtonClicked();
        auto* rebuilt = qobject_cast<CourtsWindow*>(app_.windows().loaded(WinId::Courts));
        if (rebuilt && rebuilt != this)
            rebuilt->onLayoutButtonClicked();
    });
}

// ---------------------------------------------------------------------------
// The dialog

LayoutEditDialog* CourtsWindow::openDialog() {
    closeDialog();
    QWidget* frame = app_.windows().stack();
    auto* d = new LayoutEditDialog(app_, frame ? frame->window() : nullptr);
    dialog = d;
    connect(d->coloursPanel->okButton, &QPushButton::clicked, this, &CourtsWindow::onColoursOk);
    connect(d->coloursPanel->cancelButton, &QPushButton::clicked, this,
            [this] { onDialogCancel(QStringLiteral("split Command5 Click Routine.")); });
    connect(d->tabNamesPanel->okButton, &QPushButton::clicked, this, &CourtsWindow::onTabNamesOk);
    connect(d->tabNamesPanel->cancelButton, &QPushButton::clicked, this,
            [this] { onDialogCancel(QStringLiteral("split Command3 Click Routine.")); });
    connect(d->fillPanel, &FillBoxPanel::colourPicked, this, [this](qint64 colour) {
        if (newBox)
            newBox->setBackColour(colour);
    });
    connect(d->fillPanel, &FillBoxPanel::filled, this, &CourtsWindow::onFillFinished);
    connect(d->fillPanel, &FillBoxPanel::cancelled, this, &CourtsWindow::onFillCancelled);
    d->fillPanel->courtShownElsewhere = [this](int court) { return courtShownByAnotherBox(court); };
    // What every opening starts from; the window waits until it closes.
    app_.guard(QStringLiteral("split Form Load Routine."), [&] {
        // Disabling the control that holds the keyboard would hand it on to
        // the next control of the frame, in another window: it is let go
        // first, to come back when the dialog closes.
        if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
            focusBefore_ = focus;
            focus->clearFocus();
        }
        setEnabled(false);
        d->fillPanel->start();
        d->coloursPanel->start(labelColours_);
    });
    return d;
}

void CourtsWindow::closeDialog() {
    const bool wasOpen = dialog;
    // The frame the dialog stands over takes the keyboard back from it.
    QWidget* frame = dialog && dialog->isActiveWindow() ? dialog->parentWidget() : nullptr;
    if (dialog)
        dialog->finish();
    dialog = nullptr;
    setEnabled(true);
    if (wasOpen)
        returnFocus(frame);
}

void CourtsWindow::returnFocus(QWidget* frame) {
    const QPointer<QWidget> back = focusBefore_;
    focusBefore_ = nullptr;
    if (frame)
        frame->activateWindow();
    // A window unloaded meanwhile (the editing ended) takes nothing back: the
    // window built again in its place has it.
    if (!isVisible())
        return;
    if (back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
    else
        layoutButton->setFocus(Qt::OtherFocusReason);
}

bool CourtsWindow::courtShownByAnotherBox(int court) const {
    for (CourtTab* tab : courtTabs)
        for (const auto& [index, b] : tab->boxes())
            if (b != newBox && CourtBoxTag::courtOf(CourtBoxTag::parse(b->tag).court) == court)
                return true;
    return false;
}

void CourtsWindow::onTabNamesClicked() {
    app_.guard(QStringLiteral("Courts cmdTabNames Routine."), [&] {
        coloursButton->setEnabled(false);
        LayoutEditDialog* d = openDialog();
        d->showPanel(LayoutEditDialog::Panel::TabNames);
        std::array<QString, CourtsSettings::Tabs> captions;
        for (int t = 0; t < CourtsSettings::Tabs; ++t)
            captions[static_cast<size_t>(t)] = tabs->tabText(t);
        d->tabNamesPanel->start(captions);
    });
}

void CourtsWindow::onColoursClicked() {
    app_.guard(QStringLiteral("Courts colorSet Click Routine."), [&] {
        tabNamesButton->setEnabled(false);
        openDialog()->showPanel(LayoutEditDialog::Panel::Colours);
    });
}

void CourtsWindow::onColoursOk() {
    app_.guard(QStringLiteral("split Command4 Click Routine."), [&] {
        tabNamesButton->setEnabled(true);
        coloursButton->setEnabled(true);
        const CourtsSettings::AllLabelColours chosen = dialog->coloursPanel->chosenColours();
        app_.guard(QStringLiteral("Courts UpdateColor Routine."),
                   [&] { CourtsSettings::storeLabelColours(app_.session.entryFees(), chosen); });
        // The editing ends and the window is built again in the new colours.
        onLayoutButtonClicked();
        closeDialog();
    });
}

void CourtsWindow::onTabNamesOk() {
    app_.guard(QStringLiteral("split Command2 Click Routine."), [&] {
        const auto names = dialog->tabNamesPanel->names();
        for (int t = 0; t < CourtsSettings::Tabs; ++t)
            tabs->setTabText(t, names[static_cast<size_t>(t)]);
        app_.guard(QStringLiteral("Courts save_tab Routine."),
                   [&] { CourtsSettings::storeTabNames(app_.session.entryFees(), names); });
        onLayoutButtonClicked();
        closeDialog();
        tabNamesButton->setEnabled(true);
        coloursButton->setEnabled(true);
    });
}

void CourtsWindow::onDialogCancel(const QString& routine) {
    app_.guard(routine, [&] {
        onLayoutButtonClicked();
        tabNamesButton->setEnabled(true);
        coloursButton->setEnabled(true);
        closeDialog();
    });
}

void CourtsWindow::onFillCancelled() {
    app_.guard(QStringLiteral("split Form KeyPress Routine."), [&] {
        if (!newBox)
            return;
        for (CourtTab* tab : courtTabs)
            if (tab->builtBox(newBox->index()) == newBox) {
                if (CourtBox* taken = tab->detach(newBox->index()))
                    taken->deleteLater();
                break;
            }
    });
    newBox = nullptr;
    closeDialog();
    tabNamesButton->setEnabled(true);
    coloursButton->setEnabled(true);
}

void CourtsWindow::onFillFinished(const QString& tag) {
    if (newBox)
        newBox->tag = tag;
    saveLayout(QStringLiteral("Courts temp_panel_setup Routine."));
    closeDialog();
    tabNamesButton->setEnabled(true);
    coloursButton->setEnabled(true);
}
