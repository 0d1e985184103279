// The player search lists of the player window: filling, filtering and the
// gestures that pick a player.

#include "platform/WidgetColours.h"
#include "players/PlayerWindow.h"
#include "players/PlayerListModel.h"
#include "players/PlayerRecords.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using PlayerRecords::Filter;

// Goes by each widget's own hidden flag, not by what is on screen, so the answer already holds
// before the window itself is shown. PlayerList2 is the fallback and is not tested.
QWidget* PlayerWindow::shownList() const {
    if (!PlayerList->isHidden())
        return PlayerList;
    if (!PlayerList1->isHidden())
        return PlayerList1;
    return PlayerList2;
}

// The chosen filter is not stored anywhere: it is read back from the button colours. The first
// button painted in buttonOnColour gives the index, so code that repaints the buttons also changes
// the filter. With no button lit the result is 0.
int PlayerWindow::chosenFilter() const {
    for (int i = 0; i < 3; ++i)
        if (WidgetColours::backColour(OpAllMenWomen[static_cast<size_t>(i)]) ==
            app_.g.buttonOnColour)
            return i;
    return 0;
}

// Hides all three lists before showing one, so a change of style never leaves two visible. The
// style numbers run opposite to the widget names: 1 shows PlayerList2, 2 shows PlayerList1 and 3
// shows PlayerList.
void PlayerWindow::applyListStyle(int style) {
    PlayerList->hide();
    PlayerList1->hide();
    PlayerList2->hide();
    SetupWindowInterface* setup = app_.windows().setupIfLoaded();
    if (setup)
        setup->showStyleMarker(0);
    switch (style) {
    case 1:
        PlayerList2->show();
        break;
    case 2:
        PlayerList1->show();
        break;
    case 3:
        PlayerList->show();
        break;
    default:
        // The automatic choice, with the marker beside the style it took.
        GetOS();
        (app_.g.osClass != 0 ? static_cast<QWidget*>(PlayerList1) : PlayerList)->show();
        // Marker numbers follow the cases above: a nonzero osClass showed PlayerList1, which is
        // style 2, and zero showed PlayerList, which is style 3.
        if (setup)
            setup->showStyleMarker(app_.g.osClass != 0 ? 2 : 3);
        break;
    }
}

// Keeps the three lists on the same row, whichever is visible, since they share the model's row
// numbers. A row out of range changes nothing; in an empty model that includes row 0.
void PlayerWindow::selectInLists(int listRow) {
    if (listRow < 0 || listRow >= listModel->rowCount())
        return;
    PlayerListView->selectRow(listRow);
    PlayerList1->setCurrentIndex(listModel->index(listRow, 0));
    PlayerList2->setCurrentIndex(listRow);
}

