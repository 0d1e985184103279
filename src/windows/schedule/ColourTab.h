#pragma once

#include <QWidget>

// The colour information tab: what each colour of the schedule grids means.
class ColourTab : public QWidget {
    Q_OBJECT
public:
    explicit ColourTab(QWidget* parent = nullptr);
};
