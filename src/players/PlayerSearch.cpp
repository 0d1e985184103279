// The player search lists of the player window: filling, filtering and the
// gestures that pick a player.

#include "platform/WidgetColours.h"
#include "players/Player.h"
#include "players/PlayerListModel.h"
#include "players/PlayerRecords.h"
#include "setup/Setup.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using PlayerRecords::Filter;

QWidget* Player::shownList() const {
    if (!PlayerList->isHidden())
        return PlayerList;
    if (!PlayerList1->isHidden())
        return PlayerList1;
    return PlayerList2;
}

int Player::chosenFilter() const {
    for (int i = 0; i < 3; ++i)
        if (WidgetColours::backColour(OpAllMenWomen[static_cast<size_t>(i)]) ==
            app_.g.ButtonOnColour)
            return i;
    return 0;
}

void Player::applyListStyle(int style) {
    PlayerList->hide();
    PlayerList1->hide();
    PlayerList2->hide();
    Setup* setup = app_.windows().setupIfLoaded();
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
        (app_.g.OsClass != 0 ? static_cast<QWidget*>(PlayerList1) : PlayerList)->show();
        if (setup)
            setup->showStyleMarker(app_.g.OsClass != 0 ? 2 : 3);
        break;
    }
}

void Player::selectInLists(int listRow) {
    if (listRow < 0 || listRow >= listModel->rowCount())
        return;
    PlayerListView->selectRow(listRow);
    PlayerList1->setCurrentIndex(listModel->index(listRow, 0));
    PlayerList2->setCurrentIndex(listRow);
}

