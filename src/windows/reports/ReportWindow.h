#pragma once

#include "platform/ReadStamps.h"
#include "shell/ChildWindow.h"
#include "tournament/reports/ListContent.h"
#include "tournament/reports/ReportPrint.h"
#include "ui/ListPreview.h"

#include <QPointer>
#include <array>
#include <optional>

class App;
class DropCombo;
class NavBar;
class PrintOptionsPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The lists window ("Player & Event Lists"): the director chooses the
// entries of an event, a list of players or the fees list, sets the print
// options and looks at the list in the preview before printing it. Every
// choice, and every option changed once a list has been chosen, builds the
// list's whole document again from the tables; building writes nothing.
// A list shown is built again from the file as it stands when a field it
// prints changed: when the director comes back to it from the player window
// (from any other window the preview starts empty), and while it is in
// front, at the page and place the director was reading.
class ReportWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit ReportWindow(App& app, QWidget* parent = nullptr);

    bool load() override;
    // From any window but the player window the preview starts empty. The
    // list shown is the window's one part: built again when what it was
    // built from changed (ChildWindow::refresh).
    bool arriving(WinId from) override;

    // The lists the window builds.
    enum class ListKind { EventEntries, Players, Fees };
    // The list last chosen; none until a chooser has been used.
    std::optional<ListKind> listKind() const { return kind_; }
    // The title line of the list shown, as printed under the club's name.
    const QString& listTitle() const { return title_; }
    SexChoice sexChoice() const { return sex_; }

    // Handlers.
    void onEventChosen();
    void onPlayersListChosen();
    void onFeesListChosen();
    void onSexClicked(SexChoice sex);
    void onZeroBalancesToggled();
    void onSortClicked();
    void onFontSizeChanged();
    void onNavBarPressed(int index);

    NavBar* navBar = nullptr;
    QLabel* listLabel = nullptr;
    DropCombo* eventList = nullptr;
    DropCombo* playersList = nullptr;
    std::array<QPushButton*, 3> sexButtons{}; // "All", "Men", "Women"
    DropCombo* feesList = nullptr;
    QCheckBox* zeroBalancesBox = nullptr;
    QRadioButton* playerSortButton = nullptr;
    QRadioButton* partnerSortButton = nullptr;
    PrintOptionsPanel* optionsPanel = nullptr;
    ListPreview* preview = nullptr;

private:
    // While set, the window's change handlers return at once. Only a
    // LoadingGuard raises it, while the window fills its controls.
    bool loading_ = false;
    void buildWindow();
    void fillEventList();
    void showSexChoice();
    bool playersExist() const;
    SortOn sortOn() const;
    // Builds the chosen list and shows it, from its first page or where the
    // list shown before stood; nothing before a list is chosen.
    void buildList(ListPreview::Place place = ListPreview::Place::FirstPage);
    ListContent listContent() const;
    // The stamps of what the list shown prints: the settings and, by the
    // list, the players' fields it reads and the events' names, grades and
    // categories.
    ReadStamps::Stamps listSources() const;

    App& app_;
    std::optional<ListKind> kind_;
    int event_ = 0;
    QString title_;
    SexChoice sex_ = SexChoice::All;
    // The frame keeps the border style of the document before.
    ReportPrint frame_;
    // What the list shown was built from, as it stood then.
    ReadStamps builtFrom_;
    // The list shown built again when what it was built from changed.
    void followFile();
};
