/*
 * Lets the user recolour the label samples and keeps the result in colours_ for the caller to read
 * through chosenColours(). start() copies in the present colours and paints the samples. A
 * Foreground or Background button then only notes which sample and which side is meant, and the
 * next swatch writes that colour and repaints that one sample. foreSample and backSample carry
 * this choice between the clicks: after a button press exactly one of them is NoSample.
 */
#include "windows/courts/IndicatorColoursPanel.h"

#include "platform/Units.h"
#include "shell/App.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/courts/ColourSwatches.h"

#include <QLabel>
#include <QPushButton>

using namespace FormLayout;

IndicatorColoursPanel::IndicatorColoursPanel(App& app, QWidget* parent)
    : QFrame(parent), app_(app) {
    WidgetColours::setBackColour(this, 0xFDFEF1);
    place(this, 120, 120, 5232, 3375);
    heading(this, QStringLiteral("Click Button Then Select Colour"), 1080, 120, 2784, 252, 9)
        ->setAlignment(Qt::AlignCenter);
    const char* sampleTexts[] = {"Court Number", "Event 4 (ON)", "Event 6 (Next)"};
    const int sampleTops[] = {600, 1380, 2160};
    // k indexes sampleTexts and sampleTops as well as the member arrays, so LabelKinds must not
    // grow beyond three without a new entry in both.
    for (int k = 0; k < CourtsSettings::LabelKinds; ++k) {
        auto* sample = new QLabel(QString::fromLatin1(sampleTexts[k]), this);
        sample->setAlignment(Qt::AlignCenter);
        // Without this a child label does not paint its own background, and the Window colour set
        // by paintSample() would not be seen.
        sample->setAutoFillBackground(true);
        sample->setToolTip(QStringLiteral("Example of new colours selected."));
        place(sample, 420, sampleTops[k], 1395, 270);
        samples[static_cast<size_t>(k)] = sample;
        // Rows are 780 apart: for k = 1 the two buttons stand at 1260 and 1560, with the sample
        // between them at 1380.
        auto* fore = button(this, QStringLiteral("Foreground"), 1920, 480 + 780 * k, 1275, 255);
        auto* back = button(this, QStringLiteral("Background"), 1920, 780 + 780 * k, 1275, 255);
        // k is captured by value, so each button keeps its own row after the loop has moved on.
        connect(fore, &QPushButton::clicked, this, [this, k] { onForegroundClicked(k); });
        connect(back, &QPushButton::clicked, this, [this, k] { onBackgroundClicked(k); });
        foregroundButtons[static_cast<size_t>(k)] = fore;
        backgroundButtons[static_cast<size_t>(k)] = back;
    }
    swatches = new ColourSwatches(this, 4080, 420);
    connect(swatches, &ColourSwatches::picked, this, &IndicatorColoursPanel::onSwatchPicked);
    okButton = button(this, QStringLiteral("OK"), 660, 2820, 1215, 375);
    cancelButton = button(this, QStringLiteral("Cancel"), 2340, 2820, 1215, 375);
}

void IndicatorColoursPanel::start(const CourtsSettings::AllLabelColours& colours) {
    colours_ = colours;
    // With both at 0 neither is NoSample, which is the state onSwatchPicked() ignores.
    foreSample = 0;
    backSample = 0;
    for (int k = 0; k < CourtsSettings::LabelKinds; ++k)
        paintSample(k);
}

// Expects a kind below LabelKinds; NoSample is 100 and would index past the arrays, so callers
// rule it out first.
void IndicatorColoursPanel::paintSample(int kind) {
    QLabel* sample = samples[static_cast<size_t>(kind)];
    const CourtsSettings::LabelColours& c = colours_[static_cast<size_t>(kind)];
    QPalette pal = sample->palette();
    pal.setColor(QPalette::Window, Units::colourFromBgr(c.back));
    pal.setColor(QPalette::WindowText, Units::colourFromBgr(c.fore));
    sample->setPalette(pal);
}

void IndicatorColoursPanel::onForegroundClicked(int kind) {
    app_.guard(QStringLiteral("split firGround Click Routine."), [&] {
        foreSample = kind;
        // Setting the other side to NoSample is what makes this side the target of the swatches.
        backSample = NoSample;
    });
}

void IndicatorColoursPanel::onBackgroundClicked(int kind) {
    app_.guard(QStringLiteral("split backGround Click Routine."), [&] {
        backSample = kind;
        foreSample = NoSample;
    });
}

void IndicatorColoursPanel::onSwatchPicked(qint64 colour) {
    app_.guard(QStringLiteral("split Picture1 Click Routine."), [&] {
        // Before any of the six buttons both name sample 0: nothing changes.
        if (foreSample == NoSample && backSample != NoSample) {
            // After Background of row 2, backSample is 2 and foreSample 100, so the colour goes to
            // colours_[2].back. The choice is not reset, so another swatch simply recolours the
            // same side.
            colours_[static_cast<size_t>(backSample)].back = colour;
            paintSample(backSample);
        } else if (backSample == NoSample && foreSample != NoSample) {
            colours_[static_cast<size_t>(foreSample)].fore = colour;
            paintSample(foreSample);
        }
    });
}
