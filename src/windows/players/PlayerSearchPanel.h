#pragma once

#include "tournament/players/PlayerRecords.h"
#include "ui/DropCombo.h"

#include <QFrame>
#include <QTimer>
#include <array>
#include <functional>

class App;
class PlayerListModel;
class PlayerWindow;
class QLineEdit;
class QPushButton;
class QTableView;
class Table;

// The "SEARCH  PLAYER  SURNAME" panel of the player window: the search lists
// of the players in name order, in one of three styles (a drop-down list, a
// table, or a table with a box that finds a surname as it is typed), the
// All / Men / Women filter, and every gesture that picks a player from them.
//
// The player highlighted in a list is always the player whose record the
// window shows: moving the highlight (typing a surname, the arrow keys, a
// press on a row) shows that player at once, before any box of the record
// can take typing; Enter and a click pick as well (with the Shift and right
// button check-in). What the program selects itself follows the player
// shown.
class PlayerSearchPanel : public QFrame {
    Q_OBJECT
public:
    PlayerSearchPanel(App& app, PlayerWindow& window, QWidget* parent);

    // Fills the search lists with the players the filter lets through and
    // the player counts, and highlights the player shown (the first listed
    // before any is shown); while a new player is being saved, selects it.
    void fillSearchLists();
    // The lists list every player in place of the first ones the first frame
    // listed (the same first rows); with `keepPlace`, for a director already
    // at work, they stay scrolled where he left them.
    void listEveryPlayer(bool keepPlace);
    // Before the players are read (the start-up's first frame): lists the
    // first players as the list reads them, every field of them, and
    // returns the table they are read into. Throws DbError when the file
    // cannot be read.
    Table* listFirstPlayers(int count);
    // The lists of those first players, the first highlighted, with the
    // counts of every player.
    void fillFirstLists();
    // Whether the lists hold a player to pick (the players read or not).
    bool hasListed() const;
    // Empties the lists.
    void clear();
    // Shows the list of the style (0 automatic, 1 drop-down, 2 table, 3
    // table with a typing box).
    void applyListStyle(int style);
    // The list style the set-up window marks: the one the automatic choice
    // took, 0 for a style chosen by hand.
    int styleMarker() const { return styleMarker_; }
    // The list shown by the list style in force.
    QWidget* shownList() const;
    // The control of that list that looks a player up as a surname is
    // typed: the typing box above the table, or the table or the drop-down
    // list itself. Given the keyboard otherwise than by the mouse, the
    // typing box has its text selected, so that a surname typed replaces it.
    QWidget* typingControl() const;
    // The filter held by the buttons' colours.
    PlayerRecords::Filter chosenFilter() const;
    // Back to "All" and the lists at their places, as at start-up.
    void resetFilterAndLists();
    // The lists and filter buttons can be used, or not while adding a player.
    void setPickingEnabled(bool enabled);
    // Selects the player at this row of the players in every list.
    void selectPlayerInLists(int playerRow);
    // Puts the table list's cursor back on the player at this row.
    void reselectInTableList(int playerRow);
    // The lists follow the player shown: its row highlighted in every list
    // (none when the filter leaves it out), its surname in the typing box
    // and its names and number as the player picked. Before the players are
    // read, the player shown is the first of the list's own reading.
    void followShownPlayer();
    // A player's names or club changed: the lists show them at once, with
    // the namesakes marked again (the order follows at the next sort), and
    // the search box the shown player's new surname.
    void showRenamed(int number);
    // The start-up pick: the first listed player is selected and picked.
    // False when nobody is listed.
    bool pickFirstListed();

    // Handlers of the lists and the filter.
    void onFilterClicked(PlayerRecords::Filter filter);
    void onTypeAheadClicked(int listRow, bool shift);
    void onTypeAheadKeyPressed(int keyCode);
    void onTableListReleased(Qt::MouseButton button);
    void onTableListKeyPressed(int keyCode);
    void onDropDownChosen();
    void onDropDownKeyPressed(int keyCode);
    void onRefillTimeout();
    // The highlight of a table list moved to this list row by the user.
    void onHighlightMoved(int listRow);

    // The Windows version class of a version number (5.1 gives 1, 6.0 2,
    // 6.1 and later 0).
    static int osClassFor(int major, int minor);

    QPushButton* filterButton(PlayerRecords::Filter filter) const {
        return filterButtons[static_cast<size_t>(filter)];
    }

    // The table with a typing box above it.
    QWidget* typeAheadList = nullptr;
    QLineEdit* typeAheadEdit = nullptr;
    QTableView* typeAheadView = nullptr;
    QTableView* tableList = nullptr;
    DropCombo* dropDownList = nullptr;
    PlayerListModel* listModel = nullptr;
    std::array<QPushButton*, 3> filterButtons{}; // indexed by Filter
    // Refills the lists shortly after a filter found nobody.
    QTimer refillTimer{this};
    // True from a fill that found nobody for the filter until the next fill
    // or filter click, which it swallows.
    bool filterFoundNobody = false;

    // The state of the keyboard's modifier keys (tests replace it).
    std::function<Qt::KeyboardModifiers()> keyboardState;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void connectHandlers();
    // The version class of the system the program runs on (osClassFor).
    static int detectOsClass();
    void readShiftKey();
    void selectInLists(int listRow);
    // The shown player's row in the lists highlighted, or none when the
    // filter leaves the player out.
    void highlightShownPlayer();
    // The drop-down's box: given name (or initial), two blanks, surname,
    // and a namesake's mark.
    QString dropDownText(int listRow) const;
    int listRowOfPlayer(int playerRow) const;
    void pickListRow(int listRow);
    // Picks the player of the table list's current row; -1 when it has none.
    int pickCurrentTableRow();
    void showDropDownPick();
    void showPickedTogglingOnShift();

    App& app_;
    PlayerWindow& window_;
    // True while the program itself moves the lists' highlight.
    bool selectingByCode_ = false;
    // True while letters typed into the typing box move the highlight.
    bool typingInBox_ = false;
    // True while a key or the wheel in the drop-down list's closed box
    // moves its pick: a search, never a check-in gesture.
    bool searchInBox_ = false;
    int styleMarker_ = 0;
};