void Player::FillPlayerList() {
    if (!hasPlayers())
        return;
    const Table& players = app_.session.players();
    ListEmpty = 0;
    const PlayerRecords::Totals t = PlayerRecords::totals(players);
    TotPlayers[0]->setText(QString::number(t.men));
    TotPlayers[1]->setText(QString::number(t.women));
    TotPlayers[2]->setText(QString::number(t.men + t.women));

    auto filter = static_cast<Filter>(chosenFilter());
    std::vector<PlayerRecords::ListRow> rows = PlayerRecords::listRows(players, filter);
    if (rows.empty()) {
        listModel->clear();
        ListEmpty = -1;
        app_.dialogs().message(QStringLiteral("No Players"),
                               filter == Filter::Men
                                   ? QStringLiteral("There are no Men players to show.")
                                   : QStringLiteral("There are no Women players to show."),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        for (QPushButton* b : OpAllMenWomen)
            WidgetColours::setBackColour(b, app_.g.ButtonOffColour);
        WidgetColours::setBackColour(OpAllMenWomen[0], app_.g.ButtonOnColour);
        OpAllMenWomen[0]->raise();
        Timer8.setInterval(50);
        Timer8.start();
        return;
    }
    listModel->setRows(std::move(rows));
    PlayerList1->setColumnWidth(0, PlayerList1->width() / 2);
    selectInLists(0);

    if (AddingNew == -1) {
        // The player just saved: found by number, so a namesake is never taken for it.
        app_.g.FindSurname = Pd[0]->text();
        app_.g.FindGivenName = Pd[1]->text().isEmpty() ? Pd[2]->text() : Pd[1]->text();
        app_.g.FindPlayerNumber = app_.g.CurPlayerNumber;
        const int row = listModel->rowOfNumber(app_.g.CurPlayerNumber);
        if (row >= 0) {
            PlayerListEdit->setText(app_.g.FindSurname);
            selectInLists(row);
        }
    }
}

void Player::OpAllMenWomen_Click(int index) {
    app_.guard(QStringLiteral("Player OpAllMenWomen Click Routine."), [&] {
        if (app_.g.Loading == -1)
            return;
        if (ListEmpty == -1) {
            ListEmpty = 0;
            return;
        }
        for (QPushButton* b : OpAllMenWomen)
            WidgetColours::setBackColour(b, app_.g.ButtonOffColour);
        WidgetColours::setBackColour(OpAllMenWomen[static_cast<size_t>(index)],
                                     app_.g.ButtonOnColour);
        OpAllMenWomen[static_cast<size_t>(index)]->raise();
        if (!hasPlayers())
            return;
        FillPlayerList();
        if (listModel->rowCount() > 0)
            PlayerListView->selectRow(0);
        ListRow = 0;
        app_.g.Loading = -1;
        if (listModel->rowCount() > 0) {
            const auto& r = listModel->at(0);
            app_.g.FindSurname = r.surname;
            app_.g.FindGivenName = r.second;
            app_.g.FindPlayerNumber = r.number;
        }
        Go_Player();
    });
}

void Player::find_key() {
    app_.g.ShiftDown = 0;
    if (keyboardState() & Qt::ShiftModifier)
        app_.g.ShiftDown = -1;
}

void Player::pickRow(int listRow) {
    const auto& r = listModel->at(listRow);
    app_.g.FindSurname = r.surname;
    app_.g.FindGivenName = r.second;
    app_.g.FindPlayerNumber = r.number;
}

namespace {
void toggle(QCheckBox* box) {
    box->setChecked(!box->isChecked());
}
} // namespace

void Player::showPickedTogglingOnShift() {
    // Shows the picked player; Shift held on the keyboard toggles the check-in.
    Go_Player();
    find_key();
    if (app_.g.ShiftDown == -1)
        toggle(CheckIn);
}

void Player::PlayerList_ItemClick(int row, int shift) {
    app_.guard(QStringLiteral("Player PlayerListMu Routine."), [&] {
        if (!hasPlayers() || row < 0 || row >= listModel->rowCount())
            return;
        pickRow(row);
        PlayerListEdit->setText(app_.g.FindSurname);
        PlayerListView->selectRow(row);
        Go_Player();
        if (shift == 1)
            toggle(CheckIn);
    });
}

void Player::PlayerList_KeyDown(int keyCode, int /*shift*/) {
    app_.guard(QStringLiteral("Player PlayerList_KeyDown Routine."), [&] {
        if (!hasPlayers() || keyCode != 13)
            return;
        const QModelIndexList selected = PlayerListView->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        const int row = selected.first().row();
        app_.g.Loading = -1;
        pickRow(row);
        PlayerListEdit->setText(app_.g.FindSurname);
        PlayerListView->selectRow(row);
        showPickedTogglingOnShift();
    });
}

void Player::PlayerList1_MouseUp(int button, int /*shift*/) {
    app_.guard(QStringLiteral("Player PlayerList1_MouseUp Routine."), [&] {
        if (!hasPlayers() || (button != 1 && button != 2))
            return;
        const QModelIndex current = PlayerList1->currentIndex();
        if (!current.isValid())
            return;
        app_.g.Loading = -1;
        pickRow(current.row());
        Go_Player();
        if (button == 2 && !CheckIn->isChecked())
            CheckIn->setChecked(true); // a right click checks in, never out
        ListRow = listModel->at(current.row()).row;
    });
}

void Player::PlayerList1_KeyPress(int keyAscii) {
    app_.guard(QStringLiteral("Player PlayerList1_KeyPress Routine."), [&] {
        if (!hasPlayers() || keyAscii != 13)
            return;
        const QModelIndex current = PlayerList1->currentIndex();
        if (!current.isValid())
            return;
        app_.g.Loading = -1;
        pickRow(current.row());
        showPickedTogglingOnShift();
    });
}

void Player::PlayerList2_Click() {
    app_.guard(QStringLiteral("Player PlayerList2Mu Routine."), [&] {
        const int row = PlayerList2->currentIndex();
        if (!hasPlayers() || row < 0 || row >= listModel->rowCount())
            return;
        pickRow(row);
        PlayerList2->setBoxText(app_.g.FindGivenName + QStringLiteral("  ") + app_.g.FindSurname);
        showPickedTogglingOnShift();
    });
}

void Player::PlayerList2_KeyDown(int keyCode, int /*shift*/) {
    app_.guard(QStringLiteral("Player PlayerList2Kd Routine."), [&] {
        const int row = PlayerList2->currentIndex();
        if (!hasPlayers() || keyCode != 13 || row < 0 || row >= listModel->rowCount())
            return;
        app_.g.Loading = -1;
        pickRow(row);
        PlayerList2->setBoxText(app_.g.FindGivenName + QStringLiteral("  ") + app_.g.FindSurname);
        PlayerList2->hidePopup();
        showPickedTogglingOnShift();
    });
}

void Player::Timer6_Timer() {
    Timer6.stop();
    app_.guard(QStringLiteral("Player Timer6 Routine."), [&] {
        if (!hasPlayers())
            return;
        app_.g.CurPlayerPos = 0;
        selectInLists(0);
        if (listModel->rowCount() == 0)
            return;
        if (app_.g.ListStyle == 1 || app_.g.ListStyle == 3) {
            pickRow(0);
            if (app_.g.ListStyle == 1)
                PlayerList2->setBoxText(app_.g.FindGivenName + QStringLiteral("  ") +
                                        app_.g.FindSurname);
            else
                PlayerListEdit->setText(app_.g.FindSurname);
        }
        Go_Player();
        Command2->setEnabled(false);
    });
}

void Player::Timer8_Timer() {
    Timer8.stop();
    app_.guard(QStringLiteral("Player Timer8 Routine."), [&] { FillPlayerList(); });
}
