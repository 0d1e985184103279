#pragma once

#include "shell/ChildWindow.h"
#include "tournament/courts/CourtNamesakes.h"
#include "tournament/courts/CourtsSettings.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/courts/PaneTree.h"

#include <QPointer>
#include <QTimer>
#include <array>
#include <map>
#include <optional>
#include <vector>

class App;
class CourtBox;
class CourtTab;
class LayoutEditDialog;
class NavBar;
class PaneMenu;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

// The courts window ("Courts Layout"): the live board of the courts, in
// boxes laid out in the panes of five tabs, each court with its match now,
// its minutes on court and its match next. Its load reads the panes of each
// tab from its layout file, and the boxes, the settings and the courts'
// status from EntryFees. The bar puts it away at every press; shown again,
// it is built anew when its layout changed meanwhile, and otherwise reads
// its boxes' status again when the courts, the draws or the players changed
// since it last read them (its one part, ChildWindow::refresh), shown again
// or in front, not while its layout is edited: no writer needs to unload
// it. While shown it writes the minutes on court again every 30 seconds.
//
// "Set Court Layout" switches to the editing of the layout: the bars can be
// dragged, and a right click on a pane or a box raises the pane menu, whose
// commands act on the tab and the pane or box clicked. The layout (rows and
// files together, LayoutStore) is saved after every command; leaving the
// editing saves it and builds the window again. A tab whose layout file
// could not be read keeps that file as it is: its boxes show in a plain
// layout, and its panes cannot be split or removed.
class CourtsWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit CourtsWindow(App& app, QWidget* parent = nullptr);
    ~CourtsWindow() override;

    bool load() override;
    // Put away by the bar, the window is kept while its layout (files and
    // rows) is as it was built and no editing is under way; loaded again, it
    // only brings its court boxes up to date.
    bool reusable() override;
    void arrived(WinId from) override;

    // The box of this index on any tab; null when none.
    CourtBox* box(int index) const;
    // The panes of the five tabs together.
    int paneCount() const;
    bool isEditing() const { return editing_; }
    const CourtsSettings::AllLabelColours& labelColours() const { return labelColours_; }

    // Handlers.
    void onRefreshTimeout();
    void onLayoutButtonClicked();
    void onTabNamesClicked();
    void onColoursClicked();
    void onBarWidthChanged(int width);
    void onPanePressed(CourtTab* tab, const QString& pane, Qt::MouseButton button, QPoint at);
    void onBoxPressed(CourtTab* tab, CourtBox* box, Qt::MouseButton button, QPoint at);
    void onEmptyBoxTimeout();
    void onNavBarPressed(int index);

    // The pane commands.
    void splitPane(CourtTab* tab, const QString& pane, PaneNode::Direction direction);
    void removePane(CourtTab* tab, const QString& pane);
    void fillPane(CourtTab* tab, const QString& pane);
    void emptyBox(CourtTab* tab, CourtBox* box);

    // Saves the layout of the five tabs: the boxes into their rows and the
    // panes into the layout files, as one change (LayoutStore::save). A
    // failure is told under the routine; false then.
    bool saveLayout(const QString& routine);

    NavBar* navBar = nullptr;
    QTabWidget* tabs = nullptr;
    std::array<CourtTab*, CourtsSettings::Tabs> courtTabs{};
    QPushButton* layoutButton = nullptr;
    QPushButton* tabNamesButton = nullptr;
    QPushButton* coloursButton = nullptr;
    QSlider* barWidthSlider = nullptr;
    QLabel* barWidthCaption = nullptr;
    PaneMenu* paneMenu = nullptr;
    QTimer refreshTimer{this};
    QTimer emptyBoxTimer{this};
    // The dialog while it is open; the box a fill is finishing.
    QPointer<LayoutEditDialog> dialog;
    QPointer<CourtBox> newBox;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // While the layout is edited the boxes follow nothing.
    bool holdsParts() override;

private:
    // The panes of each tab and the boxes in them, from the layout files and
    // rows. Plain tabs, built again at the next showing, unless the load's
    // repairs were `repaired` (made, or found made) before.
    void loadLayout(bool repaired);
    void showTabNames();
    void buildBox(CourtTab* tab, const QString& pane, int row);
    // Puts the box of the row into the pane, made when none is yet, in the
    // colour, tag and text or status of the row.
    void placeBox(CourtTab* tab, const QString& pane, int row, const LayoutRows::PaneRow& p);
    // Makes the panes of a tab first shown after the load, and its boxes.
    void buildWaitingTab(CourtTab* tab);
    // The box of this index when it has been made; makes none.
    CourtBox* builtBox(int index) const;
    // The player window's search list, disabled while the layout is edited.
    void enablePlayerSearchList(bool on);
    // Tells why the tab's panes cannot be split or removed; false when
    // they can.
    bool refuseReshaping(CourtTab* tab);
    // The line of the match on court into the box of every court row with a
    // match on court (and, for the refresh, its minutes). A row whose index
    // names no court box is told under the routine, or passed over when the
    // routine is empty.
    void writeOnCourtLines(bool needMinutes, const QString& routine);
    void reportError(const QString& routine, const QString& description);
    void enterEditing();
    void leaveEditing();
    void showEditingControls(bool editing);
    // Unloads the window and shows it again, built from the files and rows.
    void rebuildWindow();
    // The dialog opened, this window disabled while it is; the keyboard is
    // let go first and given back to the control the user left when it
    // closes, so no other window of the frame ever takes it.
    LayoutEditDialog* openDialog();
    void closeDialog();
    void returnFocus(QWidget* frame);
    void onColoursOk();
    void onTabNamesOk();
    void onDialogCancel(const QString& routine);
    void onFillFinished(const QString& tag);
    // Escape on the fill panel: the new box goes and the pane stays empty,
    // nothing stored.
    void onFillCancelled();
    bool courtShownByAnotherBox(int court) const;

    App& app_;
    // Rows of boxes taken out of their panes, emptied by the next save.
    std::vector<int> releasedRows_;
    // The control that held the keyboard when the dialog opened.
    QPointer<QWidget> focusBefore_;
    bool editing_ = false;
    bool loading_ = false;
    CourtsSettings::AllLabelColours labelColours_ = CourtsSettings::DesignLabelColours;
    // The names on the courts with their namesake marks, as the boxes were
    // last built or refreshed.
    CourtNamesakes namesakes_;
    // The layout the boxes were built from, with the rows of its boxes as
    // they stood once built; unset until a build read it whole.
    std::optional<LayoutStore::Layout> builtLayout_;
    std::vector<LayoutRows::PaneRow> builtRows_;
    // The boxes of the tabs not shown yet, by index: their rows as read at
    // the load, and the last line of the match on court written for them
    // since, shown once they are made.
    struct WaitingBox {
        int tab = 0;
        QString pane;
        int row = 0;
        LayoutRows::PaneRow read;
        std::optional<QString> onCourtLine;
    };
    std::map<int, WaitingBox> waitingBoxes_;
    // Set by reusable(): the boxes stand as built, only their statuses are
    // brought up to date as the window is shown again.
    bool refreshOnly_ = false;
    // The boxes' status, as it was last read: the window's one part.
    Part* boxesPart_ = nullptr;
    std::vector<LayoutRows::PaneRow> rowsOf(const LayoutStore::Layout& layout) const;
    // Reads the boxes' status again; false when it could not be read.
    bool refreshBoxes();
};
