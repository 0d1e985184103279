#pragma once

#include "tournament/courts/CourtsSettings.h"

#include <QFrame>
#include <array>

class App;
class ColourSwatches;
class QLabel;
class QPushButton;

// The colour panel of the layout dialog: a sample of each of the three kinds
// of labels of a court box, a "Foreground" and a "Background" button beside
// each, and the swatches; the swatch clicked colours the text or the back
// of the sample whose button was pressed last.
class IndicatorColoursPanel : public QFrame {
    Q_OBJECT
public:
    IndicatorColoursPanel(App& app, QWidget* parent);

    // No sample chosen for the swatches.
    static constexpr int NoSample = 100;

    // The samples in the colours in use; no button pressed yet.
    void start(const CourtsSettings::AllLabelColours& colours);
    const CourtsSettings::AllLabelColours& chosenColours() const { return colours_; }

    void onForegroundClicked(int kind);
    void onBackgroundClicked(int kind);
    void onSwatchPicked(qint64 colour);

    std::array<QLabel*, CourtsSettings::LabelKinds> samples{};
    std::array<QPushButton*, CourtsSettings::LabelKinds> foregroundButtons{};
    std::array<QPushButton*, CourtsSettings::LabelKinds> backgroundButtons{};
    ColourSwatches* swatches = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The sample whose text, or whose back, the next swatch colours.
    int foreSample = 0;
    int backSample = 0;

private:
    void paintSample(int kind);

    App& app_;
    CourtsSettings::AllLabelColours colours_{};
};
