#pragma once

#include <QFrame>
#include <functional>

class App;
class ColourSwatches;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The fill panel of the layout dialog, which finishes a box just put into a
// pane: first its colour, then whether it shows a court (its number, 1 to
// 100) or a text of at most 20 characters. It has no cancel button: the box
// is finished by its OK, or taken out again by Escape.
class FillBoxPanel : public QFrame {
    Q_OBJECT
public:
    FillBoxPanel(App& app, QWidget* parent);

    // The first step: only the swatches and their caption; "Other Panel"
    // chosen, court number "1", text "".
    void start();
    // True once the colour is chosen and the OK is shown.
    bool isOkShown() const;

    void onSwatchPicked(qint64 colour);
    void onKindClicked(bool court);
    void onCourtNumberChanged();
    void onOkClicked();

    // True when another box of the window shows the court already.
    std::function<bool(int court)> courtShownElsewhere;

    QLabel* selectColourCaption = nullptr;
    ColourSwatches* swatches = nullptr;
    QLabel* question = nullptr;
    QRadioButton* courtChoice = nullptr;
    QRadioButton* otherChoice = nullptr;
    QLineEdit* courtNumberEdit = nullptr;
    QLabel* courtNumberCaption = nullptr;
    QLineEdit* boxTextEdit = nullptr;
    QLabel* boxTextCaption = nullptr;
    QPushButton* okButton = nullptr;

signals:
    void colourPicked(qint64 colour);
    // The box's tag ("NEW", the court in three digits or "000", its text).
    void filled(const QString& tag);
    // Escape was pressed: the box is not wanted after all.
    void cancelled();

private:
    void showKind();
    // The court number typed, or 0 after telling the user it is not one.
    int courtNumberOrTell(bool emptyIsWrong);

    App& app_;
};
