#pragma once

#include <QObject>

class App;
class DrawsWindow;

// Printing the sheets of the draws window straight to the printer: the
// knock-out sheet shown ("Print Sheet") and a round-robin names sheet (a
// sheet's "Print this Sheet"), each as the window shows it.
class SheetPrinting : public QObject {
    Q_OBJECT
public:
    SheetPrinting(App& app, DrawsWindow& window);

    // Handlers.
    void printKnockoutSheet();
    void printRoundRobinSheet(int sheet);

private:
    App& app_;
    DrawsWindow& window_;
};
