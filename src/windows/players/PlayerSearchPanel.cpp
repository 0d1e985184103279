#include "windows/players/PlayerSearchPanel.h"

#include "platform/Units.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "shell/Windows.h"
#include "tournament/players/Namesakes.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <array>
#include <utility>

using namespace FormLayout;
using PlayerRecords::Filter;

namespace {
constexpr int kEnterKey = 13;
} // namespace

PlayerSearchPanel::PlayerSearchPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    keyboardState = [] { return QGuiApplication::keyboardModifiers(); };
    refillTimer.setSingleShot(true);
    refillTimer.setInterval(50);
    build();
    connectHandlers();
}

namespace {
// The style of the type-ahead list: its grid lines in a colour of their own,
// all else as the program's style draws it.
class GridLineStyle : public QProxyStyle {
public:
    explicit GridLineStyle(const QColor& colour) : colour_(colour) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(colour_.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QColor colour_;
};
} // namespace

void PlayerSearchPanel::build() {
    dressAsPanel(this, QStringLiteral("SEARCH  PLAYER  SURNAME"), 12060, 120, 4575, 7560,
                 app_.shared.panelColour);
    listModel = new PlayerListModel(app_.session.players(), this);

    typeAheadList = new QWidget(this);
    place(typeAheadList, 240, 500, 4095, 6200);
    typeAheadList->setMouseTracking(true);
    typeAheadEdit = new QLineEdit(typeAheadList);
    typeAheadEdit->setGeometry(0, 0, tw(4095), tw(315));
    typeAheadView = new QTableView(typeAheadList);
    typeAheadView->setGeometry(0, tw(330), tw(4095), tw(6200 - 330));
    tableList = new QTableView(this);
    place(tableList, 240, 500, 4095, 6200);
    for (QTableView* v : {typeAheadView, tableList}) {
        v->setModel(listModel);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the list for the next control, as from every control.
        v->setTabKeyNavigation(false);
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(tw(260));
        v->horizontalHeader()->setStretchLastSection(true);
        v->setColumnWidth(0, tw(2000));
        v->setMouseTracking(true);
        v->viewport()->setMouseTracking(true);
    }
    typeAheadView->setShowGrid(true);
    typeAheadView->setGridStyle(Qt::DotLine);
    auto* gridLines = new GridLineStyle(Units::colourFromBgr(app_.shared.panelColour).darker(160));
    gridLines->setParent(typeAheadView);
    typeAheadView->setStyle(gridLines);
    // The list keeps the program's own colours, not the panel's.
    QPalette own = typeAheadView->palette();
    const QPalette usual = QGuiApplication::palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
            own.setBrush(group, role, usual.brush(group, role));
    typeAheadView->setPalette(own);

    dropDownList = combo(this, 240, 540, 4095);
    dropDownList->setModel(listModel);
    // The open list shows both columns; it is made when it first drops down.
    dropDownList->setViewOnFirstDrop([this] {
        auto* popup = new QTableView(dropDownList);
        popup->verticalHeader()->hide();
        popup->horizontalHeader()->hide();
        popup->setSelectionBehavior(QAbstractItemView::SelectRows);
        popup->setShowGrid(false);
        popup->setModel(listModel);
        popup->setColumnWidth(0, tw(2000));
        popup->horizontalHeader()->setStretchLastSection(true);
        return popup;
    });
    dropDownList->setDropDownRows(20);
    // The lists find a surname as it is typed and go to their first and last
    // players by Home and End, in every style.
    for (QTableView* v : {typeAheadView, tableList})
        ListKeys::attach(v);
    ListKeys::attach(dropDownList);
    // Watched after the search of their letters is attached, so that a key
    // in a list or the box is seen before the search answers it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{typeAheadEdit, typeAheadView, typeAheadView->viewport(),
                                         tableList, tableList->viewport(), dropDownList})
        w->installEventFilter(this);

    auto at = [](Filter f) { return static_cast<size_t>(f); };
    filterButtons[at(Filter::Men)] = button(this, QStringLiteral("Men"), 240, 6960, 1275, 435);
    filterButtons[at(Filter::All)] = button(this, QStringLiteral("All"), 1680, 6960, 1275, 435);
    filterButtons[at(Filter::Women)] = button(this, QStringLiteral("Women"), 3120, 6960, 1215, 435);
}

