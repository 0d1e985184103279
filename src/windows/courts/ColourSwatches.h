#pragma once

#include <QWidget>
#include <array>

class QPushButton;

// The 26 colours to choose from, in two columns of 13, each a small button
// of its colour.
class ColourSwatches : public QWidget {
    Q_OBJECT
public:
    static constexpr int Count = 26;
    // The colours (stored colour values), column by column.
    static const std::array<qint64, Count> Colours;

    // The first column at `left`, `top` (twips) of the parent.
    ColourSwatches(QWidget* parent, int left, int top);

    std::array<QPushButton*, Count> swatches{};

signals:
    void picked(qint64 colour);
};
