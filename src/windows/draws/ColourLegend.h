#pragma once

#include <QFrame>
#include <array>

class App;
class QLabel;

// The draws window's legend of the state colours: "Colour Symbols" and five
// swatches, each with its state to its left and the state's meaning as its
// tooltip. The swatches keep the colours of the window's design, a shade
// away from the colours the draws are painted with for three states.
class ColourLegend : public QFrame {
    Q_OBJECT
public:
    ColourLegend(App& app, QWidget* parent);

    struct Swatch {
        const char* legend;
        qint64 colour; // stored colour value 0x00BBGGRR
        int left, top; // twips inside the legend
        const char* tip;
    };
    // In the legend's order: scheduled next, playing, unavailable, played,
    // available.
    static const std::array<Swatch, 5> swatches;

    std::array<QFrame*, 5> swatchBoxes{};
    std::array<QLabel*, 5> legendLabels{};
};
