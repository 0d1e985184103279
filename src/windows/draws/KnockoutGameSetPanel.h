#pragma once

#include <QFrame>
#include <QString>
#include <QVariant>
#include <functional>

class App;
class GameSetBoxes;
class QLabel;
struct KoGameSetPanel;

// The panel in the top right corner of a knock-out sheet: the event's number
// and name, and the games in a set of the event's knock-out matches with the
// tie-break, which the user may change for the draw.
class KnockoutGameSetPanel : public QFrame {
    Q_OBJECT
public:
    // Its size, in twips.
    static constexpr int WidthTwips = 2895;
    static constexpr int HeightTwips = 1755;

    KnockoutGameSetPanel(App& app, std::function<int()> shownEvent, QWidget* parent);

    // Shows the event's titles, the set's kind and its games (the box keeps
    // its number when the format gives none and the draw has none of its own).
    void showPanel(const KoGameSetPanel& panel);
    // The event's title and name the panel shows, each whole in its box
    // (made smaller where it must be).
    QString eventTitleText() const;
    QString eventNameText() const;
    // The rule of play a call panel shows for a match of the draw, whose
    // round format is `format`.
    QString callRuleText(const QVariant& format) const;

    QLabel* eventTitle = nullptr;
    QLabel* eventName = nullptr;
    GameSetBoxes* gameSet = nullptr;

private:
    QString title_;
    QString name_;
};
