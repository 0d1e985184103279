#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/draws/RrPlacement.h"
#include "tournament/store/Rows.h"

#include <QFrame>
#include <QPointer>
#include <array>
#include <functional>

class App;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The panel on which the draw of the shown event is set up ("SETUP AN
// EVENT"): what the event is and how many entries it has, the entries of
// each of the eight round-robin sheets, the separation of seeds and clubs
// and the order of the entries; Make Draw makes the draw, Clear Draw clears
// it, Cancel leaves it as it is.
//
// Opening the panel changes nothing stored: Make Draw checks the entries
// against the choices first (with "Separate Seeds" ticked it asks before a
// draw whose entries repeat a seed, naming them) and then, as one action,
// clears the old draw and places the new one; a refusal, a failure or Cancel
// leaves the stored draw as it was. The window hides the draw while the panel is open and
// shows the event again when it closes.
class DrawSetupPanel : public QFrame {
    Q_OBJECT
public:
    DrawSetupPanel(App& app, QWidget* parent);

    // Every entries-per-sheet list holds "0", "3" to "8" and shows "0".
    void resetSheetEntries();
    // "Random" chosen and "Separate Clubs" ticked.
    void resetOrderOptions();
    void showEventKind(bool knockout);
    void showEntries(int entries);

    // Handlers.
    // Opens the panel for the event (nothing without players or while a
    // score is half entered; event 0 is told that no event is shown); an
    // event with a draw is asked about first.
    void open(int event, const QString& name);
    // A sheet's number of entries was chosen (index 0 to 7).
    void onSheetEntriesChosen(int index);
    void onMakeDrawClicked();
    void onClearDrawClicked();
    void onCancelClicked();

    bool isOpen() const { return !isHidden(); }
    // Closes the panel as Cancel does, the stored draw left as it was (the
    // event list is being built again under it).
    void closeUnchanged();

    // The entries of each sheet as chosen, and the order as chosen.
    RrPlacement::SheetSizes chosenSheets() const;
    EntryOrder::Options chosenOrder() const;
    // The event the panel was opened for, 0 before.
    int openedEvent() const { return event_; }

    // Whether a half-entered round-robin score keeps the director on its
    // sheet, having told why; the window answers.
    std::function<bool()> keptOnSheet;

    QLabel* eventNumberLabel = nullptr;
    QLabel* eventNameLabel = nullptr;
    QLabel* eventKindLabel = nullptr;
    QLabel* entriesLabel = nullptr;
    QLabel* toInsertLabel = nullptr;
    QLabel* helpLabel = nullptr;
    QLabel* sheetsCaption = nullptr;
    std::array<QLabel*, Rows::RrSheets> sheetLabels{};
    std::array<QComboBox*, Rows::RrSheets> sheetEntries{};
    QCheckBox* separateSeeds = nullptr;
    QCheckBox* separateClubs = nullptr;
    QGroupBox* sortFrame = nullptr;
    QRadioButton* randomOrder = nullptr;
    QRadioButton* alphabeticalOrder = nullptr;
    QPushButton* makeDrawButton = nullptr;
    QPushButton* clearDrawButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    // The panel opened: the window hides the draw and its event list.
    void opened();
    // The panel closed; the window shows the event again, and follows a
    // draw made or cleared as it follows every change of the draws.
    void closed(bool drawChanged);

protected:
    // Enter makes the draw, as a box's default button answers it, wherever
    // the keyboard is in the panel but on another of its buttons, which
    // Enter presses (ChildWindow).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showToInsert(int places);
    // Hides the panel and says whether the draw changed. The keyboard focus
    // goes back to the control the user left when the panel opened, never on
    // along the window's chain of controls.
    void finish(bool drawChanged);

    App& app_;
    int event_ = 0;
    DrawRecords::EntryKind kind_ = DrawRecords::Singles;
    int entries_ = 0;
};
