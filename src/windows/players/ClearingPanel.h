#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

// The court-clearing panel of the player window: clearing the check-ins,
// clearing everything, or clearing the courts, each with its explanation,
// and whether the players playing now and next are cleared too.
class ClearingPanel : public QFrame {
    Q_OBJECT
public:
    explicit ClearingPanel(QWidget* parent);

    // Hidden, with its explanations and both boxes ticked, in front.
    void reset();

    QPushButton* clearCheckedInButton = nullptr;
    QPushButton* clearAllButton = nullptr;
    QPushButton* clearCourtsButton = nullptr;
    QPushButton* exitButton = nullptr;
    QLabel* clearCheckedInText = nullptr;
    QLabel* clearAllText = nullptr;
    QLabel* clearCourtsText = nullptr;
    QLabel* exitText = nullptr;
    QCheckBox* clearPlayingNowBox = nullptr;
    QCheckBox* clearPlayingNextBox = nullptr;
};
