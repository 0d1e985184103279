#pragma once

#include <QObject>
#include <array>

class QLineEdit;
class QWidget;

// The order-of-play boxes of one round-robin sheet: box k (1 to 28) shows
// match k of the sheet's order of play ("1 v 2") in the colour of its
// state. The sheet's layout shows the boxes of its matches and writes their
// pairings; they are hidden until then.
class OrderOfPlayBoxes : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 28;

    explicit OrderOfPlayBoxes(QWidget* sheetPanel);

    // Box k, 1 to 28.
    QLineEdit* box(int k) const { return boxes_[static_cast<size_t>(k - 1)]; }

private:
    std::array<QLineEdit*, Count> boxes_{};
};
