#pragma once

#include "shell/ChildWindow.h"
#include "tournament/courts/CourtsSettings.h"
#include "tournament/courts/PaneTree.h"

#include <QPointer>
#include <QTimer>
#include <array>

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
// its minutes on court and its match next. It keeps nothing between
// showings: every load reads the panes of each tab from its layout file,
// and the boxes, the settings and the courts' status from EntryFees; anyone
// who changes a court's matches unloads it. While shown it writes the
// minutes on court again every 30 seconds.
//
// "Set Court Layout" switches to the editing of the layout: the bars can be
// dragged, and a right click on a pane or a box raises the pane menu, whose
// commands act on the tab and the pane or box clicked. The rows are written
// after every command, the layout files with them; leaving the editing
// writes the files and builds the window again.
class CourtsWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit CourtsWindow(App& app, QWidget* parent = nullptr);
    ~CourtsWindow() override;

    bool load() override;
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

    // Writes the layout rows from the panes and boxes of the five tabs, and
    // the layout files with them.
    void saveLayoutRows();
    // Writes the five layout files.
    void saveLayoutFiles();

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

private:
    void loadLayoutFiles();
    void showTabNames();
    void applyLabelColours();
    void buildBoxes();
    void buildBox(CourtTab* tab, const QString& pane, int row);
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
    bool courtShownByAnotherBox(int court) const;

    App& app_;
    // The control that held the keyboard when the dialog opened.
    QPointer<QWidget> focusBefore_;
    bool editing_ = false;
    bool loading_ = false;
    CourtsSettings::AllLabelColours labelColours_ = CourtsSettings::DesignLabelColours;
};
