#pragma once

#include "tournament/draws/RrSheetGeometry.h"

#include <QObject>
#include <array>

class QLabel;
class QLineEdit;
class QWidget;
struct CellLook;
struct RrSheetContent;

// The score grid of one round-robin sheet: the header row, the name of the
// entry in each position, the score cells (column 1 the position's number,
// coloured by its entry's state; columns 2 to 9 the games won against each
// other position; column 10 the total) and the count-back row under it.
// Scores are not typed here: the cells take no typing. The header, the
// count-back captions and the positions' numbers never change.
class RoundRobinGrid : public QObject {
    Q_OBJECT
public:
    RoundRobinGrid(int sheet, QWidget* sheetPanel);

    // Empties the names, scores and count-back totals and gives the position
    // cells their normal colours.
    void clear();
    // Names, scores and count-back totals.
    void showContent(const RrSheetContent& content);
    // The position cells' colours and tooltips, for positions 1 to
    // `entries`; the others show no status.
    void showPositions(const std::array<CellLook, RrSheet::Positions>& looks, int entries);
    // Locked names can be neither typed over nor dragged to another place.
    void lockNames(bool locked);
    bool namesLocked() const { return namesLocked_; }

    QLineEdit* headerCell(int k) const { return header_[static_cast<size_t>(k - 1)]; }
    QLabel* nameCell(int position) const { return names_[static_cast<size_t>(position - 1)]; }
    // Columns 1 to 10.
    QLineEdit* scoreCell(int position, int column) const {
        return scores_[static_cast<size_t>(position - 1)][static_cast<size_t>(column - 1)];
    }
    QLineEdit* countBackCell(int k) const { return countBack_[static_cast<size_t>(k - 1)]; }

private:
    int sheet_;
    bool namesLocked_ = false;
    std::array<QLineEdit*, RrSheet::Columns> header_{};
    std::array<QLabel*, RrSheet::Positions> names_{};
    std::array<std::array<QLineEdit*, RrSheet::Columns>, RrSheet::Positions> scores_{};
    std::array<QLineEdit*, RrSheet::Columns> countBack_{};
};
