#pragma once

#include "shell/ChildWindow.h"
#include "windows/board/BoardView.h"

#include <QTimer>
#include <array>

class App;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The all-events board ("All Events"): the draw of every event the draws
// window lists, in its order, as miniatures coloured by state, under a
// legend of the five state colours. It is built when it loads, and built
// again in place, in front or shown again, when a draw, a call, a result, a
// check-in or the events listed changed since it was built (its one part,
// ChildWindow::refresh), so no writer needs to unload it. A double-click (or
// Enter on the current element) opens the event in the draws window, and a
// round-robin match's sheet alone a moment later. Escape closes it as
// "Close" does; left with the keyboard, it gives it back to "All Events".
// The board writes nothing.
class AllEventsBoard : public ChildWindow {
    Q_OBJECT
public:
    explicit AllEventsBoard(App& app, QWidget* parent = nullptr);

    bool load() override;
    void unloading() override;

    // Handlers.
    void onBackClicked();
    void onCloseClicked();
    void onElementDoubleClicked(const BoardView::Hit& element);
    void onSheetTimeout();

    // The legend: the texts and the swatches of the state colours.
    std::array<QLabel*, 5> legendLabels{};
    std::array<QLineEdit*, 5> swatches{};
    QPushButton* backButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* hintLabel = nullptr;
    // The scrolling area that holds the board: the rest of the window under
    // the legend, scrolling when the board is wider.
    QScrollArea* boardArea = nullptr;
    BoardView* view = nullptr;
    // Shows the sheet of a double-clicked round-robin match, once.
    QTimer sheetTimer{this};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Builds the board of the events the draws window lists, counting them
    // on its progress bar; a failure is told once, the rest still built.
    void build();
    // The draws window brought to the front; the keyboard, when the board
    // had it, back on its "All Events".
    void bringDrawsToFront(bool withKeyboard);
    // Whether a control of the board has the keyboard.
    bool hasKeyboard() const;
    // The events the draws window lists now: the board's.
    std::vector<int> listedEvents() const;

    App& app_;
    // What the board was built from: the events listed and the tables.
    Part* builtPart_ = nullptr;
    // The event and sheet of the last round-robin match double-clicked.
    int pendingEvent_ = 0;
    int pendingSheet_ = 0;
};
