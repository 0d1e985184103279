#include "windows/draws/RoundRobinGrid.h"

#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetStatus.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QLabel>
#include <QLineEdit>

namespace {
void put(QWidget* w, const TwipRect& r) {
    FormLayout::place(w, r.left, r.top, r.width, r.height);
}

QLineEdit* cell(QWidget* parent, const TwipRect& r) {
    auto* c = new QLineEdit(parent);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignCenter);
    put(c, r);
    return c;
}

void colour(QWidget* w, DrawStatus s) {
    WidgetColours::setColours(w, StatusColours::backColour(s), StatusColours::foreColour(s));
}
} // namespace

RoundRobinGrid::RoundRobinGrid(int sheet, QWidget* sheetPanel)
    : QObject(sheetPanel), sheet_(sheet) {
    // The header, the count-back captions, the positions' numbers and the
    // cells of a position against itself are the same on every layout of the
    // sheet: they are written once.
    for (int k = 1; k <= RrSheet::Columns; ++k) {
        header_[static_cast<size_t>(k - 1)] = cell(sheetPanel, RrSheet::headerCell(k));
        headerCell(k)->setText(RrSheet::headerText(sheet_, k));
        countBack_[static_cast<size_t>(k - 1)] = cell(sheetPanel, RrSheet::countBackCell(k));
        countBackCell(k)->setText(RrSheet::countBackText(k));
    }
    QFont positionFont = sheetPanel->font();
    positionFont.setPointSize(RrSheet::PositionFontSize);
    for (int p = 1; p <= RrSheet::Positions; ++p) {
        auto* name = new QLabel(sheetPanel);
        name->setFrameShape(QFrame::Box);
        name->setMargin(2);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        colour(name, DrawStatus::Normal);
        put(name, RrSheet::nameCell(p));
        names_[static_cast<size_t>(p - 1)] = name;
        for (int c = 1; c <= RrSheet::Columns; ++c) {
            QLineEdit* score = cell(sheetPanel, RrSheet::scoreCell(p, c));
            scores_[static_cast<size_t>(p - 1)][static_cast<size_t>(c - 1)] = score;
            if (c == 1) {
                score->setFont(positionFont);
                score->setText(QString::number(p));
                colour(score, DrawStatus::Normal);
            } else if (RrSheet::isDiagonal(p, c)) {
                WidgetColours::setColours(score, RrSheet::DiagonalColour,
                                          StatusColours::NormalFore);
            }
        }
    }
}

void RoundRobinGrid::clear() {
    for (int p = 1; p <= RrSheet::Positions; ++p) {
        nameCell(p)->clear();
        for (int c = 2; c <= RrSheet::Columns; ++c)
            scoreCell(p, c)->clear();
    }
    for (int k = 2; k <= RrSheet::Positions + 1; ++k)
        countBackCell(k)->clear();
    showPositions({}, 0);
}

void RoundRobinGrid::showContent(const RrSheetContent& content) {
    for (int p = 1; p <= RrSheet::Positions; ++p) {
        const size_t i = static_cast<size_t>(p - 1);
        nameCell(p)->setText(content.names[i]);
        for (int c = 2; c <= RrSheet::Columns; ++c)
            scoreCell(p, c)->setText(content.scores[i][static_cast<size_t>(c - 2)]);
    }
    for (int k = 2; k <= RrSheet::Positions + 1; ++k)
        countBackCell(k)->setText(content.countBack[static_cast<size_t>(k - 2)]);
}

void RoundRobinGrid::showPositions(const std::array<CellLook, RrSheet::Positions>& looks,
                                   int entries) {
    for (int p = 1; p <= RrSheet::Positions; ++p) {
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
