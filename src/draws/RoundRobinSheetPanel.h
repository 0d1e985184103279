#pragma once

#include <QFrame>
#include <functional>

class App;
class GameSetBoxes;
class OrderOfPlayBoxes;
class SheetButtons;

// The panel of one round-robin sheet (1 to 8) of the shown event, with the
// controls the sheet's work acts on: its game-set and tie-break boxes, its
// buttons and its order-of-play boxes. The sheets' layout fills it with the
// names and scores of the sheet.
class RoundRobinSheetPanel : public QFrame {
    Q_OBJECT
public:
    // Width and height of a sheet, in twips.
    static constexpr int WidthTwips = 11835;
    static constexpr int HeightTwips = 8055;

    RoundRobinSheetPanel(App& app, int sheet, std::function<int()> shownEvent, QWidget* parent);

    int sheet() const { return sheet_; }

    GameSetBoxes* gameSet = nullptr;
    SheetButtons* buttons = nullptr;
    OrderOfPlayBoxes* orderOfPlay = nullptr;

private:
    int sheet_;
};