void PlayerSearchPanel::connectHandlers() {
    for (Filter f : {Filter::All, Filter::Men, Filter::Women})
        connect(filterButton(f), &QPushButton::clicked, this, [this, f] { onFilterClicked(f); });
    connect(dropDownList, &QComboBox::activated, this, &PlayerSearchPanel::onDropDownChosen);
    connect(typeAheadEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The first surname that begins with the letters typed; its record
        // follows the highlight, and the box keeps what is typed.
        const QScopedValueRollback<bool> typing(typingInBox_, true);
        const int row = listModel->rowWithPrefix(text);
        if (row >= 0)
            typeAheadView->selectRow(row);
    });
    // The user moves a table's highlight (typing, arrow keys, a press on a
    // row): the record follows at once.
    for (QTableView* v : {typeAheadView, tableList})
        connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, v] {
            const QModelIndexList rows = v->selectionModel()->selectedRows();
            if (!rows.isEmpty())
                onHighlightMoved(rows.first().row());
        });
    connect(&refillTimer, &QTimer::timeout, this, &PlayerSearchPanel::onRefillTimeout);
}

// ---------------------------------------------------------------------------
// The lists and their style

QWidget* PlayerSearchPanel::shownList() const {
    if (!typeAheadList->isHidden())
        return typeAheadList;
    if (!tableList->isHidden())
        return tableList;
    return dropDownList;
}

QWidget* PlayerSearchPanel::typingControl() const {
    QWidget* list = shownList();
    return list == typeAheadList ? typeAheadEdit : list;
}

Filter PlayerSearchPanel::chosenFilter() const {
    for (Filter f : {Filter::All, Filter::Men, Filter::Women})
        if (WidgetColours::backColour(filterButton(f)) == app_.shared.buttonOnColour)
            return f;
    return Filter::All;
}

namespace {
// The chosen filter's button in the "on" colour and in front, the others "off".
void highlight(const std::array<QPushButton*, 3>& buttons, QPushButton* chosen,
               const SharedState& shared) {
    for (QPushButton* b : buttons)
        WidgetColours::setBackColour(b, shared.buttonOffColour);
    WidgetColours::setBackColour(chosen, shared.buttonOnColour);
    chosen->raise();
}
} // namespace

void PlayerSearchPanel::resetFilterAndLists() {
    place(typeAheadList, 240, 500, 4095, 6200);
    place(tableList, 240, 500, 4095, 6200);
    highlight(filterButtons, filterButton(Filter::All), app_.shared);
}

void PlayerSearchPanel::applyListStyle(int style) {
    typeAheadList->hide();
    tableList->hide();
    dropDownList->hide();
    SetupWindowInterface* setup = app_.windows().setupIfLoaded();
    styleMarker_ = 0;
    if (setup)
        setup->showStyleMarker(0);
    switch (style) {
    case 1:
        dropDownList->show();
        break;
    case 2:
        tableList->show();
        break;
    case 3:
        typeAheadList->show();
        break;
    default: {
        // The automatic choice, with the marker beside the style it took.
        const int osClass = detectOsClass();
        (osClass != 0 ? static_cast<QWidget*>(tableList) : typeAheadList)->show();
        styleMarker_ = osClass != 0 ? 2 : 3;
        if (setup)
            setup->showStyleMarker(styleMarker_);
        break;
    }
    }
}

void PlayerSearchPanel::setPickingEnabled(bool enabled) {
    typeAheadList->setEnabled(enabled);
    tableList->setEnabled(enabled);
    dropDownList->setEnabled(enabled);
    for (QPushButton* b : filterButtons)
        b->setEnabled(enabled);
}

void PlayerSearchPanel::clear() {
    listModel->clear();
    typeAheadEdit->clear();
}

