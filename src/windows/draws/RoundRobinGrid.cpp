#include "windows/draws/RoundRobinGrid.h"

#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"
#include "ui/TextFit.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <utility>

namespace {

// A cell that takes no typing is no stop of Tab: a click still gives it the
// keyboard.
void takeTyping(QLineEdit* c, bool takes) {
    c->setReadOnly(!takes);
    c->setFocusPolicy(takes ? Qt::StrongFocus : Qt::ClickFocus);
}

QLineEdit* cell(QWidget* parent, const TwipRect& r) {
    auto* c = new QLineEdit(parent);
    takeTyping(c, false);
    c->setAlignment(Qt::AlignCenter);
    FormLayout::place(c, r);
    return c;
}

void colour(QWidget* w, DrawStatus s) {
    WidgetColours::setColours(w, StatusColours::backColour(s), StatusColours::foreColour(s));
}

bool takesScores(int position, int column) {
    return column >= 2 && column <= Rows::RrPositions + 1 && !RrSheet::isDiagonal(position, column);
}
} // namespace

RoundRobinGrid::RoundRobinGrid(int sheet, QWidget* sheetPanel)
    : QObject(sheetPanel), sheet_(sheet) {
    // The header, the count-back captions and the cells of a position
    // against itself are the same on every layout of the sheet: they are
    // written once.
    for (int k = 1; k <= RrSheet::Columns; ++k) {
        header_[static_cast<size_t>(k - 1)] = cell(sheetPanel, RrSheet::headerCell(k));
        headerCell(k)->setText(RrSheet::headerText(sheet_, k));
        countBack_[static_cast<size_t>(k - 1)] = cell(sheetPanel, RrSheet::countBackCell(k));
        countBackCell(k)->setText(RrSheet::countBackText(k));
        countBackCell(k)->installEventFilter(this);
    }
    nameFont_ = sheetPanel->font();
    QFont positionFont = sheetPanel->font();
    positionFont.setPointSize(RrSheet::PositionFontSize);
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        auto* name = new QLabel(sheetPanel);
        name->setFrameShape(QFrame::Box);
        name->setMargin(2);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        colour(name, DrawStatus::Normal);
        FormLayout::place(name, RrSheet::nameCell(p));
        name->installEventFilter(this);
        names_[static_cast<size_t>(p - 1)] = name;
        for (int c = 1; c <= RrSheet::Columns; ++c) {
            QLineEdit* score = cell(sheetPanel, RrSheet::scoreCell(p, c));
            scores_[static_cast<size_t>(p - 1)][static_cast<size_t>(c - 1)] = score;
            score->installEventFilter(this);
            if (c == 1) {
                score->setFont(positionFont);
                colour(score, DrawStatus::Normal);
            } else if (RrSheet::isDiagonal(p, c)) {
                WidgetColours::setColours(score, RrSheet::DiagonalColour,
                                          StatusColours::NormalFore);
            } else if (takesScores(p, c)) {
                WidgetColours::setColours(score, StatusColours::NormalBack,
                                          StatusColours::NormalFore);
                // A score is one or two digits; what else is typed is
                // refused, and told, when it is taken.
                score->setMaxLength(2);
                connect(score, &QLineEdit::returnPressed, this,
                        [this, score] { entering_ = score; });
                connect(score, &QLineEdit::editingFinished, this, [this, p, c, score] {
                    const bool byEnter = std::exchange(entering_, nullptr) == score;
                    emit scoreTyped(p, c);
                    if (byEnter)
                        emit scoreEntered(p, c);
                });
            }
        }
    }
}

void RoundRobinGrid::clear() {
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        nameCell(p)->clear();
        shownNames_[static_cast<size_t>(p - 1)].clear();
        for (int c = 1; c <= RrSheet::Columns; ++c) {
            scoreCell(p, c)->clear();
            takeTyping(scoreCell(p, c), false);
        }
    }
    for (int k = 2; k <= Rows::RrPositions + 1; ++k)
        countBackCell(k)->clear();
    showPositions({}, 0);
    highlightNames(0, 0);
}

void RoundRobinGrid::showPositionNumbers() {
    for (int p = 1; p <= Rows::RrPositions; ++p)
        scoreCell(p, 1)->setText(QString::number(p));
}

void RoundRobinGrid::showContent(const RrSheetContent& content) {
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        const size_t i = static_cast<size_t>(p - 1);
        showName(p, content.names[i]);
        for (int c = 2; c <= RrSheet::Columns; ++c) {
            QLineEdit* score = scoreCell(p, c);
            score->setText(content.scores[i][static_cast<size_t>(c - 2)]);
            // A score is typed only between two positions that hold entries.
            takeTyping(score, takesScores(p, c) && !content.names[i].isEmpty() &&
                                  !content.names[static_cast<size_t>(c - 2)].isEmpty());
        }
    }
    for (int k = 2; k <= Rows::RrPositions + 1; ++k)
        countBackCell(k)->setText(content.countBack[static_cast<size_t>(k - 2)]);
}

void RoundRobinGrid::showName(int position, const QString& name) {
    QLabel* cell = nameCell(position);
    const int margin = cell->margin();
    const QRect room = cell->contentsRect().adjusted(margin, margin, -margin, -margin);
    const qreal points =
        nameFont_.pointSizeF() > 0 ? nameFont_.pointSizeF() : QFontInfo(nameFont_).pointSizeF();
    const TextFit::Fitted fitted =
        TextFit::fit(name, nameFont_, points, cell->logicalDpiY(), room.size());
    cell->setFont(fitted.shrunk ? TextFit::fontAt(nameFont_, fitted.points, cell->logicalDpiY())
                                : nameFont_);
    cell->setText(fitted.lines.join(QLatin1Char('\n')));
    shownNames_[static_cast<size_t>(position - 1)] = name;
}