void PlayerWindow::FillPlayerList() {
    if (!hasPlayers())
        return;
    const Table& players = app_.session.players();
    ListEmpty = 0;
    const PlayerRecords::Totals t = PlayerRecords::totals(players);
    TotPlayers[0]->setText(QString::number(t.men));
    TotPlayers[1]->setText(QString::number(t.women));
    TotPlayers[2]->setText(QString::number(t.men + t.women));

    // The button index is cast straight to Filter, so the order of the buttons and the enum values
    // must stay in step.
    auto filter = static_cast<Filter>(chosenFilter());
    std::vector<PlayerRecords::ListedPlayer> rows = PlayerRecords::listRows(players, filter);
    if (rows.empty()) {
        listModel->clear();
        // Marks the list as empty, which makes OpAllMenWomen_Click swallow one click. The next
        // fill sets it back to 0.
        ListEmpty = -1;
        app_.dialogs().message(QStringLiteral("No Players"),
                               filter == Filter::Men
                                   ? QStringLiteral("There are no Men players to show.")
                                   : QStringLiteral("There are no Women players to show."),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        for (QPushButton* b : OpAllMenWomen)
            WidgetColours::setBackColour(b, app_.g.buttonOffColour);
        WidgetColours::setBackColour(OpAllMenWomen[0], app_.g.buttonOnColour);
        OpAllMenWomen[0]->raise();
        // The refill is left to Timer8, 50 ms later, when chosenFilter will find the first button
        // lit.
        Timer8.setInterval(50);
        Timer8.start();
        return;
    }
    listModel->setRows(std::move(rows));
    PlayerList1->setColumnWidth(0, PlayerList1->width() / 2);
    // Must follow setRows, because selectInLists checks against the new row count. The first row
    // is the default, which a newly saved player may replace below.
    selectInLists(0);

    if (AddingNew == -1) {
        // The player just saved: found by number, so a namesake is never taken for it.
        app_.g.pickedSurname = Pd[0]->text();
        // An empty Pd[1] falls back to the text of Pd[2].
        app_.g.pickedGivenName = Pd[1]->text().isEmpty() ? Pd[2]->text() : Pd[1]->text();
        app_.g.pickedPlayerNumber = app_.g.shownPlayerNumber;
        const int row = listModel->rowOfNumber(app_.g.shownPlayerNumber);
        // If the current filter leaves the saved player out, no row is found and the first row
        // stays selected, while the picked fields still hold the saved player.
        if (row >= 0) {
            PlayerListEdit->setText(app_.g.pickedSurname);
            selectInLists(row);
        }
    }
}

void PlayerWindow::OpAllMenWomen_Click(int index) {
    app_.guard(QStringLiteral("Player OpAllMenWomen Click Routine."), [&] {
        if (app_.g.loading)
            return;
        if (ListEmpty == -1) {
            ListEmpty = 0;
            return;
        }
        // The colours have to change before FillPlayerList runs, since it learns the filter from
        // them.
        for (QPushButton* b : OpAllMenWomen)
            WidgetColours::setBackColour(b, app_.g.buttonOffColour);
        WidgetColours::setBackColour(OpAllMenWomen[static_cast<size_t>(index)],
                                     app_.g.buttonOnColour);
        OpAllMenWomen[static_cast<size_t>(index)]->raise();
        if (!hasPlayers())
            return;
        FillPlayerList();
        if (listModel->rowCount() > 0)
            PlayerListView->selectRow(0);
        ListRow = 0;
        // While this flag is set, further clicks on the filter buttons return at the top of this
        // method.
        app_.g.loading = true;
        if (listModel->rowCount() > 0) {
            const auto& r = listModel->at(0);
            app_.g.pickedSurname = r.surname;
            app_.g.pickedGivenName = r.second;
            app_.g.pickedPlayerNumber = r.number;
        }
        Go_Player();
    });
}

void PlayerWindow::find_key() {
    app_.g.shiftDown = false;
    if (keyboardState() & Qt::ShiftModifier)
        app_.g.shiftDown = true;
}

// Does no range check of its own; callers must pass a row that exists in listModel.
void PlayerWindow::pickRow(int listRow) {
    const auto& r = listModel->at(listRow);
    app_.g.pickedSurname = r.surname;
    app_.g.pickedGivenName = r.second;
    app_.g.pickedPlayerNumber = r.number;
}

namespace {
void toggle(QCheckBox* box) {
    box->setChecked(!box->isChecked());
}
} // namespace

void PlayerWindow::showPickedTogglingOnShift() {
    // Shows the picked player; Shift held on the keyboard toggles the check-in.
    Go_Player();
    // Shift is read after Go_Player returns, so it counts only if still held then. The toggle also
    // comes last, so it acts on the player just shown and not the one before.
    find_key();
    if (app_.g.shiftDown)
        toggle(CheckIn);
}

void PlayerWindow::PlayerList_ItemClick(int row, int shift) {
    app_.guard(QStringLiteral("Player PlayerListMu Routine."), [&] {
        if (!hasPlayers() || row < 0 || row >= listModel->rowCount())
            return;
        pickRow(row);
        PlayerListEdit->setText(app_.g.pickedSurname);
        PlayerListView->selectRow(row);
        Go_Player();
        // Uses the shift value passed with the click, not the keyboard state. Only exactly 1
        // toggles, so Shift combined with another modifier bit does not.
        if (shift == 1)
            toggle(CheckIn);
    });
}

void PlayerWindow::PlayerList_KeyDown(int keyCode, int /*shift*/) {
    app_.guard(QStringLiteral("Player PlayerList_KeyDown Routine."), [&] {
        // 13 is the Enter key; other keys are left alone.
        if (!hasPlayers() || keyCode != 13)
            return;
        const QModelIndexList selected = PlayerListView->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        const int row = selected.first().row();
        app_.g.loading = true;
        pickRow(row);
        PlayerListEdit->setText(app_.g.pickedSurname);
        PlayerListView->selectRow(row);
        showPickedTogglingOnShift();
    });
}

void PlayerWindow::PlayerList1_MouseUp(int button, int /*shift*/) {
    app_.guard(QStringLiteral("Player PlayerList1_MouseUp Routine."), [&] {
        if (!hasPlayers() || (button != 1 && button != 2))
            return;
        const QModelIndex current = PlayerList1->currentIndex();
        if (!current.isValid())
            return;
        app_.g.loading = true;
        pickRow(current.row());
        Go_Player();
        if (button == 2 && !CheckIn->isChecked())
            CheckIn->setChecked(true); // a right click checks in, never out
        // Takes the row field carried by the list entry, not its position in the list.
        ListRow = listModel->at(current.row()).row;
    });
}

void PlayerWindow::PlayerList1_KeyPress(int keyAscii) {
    app_.guard(QStringLiteral("Player PlayerList1_KeyPress Routine."), [&] {
        if (!hasPlayers() || keyAscii != 13)
            return;
        const QModelIndex current = PlayerList1->currentIndex();
        if (!current.isValid())
            return;
        app_.g.loading = true;
        pickRow(current.row());
        showPickedTogglingOnShift();
    });
}

void PlayerWindow::PlayerList2_Click() {
    app_.guard(QStringLiteral("Player PlayerList2Mu Routine."), [&] {
        const int row = PlayerList2->currentIndex();
        if (!hasPlayers() || row < 0 || row >= listModel->rowCount())
            return;
        pickRow(row);
        // The box shows the given name, two spaces, then the surname, as in "Ann  Smith".
        PlayerList2->setBoxText(app_.g.pickedGivenName + QStringLiteral("  ") + app_.g.pickedSurname);
        showPickedTogglingOnShift();
    });
}

void PlayerWindow::PlayerList2_KeyDown(int keyCode, int /*shift*/) {
    app_.guard(QStringLiteral("Player PlayerList2Kd Routine."), [&] {
        const int row = PlayerList2->currentIndex();
        // A negative row means the box has no current entry.
        if (!hasPlayers() || keyCode != 13 || row < 0 || row >= listModel->rowCount())
            return;
        app_.g.loading = true;
        pickRow(row);
        PlayerList2->setBoxText(app_.g.pickedGivenName + QStringLiteral("  ") + app_.g.pickedSurname);
        PlayerList2->hidePopup();
        showPickedTogglingOnShift();
    });
}

void PlayerWindow::Timer6_Timer() {
    Timer6.stop();
    app_.guard(QStringLiteral("Player Timer6 Routine."), [&] {
        if (!hasPlayers())
            return;
        app_.g.shownPlayerRow = 0;
        selectInLists(0);
        if (listModel->rowCount() == 0)
            return;
        // Only styles 1 and 3 pick the first row afresh and fill their text box; with other values
        // Go_Player works from the pick already held.
        if (app_.g.listStyle == 1 || app_.g.listStyle == 3) {
            pickRow(0);
            if (app_.g.listStyle == 1)
                PlayerList2->setBoxText(app_.g.pickedGivenName + QStringLiteral("  ") +
                                        app_.g.pickedSurname);
            else
                PlayerListEdit->setText(app_.g.pickedSurname);
        }
        Go_Player();
        Command2->setEnabled(false);
    });
}

void PlayerWindow::Timer8_Timer() {
    // Stopped before the fill, because an empty result starts Timer8 again and a later stop would
    // cancel that.
    Timer8.stop();
    app_.guard(QStringLiteral("Player Timer8 Routine."), [&] { FillPlayerList(); });
}
