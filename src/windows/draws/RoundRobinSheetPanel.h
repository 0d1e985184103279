#pragma once

#include <QFrame>
#include <QVariant>
#include <functional>

class App;
class GameSetBoxes;
class OrderOfPlayBoxes;
class QLabel;
class RoundRobinGrid;
class SheetButtons;
struct RrSheetContent;
struct RrSheetStatus;

// The panel of one round-robin sheet (1 to 8) of the shown event: its
// titles, its game-set and tie-break boxes, its buttons, the score grid with
// the names, the order-of-play boxes and the matches still to play.
class RoundRobinSheetPanel : public QFrame {
    Q_OBJECT
public:
    // Width and height of a sheet, in twips.
    static constexpr int WidthTwips = 11835;
    static constexpr int HeightTwips = 8055;

    RoundRobinSheetPanel(App& app, int sheet, std::function<int()> shownEvent, QWidget* parent);

    int sheet() const { return sheet_; }

    // Empties the sheet: no match boxes, no names, no scores, no position
    // numbers.
    void clear();
    // Lays the sheet out for an event whose round format is `format`, with
    // `entries` entries (3 to 8; no match boxes for any other number), its
    // button offering "Show Sheet". The names and scores that follow are
    // written whole; the colours come with the colouring.
    void layOut(int event, const QString& eventName, const QVariant& format, int entries);
    // The names, scores and count-back totals of the sheet, and its games in
    // a set.
    void showContent(const RrSheetContent& content);
    // The colours of the positions and matches, and the matches to play.
    void showStatus(const RrSheetStatus& status);
    // Locked names can be neither typed over nor dragged.
    void lockNames(bool locked);
    bool namesLocked() const;

    QLabel* titleLabel = nullptr;
    QLabel* eventNameLabel = nullptr;
    QLabel* toPlayLabel = nullptr;
    QLabel* resultHelpLabel = nullptr;
    QLabel* scheduleHelpLabel = nullptr;
    GameSetBoxes* gameSet = nullptr;
    SheetButtons* buttons = nullptr;
    RoundRobinGrid* grid = nullptr;
    OrderOfPlayBoxes* orderOfPlay = nullptr;

private:
    void showToPlay(int matches);

    int sheet_;
};