void RoundRobinGrid::showPositions(const std::array<CellLook, Rows::RrPositions>& looks,
                                   int entries) {
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        // The positions beyond the sheet's entries show no status.
        const CellLook look = p <= entries ? looks[static_cast<size_t>(p - 1)] : CellLook{};
        QLineEdit* c = scoreCell(p, 1);
        colour(c, look.status);
        c->setToolTip(look.toolTip);
    }
}

void RoundRobinGrid::lockNames(bool locked) {
    namesLocked_ = locked;
}

void RoundRobinGrid::highlightNames(int first, int second) {
    for (int p = 1; p <= Rows::RrPositions; ++p)
        colour(nameCell(p), p == first || p == second ? DrawStatus::Available : DrawStatus::Normal);
}

int RoundRobinGrid::positionOfName(const QObject* o) const {
    for (int p = 1; p <= Rows::RrPositions; ++p)
        if (names_[static_cast<size_t>(p - 1)] == o)
            return p;
    return 0;
}

bool RoundRobinGrid::eventFilter(QObject* watched, QEvent* event) {
    if (const int p = positionOfName(watched))
        return nameEvent(p, event);
    if (event->type() == QEvent::KeyPress)
        return fixedCellKey(watched, event);
    if (watched == selectAtRelease_.data() &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusOut)) {
        // The click that gave the cell the keyboard ends: its value is taken
        // whole, unless the press dragged over a part of it.
        QLineEdit* c = std::exchange(selectAtRelease_, nullptr);
        if (event->type() == QEvent::MouseButtonRelease && c->hasFocus() && !c->hasSelectedText())
            c->selectAll();
        return false;
    }
    if (event->type() != QEvent::FocusIn || !focusTaken)
        return false;
    // The keyboard coming back to the cell that had it last is no choice of
    // a cell, unless the director clicks or tabs into it: the window coming
    // back to the front, a pop-up closing, or the window's frame, which
    // takes the keyboard for a press that gives no cell the focus (an
    // order-of-play box, the sheet around the cells) and hands it straight
    // back. A cell given the focus while the window was not in front (by a
    // press that brings it there) gets it only then, and is chosen.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool byHand = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (!byHand && watched == lastFocused_.data())
        return false;
    const std::optional<RrScores::ScoreCell> at = cellAt(watched);
    if (!at)
        return false;
    // Before the question: a refusal puts the focus into another cell,
    // which is then the one that had it.
    QLineEdit* c = scoreCell(at->position, at->column);
    lastFocused_ = c;
    if (!focusTaken(at->position, at->column, reason))
        return true;
    takeWhole(c, reason);
    return false;
}

void RoundRobinGrid::takeWhole(QLineEdit* cell, Qt::FocusReason reason) {
    // A press on the cell places the caret after this: the value is
    // selected once it has. The keyboard come by a key (Tab, Enter on an
    // order-of-play box) has it selected before the next key is read.
    if (reason == Qt::MouseFocusReason && !choosing_)
        selectAtRelease_ = cell;
    else
        cell->selectAll();
}

std::optional<RrScores::ScoreCell> RoundRobinGrid::cellAt(const QObject* o) const {
    for (int p = 1; p <= Rows::RrPositions; ++p)
        for (int c = 1; c <= RrSheet::Columns; ++c)
            if (scoreCell(p, c) == o)
                return RrScores::ScoreCell{p, c};
    return std::nullopt;
}

void RoundRobinGrid::chooseCell(int position, int column) {
    QLineEdit* c = scoreCell(position, column);
    const QScopedValueRollback choosing(choosing_, true);
    if (!c->hasFocus()) {
        c->setFocus(Qt::MouseFocusReason);
        return;
    }
    // Already holding the keyboard, it takes no focus again: asked all the
    // same, as a cell chosen anew.
    lastFocused_ = c;
    if (focusTaken && !focusTaken(position, column, Qt::MouseFocusReason))
        return;
    takeWhole(c, Qt::MouseFocusReason);
}

bool RoundRobinGrid::fixedCellKey(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys that move, copy or select type nothing.
    if (!cell || !cell->isReadOnly() || text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (int c = 2; c <= RrSheet::Columns; ++c) {
        for (int p = 1; p <= Rows::RrPositions; ++p)
            if (scoreCell(p, c) == cell) {
                emit typedWhereNoScoreGoes(p, c);
                return true;
            }
        if (c < RrSheet::Columns && countBackCell(c) == cell) {
            emit typedWhereNoScoreGoes(0, c);
            return true;
        }
    }
    return false;
}

bool RoundRobinGrid::nameEvent(int position, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        dragFrom_ = 0;
        dragging_ = false;
        // A locked name, or a position without an entry, is not dragged.
        if (e->button() == Qt::LeftButton && !namesLocked_ && !name(position).isEmpty()) {
            dragFrom_ = position;
            pressedAt_ = e->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (dragFrom_ == 0 || !(e->buttons() & Qt::LeftButton))
            return false;
        if (!dragging_ && (e->position().toPoint() - pressedAt_).manhattanLength() >=
                              QApplication::startDragDistance()) {
            dragging_ = true;
            nameCell(dragFrom_)->setCursor(Qt::DragMoveCursor);
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const int from = dragFrom_;
        const bool dropped = dragging_ && e->button() == Qt::LeftButton;
        if (from != 0)
            nameCell(from)->unsetCursor();
        dragFrom_ = 0;
        dragging_ = false;
        if (dropped)
            emit nameDropped(from, e->globalPosition().toPoint());
        return false;
    }
    default:
        return false;
    }
}
