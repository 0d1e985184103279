#pragma once

#include <QLabel>

// A line of a court box's status: a label that measures its text once for
// its size hints where a plain label measures it three times (its hint,
// the height of one line and its narrowest width, which for a text that
// does not wrap are one size). Its hints are the plain label's; the
// measurement is kept until the text or the lettering changes. Rich,
// wrapped or empty text, and a label given a margin, an indent or a frame,
// are measured as a plain label measures them.
//
// A label that keeps its room when hidden stays in its layout, hinting no
// size, as an empty widget of its own room would: the lines below it stand
// where they stand when it shows.
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    void keepRoomWhenHidden();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool measuresOnce() const;
    // The size of the text, measured again when the text or the lettering
    // has changed since.
    QSize measured() const;

    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measuredSize_;
    mutable bool valid_ = false;
    bool keepsRoom_ = false;
};