void PlayerSearchPanel::selectInLists(int listRow) {
    if (listRow < 0 || listRow >= listModel->rowCount())
        return;
    const QScopedValueRollback<bool> byCode(selectingByCode_, true);
    typeAheadView->selectRow(listRow);
    tableList->setCurrentIndex(listModel->index(listRow, 0));
    dropDownList->setCurrentIndex(listRow);
    dropDownList->setBoxText(dropDownText(listRow));
}

void PlayerSearchPanel::highlightShownPlayer() {
    const int listRow = listModel->rowOfNumber(app_.shared.shownPlayerNumber);
    if (listRow >= 0) {
        selectInLists(listRow);
        return;
    }
    const QScopedValueRollback<bool> byCode(selectingByCode_, true);
    typeAheadView->clearSelection();
    tableList->setCurrentIndex(QModelIndex());
    dropDownList->setCurrentIndex(-1);
    dropDownList->setBoxText(QString());
}

QString PlayerSearchPanel::dropDownText(int listRow) const {
    const PlayerRecords::ListedPlayer r = listModel->at(listRow);
    return Namesakes::withMark(r.second + QStringLiteral("  ") + r.surname, r.mark);
}

int PlayerSearchPanel::listRowOfPlayer(int playerRow) const {
    const Table& players = app_.session.players();
    return listModel->rowOfNumber(
        players.toInt(std::clamp(playerRow, 0, players.rowCount() - 1), PD::PlayerNumber));
}

void PlayerSearchPanel::selectPlayerInLists(int playerRow) {
    if (window_.hasPlayers())
        selectInLists(listRowOfPlayer(playerRow));
}

void PlayerSearchPanel::followShownPlayer() {
    SharedState& shared = app_.shared;
    const Table* shown = nullptr;
    int row = -1;
    if (!window_.playersWaiting() && window_.hasPlayers()) {
        shown = &app_.session.players();
        row = window_.shownRow();
    } else if (listModel->listsFirstPlayers() && listModel->firstPlayers().rowCount() > 0) {
        // Before the players are read: the first player, shown from the
        // list's own reading.
        shown = &listModel->firstPlayers();
        row = std::clamp(shared.shownPlayerRow, 0, shown->rowCount() - 1);
    }
    if (!shown)
        return;
    const Table& players = *shown;
    shared.pickedPlayerNumber = players.toInt(row, PD::PlayerNumber);
    shared.pickedSurname = players.text(row, PD::PlayersSurnameName);
    shared.pickedGivenName = PlayerRecords::secondColumn(players, row);
    window_.setListedNumber(shared.pickedPlayerNumber);
    // A surname held whole for the next one typed to replace (the box took
    // the keyboard at the window's arrival) stays so when the record is
    // shown again.
    const bool replaced =
        !typeAheadEdit->text().isEmpty() && typeAheadEdit->selectedText() == typeAheadEdit->text();
    typeAheadEdit->setText(shared.pickedSurname);
    if (replaced)
        typeAheadEdit->selectAll();
    highlightShownPlayer();
}

void PlayerSearchPanel::showRenamed(int number) {
    // The list reads the names from the players; a new name may also make or
    // end a pair of namesakes among the players listed.
    listModel->namesChanged();
    // The search box names the player shown: by his name as it now stands.
    if (!window_.addingNew() && number == app_.shared.shownPlayerNumber &&
        app_.shared.pickedPlayerNumber == number)
        followShownPlayer();
}

void PlayerSearchPanel::reselectInTableList(int playerRow) {
    if (!window_.hasPlayers())
        return;
    const int row = listRowOfPlayer(playerRow);
    if (row < 0)
        return;
    const QScopedValueRollback<bool> byCode(selectingByCode_, true);
    tableList->setCurrentIndex(listModel->index(row, 0));
}

