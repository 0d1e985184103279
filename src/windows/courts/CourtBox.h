#pragma once

#include "tournament/courts/CourtStatus.h"
#include "tournament/courts/CourtsSettings.h"

#include <QFrame>
#include <optional>

class QLabel;

// A box in a pane of the courts window: a court with its number, the match
// on it now and the match called next, or a short text. Its index is the
// one its row stores; its tag says what it shows (CourtBoxTag). The box
// sizes its lettering to its room, so that a board of a few courts reads
// from across the desk.
class CourtBox : public QFrame {
    Q_OBJECT
public:
    // What the box is made to show: its own text, or a court's status (the
    // caption's label is then made only when a text is given). Without a
    // colour it has the colour of a box not given one yet.
    enum class Shows { Caption, Status };
    explicit CourtBox(int index, Shows shows = Shows::Caption,
                      std::optional<qint64> colour = std::nullopt, QWidget* parent = nullptr);

    int index() const { return index_; }
    QString tag;
    // The layout row that keeps the box; -1 until a save gives it one.
    int row = -1;

    void setBackColour(qint64 colour);
    qint64 backColour() const;
    // The box's own text: a text box's text; for a court, empty, or its
    // number while the box shows no status yet.
    void setCaption(const QString& text);
    QString caption() const;

    // Makes the court's parts on first showing and shows its status in
    // them, the labels in the colours of their kinds.
    void showStatus(const CourtStatus& status, const CourtsSettings::AllLabelColours& colours);
    bool hasStatus() const { return courtLabel != nullptr; }
    // Writes the line of the match on court again.
    void setOnCourtLine(const QString& line);

    // The box's own text; null on a court box that was never given one.
    QLabel* captionLabel = nullptr;
    // The parts of a court box; null until showStatus.
    QLabel* courtLabel = nullptr;
    QLabel* onCourtLabel = nullptr;
    QLabel* onPlayersText = nullptr;
    QLabel* nextLabel = nullptr;
    QLabel* nextPlayersText = nullptr;

signals:
    // A mouse button pressed on the box itself or on its court number.
    void pressed(CourtBox* box, Qt::MouseButton button, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sizes the lettering to the box; nothing changes while the size it
    // comes to stays the same.
    void fitLettering();
    void setLettering();
    void makeCaptionLabel();
    void setStatusTexts(const CourtStatus& status, const CourtsSettings::AllLabelColours& colours);

    int index_;
    int letteringPx_ = 0;
};
