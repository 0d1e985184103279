#pragma once

#include <QFrame>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;

// The panel on which the result of a knock-out match is entered: the match's
// two entries, one of which the user marks as the winner with a click (any
// button) or, the keyboard on it, with Space or Enter; the score, and the
// buttons that update the draw or cancel. Enter in the score box updates as
// the button does, Escape cancels as its button does. Each opening starts
// with no winner marked and an empty score; opened, it holds the draws
// window, the keyboard in the score box, and the bar is refused while a
// winner is marked or a score typed (the result would be lost).
class ResultPanel : public QFrame {
    Q_OBJECT
public:
    // Its size, in twips.
    static constexpr int WidthTwips = 2835;
    static constexpr int HeightTwips = 4395;

    ResultPanel(Dialogs& dialogs, QWidget* parent);

    enum class Winner { None, First, Second };

    // Shows the panel in front with the two entries' texts.
    void open(const QString& firstEntry, const QString& secondEntry);
    // Hides the panel; no winner stays marked.
    void close();

    // Marks an entry as the winner (its box in the available colour, the
    // other in the normal colour); None unmarks both.
    void chooseWinner(Winner winner);
    Winner winner() const { return winner_; }
    QString score() const;

    QLabel* winnerCaption = nullptr;
    QLabel* firstEntryBox = nullptr;
    QLabel* versus = nullptr;
    QLabel* secondEntryBox = nullptr;
    QLabel* scoreCaption = nullptr;
    QLineEdit* scoreBox = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    void updatePressed();
    void cancelPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells why the bar is refused while a result is half entered.
    bool refusesBar();

    Dialogs& dialogs_;
    Winner winner_ = Winner::None;
};