void PlayerSearchPanel::fillSearchLists() {
    if (!window_.hasPlayers())
        return;
    const Table& players = app_.session.players();
    SharedState& shared = app_.shared;
    filterFoundNobody = false;
    window_.showPlayerCounts(PlayerRecords::totals(players));

    const Filter filter = chosenFilter();
    const std::vector<int> rows = PlayerRecords::listedRows(players, filter);
    if (rows.empty()) {
        listModel->clear();
        filterFoundNobody = true;
        app_.dialogs().message(QStringLiteral("No Players"),
                               filter == Filter::Men
                                   ? QStringLiteral("There are no Men players to show.")
                                   : QStringLiteral("There are no Women players to show."),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        highlight(filterButtons, filterButton(Filter::All), shared);
        refillTimer.setInterval(50);
        refillTimer.start();
        return;
    }
    {
        const QScopedValueRollback<bool> byCode(selectingByCode_, true);
        listModel->setRows(rows);
    }
    tableList->setColumnWidth(0, tableList->width() / 2);
    // The fill shows nobody new: the player shown stays highlighted; before
    // any is shown, the first listed.
    if (shared.shownPlayerNumber > 0 &&
        PlayerRecords::rowOfNumber(players, shared.shownPlayerNumber) >= 0)
        highlightShownPlayer();
    else
        selectInLists(0);

    if (window_.addingNew()) {
        // The player just saved: found by number, so a namesake is never taken for it.
        shared.pickedSurname = window_.shownSurname();
        shared.pickedGivenName = window_.shownGivenNameOrInitial();
        shared.pickedPlayerNumber = shared.shownPlayerNumber;
        const int row = listModel->rowOfNumber(shared.shownPlayerNumber);
        if (row >= 0) {
            typeAheadEdit->setText(shared.pickedSurname);
            selectInLists(row);
        }
    }
}

void PlayerSearchPanel::listEveryPlayer(bool keepPlace) {
    const std::array<QScrollBar*, 2> bars{typeAheadView->verticalScrollBar(),
                                          tableList->verticalScrollBar()};
    std::array<int, 2> places{};
    for (size_t i = 0; i < bars.size(); ++i)
        places[i] = bars[i]->value();
    fillSearchLists();
    if (!keepPlace)
        return;
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setValue(places[i]);
}

Table* PlayerSearchPanel::listFirstPlayers(int count) {
    const QScopedValueRollback<bool> byCode(selectingByCode_, true);
    return &listModel->listFirstPlayers(app_.session.db, count);
}

bool PlayerSearchPanel::hasListed() const {
    return listModel->rowCount() > 0;
}

void PlayerSearchPanel::fillFirstLists() {
    // The counts take in every player, from a pass over the file.
    filterFoundNobody = false;
    window_.showPlayerCounts(PlayerRecords::totals(app_.session.players()));
    tableList->setColumnWidth(0, tableList->width() / 2);
    selectInLists(0);
}

// ---------------------------------------------------------------------------
// Picking a player

void PlayerSearchPanel::onFilterClicked(Filter filter) {
    app_.guard(QStringLiteral("Player OpAllMenWomen Click Routine."), [&] {
        SharedState& shared = app_.shared;
        if (shared.loading)
            return;
        if (filterFoundNobody) {
            filterFoundNobody = false;
            return;
        }
        highlight(filterButtons, filterButton(filter), shared);
        if (!window_.playersRead() || !window_.hasPlayers())
            return;
        fillSearchLists();
        if (listModel->rowCount() > 0)
            selectInLists(0);
        window_.setListedRow(0);
        const LoadingGuard picking(shared);
        if (listModel->rowCount() > 0)
            pickListRow(0);
        window_.showPickedPlayer();
    });
}

void PlayerSearchPanel::readShiftKey() {
    app_.shared.shiftDown = false;
    if (keyboardState() & Qt::ShiftModifier)
        app_.shared.shiftDown = true;
}

void PlayerSearchPanel::pickListRow(int listRow) {
    const PlayerRecords::ListedPlayer r = listModel->at(listRow);
    app_.shared.pickedSurname = r.surname;
    app_.shared.pickedGivenName = r.second;
    app_.shared.pickedPlayerNumber = listModel->numberAt(listRow);
}

void PlayerSearchPanel::showDropDownPick() {
    const int row = listModel->rowOfNumber(app_.shared.pickedPlayerNumber);
    dropDownList->setBoxText(row >= 0 ? dropDownText(row)
                                      : app_.shared.pickedGivenName + QStringLiteral("  ") +
                                            app_.shared.pickedSurname);
}

void PlayerSearchPanel::showPickedTogglingOnShift() {
    // Shows the picked player; Shift held on the keyboard toggles the check-in.
    window_.showPickedPlayer();
    readShiftKey();
    if (app_.shared.shiftDown)
        window_.toggleCheckIn();
}

bool PlayerSearchPanel::pickFirstListed() {
    selectInLists(0);
    if (listModel->rowCount() == 0)
        return false;
    const int style = app_.session.settings().listStyle();
    if (style == 1 || style == 3) {
        pickListRow(0);
        if (style == 1) {
            showDropDownPick();
        } else {
            // Selected, as when the box takes the keyboard: the letters the
            // director types next replace the surname the program put there.
            typeAheadEdit->setText(app_.shared.pickedSurname);
            typeAheadEdit->selectAll();
        }
    }
    return true;
}

void PlayerSearchPanel::onTypeAheadClicked(int listRow, bool shift) {
    app_.guard(QStringLiteral("Player PlayerListMu Routine."), [&] {
        if (!typeAheadList->isEnabled() || !hasListed() || listRow < 0 ||
            listRow >= listModel->rowCount())
            return;
        pickListRow(listRow);
        typeAheadEdit->setText(app_.shared.pickedSurname);
        selectInLists(listRow);
        window_.showPickedPlayer();
        if (shift)
            window_.toggleCheckIn();
    });
}

void PlayerSearchPanel::onTypeAheadKeyPressed(int keyCode) {
    app_.guard(QStringLiteral("Player PlayerList_KeyDown Routine."), [&] {
        if (!typeAheadList->isEnabled() || !hasListed() || keyCode != kEnterKey)
            return;
        const QModelIndexList selected = typeAheadView->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        const int row = selected.first().row();
        const LoadingGuard picking(app_.shared);
        pickListRow(row);
        typeAheadEdit->setText(app_.shared.pickedSurname);
        selectInLists(row);
        showPickedTogglingOnShift();
    });
}

int PlayerSearchPanel::pickCurrentTableRow() {
    const QModelIndex current = tableList->currentIndex();
    if (!current.isValid())
        return -1;
    pickListRow(current.row());
    return current.row();
}

void PlayerSearchPanel::onTableListReleased(Qt::MouseButton button) {
    app_.guard(QStringLiteral("Player PlayerList1_MouseUp Routine."), [&] {
        if (!tableList->isEnabled() || !hasListed() ||
            (button != Qt::LeftButton && button != Qt::RightButton))
            return;
        const LoadingGuard picking(app_.shared);
        const int row = pickCurrentTableRow();
        if (row < 0)
            return;
        window_.showPickedPlayer();
        if (button == Qt::RightButton)
            window_.checkInShownPlayer(); // a right click checks in, never out
        window_.setListedNumber(listModel->numberAt(row));
    });
}

void PlayerSearchPanel::onTableListKeyPressed(int keyCode) {
    app_.guard(QStringLiteral("Player PlayerList1_KeyPress Routine."), [&] {
        if (!tableList->isEnabled() || !hasListed() || keyCode != kEnterKey)
            return;
        const LoadingGuard picking(app_.shared);
        if (pickCurrentTableRow() >= 0)
            showPickedTogglingOnShift();
    });
}

void PlayerSearchPanel::onDropDownChosen() {
    // A pick moved by the letters of a search, the arrows or the wheel in
    // the box shows the player and no more: only a choice in the dropped-down
    // list, with Shift held, checks the player in or out.
    const bool searched = std::exchange(searchInBox_, false);
    app_.guard(QStringLiteral("Player PlayerList2Mu Routine."), [&] {
        const int row = dropDownList->currentIndex();
        if (!dropDownList->isEnabled() || !hasListed() || row < 0 || row >= listModel->rowCount())
            return;
        pickListRow(row);
        showDropDownPick();
        if (searched)
            window_.showPickedPlayer();
        else
            showPickedTogglingOnShift();
    });
}

void PlayerSearchPanel::onDropDownKeyPressed(int keyCode) {
    app_.guard(QStringLiteral("Player PlayerList2Kd Routine."), [&] {
        const int row = dropDownList->currentIndex();
        if (!dropDownList->isEnabled() || !hasListed() || keyCode != kEnterKey || row < 0 ||
            row >= listModel->rowCount())
            return;
        const LoadingGuard picking(app_.shared);
        pickListRow(row);
        showDropDownPick();
        dropDownList->hidePopup();
        showPickedTogglingOnShift();
    });
}

void PlayerSearchPanel::onHighlightMoved(int listRow) {
    if (selectingByCode_ || !hasListed() || window_.addingNew() || listRow < 0 ||
        listRow >= listModel->rowCount())
        return;
    if (listModel->numberAt(listRow) == app_.shared.shownPlayerNumber)
        return;
    // A pick without the check-in gestures: the typing box keeps what is
    // being typed in it, and otherwise reads the surname the list shows
    // (moved by letters typed to the list, the arrow keys or a press).
    pickListRow(listRow);
    if (!typingInBox_)
        typeAheadEdit->setText(app_.shared.pickedSurname);
    window_.showPickedPlayer();
    selectInLists(listRow);
}

void PlayerSearchPanel::onRefillTimeout() {
    refillTimer.stop();
    app_.guard(QStringLiteral("Player Timer8 Routine."), [&] { fillSearchLists(); });
}

bool PlayerSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The search looks among every player: while they wait to be read (the
    // start-up's first frame, or their reading refused since), a key, a
    // press or the wheel in a list has them read first; refused (told
    // there), it goes nowhere.
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel) &&
        window_.playersWaiting() && !window_.playersRead())
        return true;
    if (watched == dropDownList)
        searchInBox_ = type == QEvent::KeyPress || type == QEvent::Wheel;
    // The box takes the keyboard from the program (the window arrived at,
    // a panel closed) or by Tab: what it shows is the surname last found,
    // replaced by the next one typed.
    if (type == QEvent::FocusIn && watched == typeAheadEdit) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::OtherFocusReason || reason == Qt::TabFocusReason ||
            reason == Qt::BacktabFocusReason)
            typeAheadEdit->selectAll();
    }
    if (type == QEvent::MouseMove && watched == typeAheadView->viewport() &&
        !typeAheadView->hasFocus())
        typeAheadView->setFocus();
    if (type == QEvent::Enter && watched == dropDownList && !dropDownList->view()->isVisible()) {
        dropDownList->setFocus();
        dropDownList->showPopup();
    }
    if (type == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (watched == typeAheadView->viewport()) {
            const QModelIndex index = typeAheadView->indexAt(me->position().toPoint());
            if (index.isValid())
                onTypeAheadClicked(index.row(), me->modifiers() == Qt::ShiftModifier);
        } else if (watched == tableList->viewport()) {
            const QModelIndex index = tableList->indexAt(me->position().toPoint());
            if (index.isValid())
                tableList->setCurrentIndex(index);
            onTableListReleased(me->button());
        }
    }
    if (type == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter && (watched == typeAheadView || watched == typeAheadEdit)) {
            onTypeAheadKeyPressed(kEnterKey);
            return true;
        }
        // Up and Down in the typing box move the list under it a row, as in
        // the list itself: the record follows, the keyboard stays in the box.
        if (watched == typeAheadEdit && ke->modifiers() == Qt::NoModifier &&
            (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down)) {
            QKeyEvent move(QEvent::KeyPress, ke->key(), Qt::NoModifier);
            QCoreApplication::sendEvent(typeAheadView, &move);
            return true;
        }
        if (enter && watched == tableList) {
            onTableListKeyPressed(kEnterKey);
            return true;
        }
        if (enter && watched == dropDownList) {
            onDropDownKeyPressed(kEnterKey);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The automatic list style

int PlayerSearchPanel::osClassFor(int major, int minor) {
    const int n = QStringLiteral("%1%2").arg(major).arg(minor).toInt();
    if (n <= 52)
        return 1;
    if (n <= 60)
        return 2;
    return 0;
}

int PlayerSearchPanel::detectOsClass() {
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
        return osClassFor(parts.value(0).toInt(), parts.value(1).toInt());
    }
    // Every other desktop of today counts as the newest class.
    return 0;
}
