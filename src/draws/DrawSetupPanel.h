#pragma once

#include <QFrame>
#include <array>

class App;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// The panel on which a draw is set up ("SETUP AN EVENT"): the entries of
// each of the eight round-robin sheets, the order of the entries and the
// separation of clubs, and what the shown event is. The making of draws
// opens it and acts on it; the window keeps its choices and texts.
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

    std::array<QComboBox*, 8> sheetEntries{};
    QRadioButton* alphabeticalOrder = nullptr;
    QRadioButton* randomOrder = nullptr;
    QCheckBox* separateClubs = nullptr;
    QLabel* eventKindLabel = nullptr;
    QLabel* entriesLabel = nullptr;
};
