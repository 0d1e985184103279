#pragma once

#include "tournament/draws/TwipRect.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class Table;

// Where every match box and score label of a knock-out sheet stands, for each
// sheet size, in twips from the top left corner of the sheet's scrolling area.
// A box is addressed by its box index (KoBracket); a score label stands above
// every box after the sheet's first round and has the index of its box.
namespace KoSheet {

// Room for every index any sheet size uses (the highest is 856).
constexpr int IndexCount = 1001;

// The scrolling area's size when no sheet is laid out.
constexpr int EmptyVirtualWidth = 12012;
constexpr int EmptyVirtualHeight = 6192;
// The scrolling area itself on the draws window.
constexpr int ViewportWidth = 20000;
constexpr int ViewportHeight = 8100;

} // namespace KoSheet

// The height and the width, in twips, of a score label showing a caption in
// the labels' font at a point size; a label sizes itself to its caption.
struct LabelMetrics {
    std::function<int(int pointSize)> height;
    std::function<int(int pointSize, const QString& caption)> width;
};

// Metrics of a font family at the screen's resolution (needs the GUI
// application to exist). The score labels use Arial.
LabelMetrics labelMetricsOf(const QString& family = QStringLiteral("Arial"));

struct KoBoxPlace {
    int index = 0;     // box index
    int roundCode = 0; // the round, by its code
    int line = 0;      // row of the knock-out block, 0 to 63
    int column = 0;    // 0 for the sheet's first round, one more per round
    TwipRect rect;
};

struct KoLabelPlace {
    int index = 0; // the box index of the box under it
    int roundCode = 0;
    int line = 0;
    int column = 0; // 1 for the sheet's second round, and on
    int match = 0;  // the label's number in its column, from 1 in line order
    int pointSize = 8;
    // " Score R<round> - M<match> : ", the round counting the sheet's own
    // rounds: the second column's labels name the first round's matches.
    QString caption;
    TwipRect rect; // its width fits the caption
};

struct KoSheetGeometry {
    // Made out of line: the look-up tables' 2,002 stores, inlined, cost
    // every file that makes an empty sheet seconds of compiling.
    KoSheetGeometry();

    int lines = 0;                    // 64, 32, 16, 8, 4 or 2; 0 when nothing is laid out
    std::vector<KoBoxPlace> boxes;    // by column, then by line
    std::vector<KoLabelPlace> labels; // by column, then by line
    int virtualWidth = KoSheet::EmptyVirtualWidth;
    int virtualHeight = KoSheet::EmptyVirtualHeight;
    // Distance of the game-set panel from the viewport's right edge.
    int panelMargin = 150;

    // The box or label of an index; null when the sheet has none.
    const KoBoxPlace* box(int index) const;
    const KoLabelPlace* label(int index) const;
    // Position of the box of an index in `boxes`; -1 when none.
    int boxPosition(int index) const;
    int labelPosition(int index) const;

    // Position by index, -1 where the sheet has no box or label.
    static constexpr std::array<short, KoSheet::IndexCount> noPlaces() {
        std::array<short, KoSheet::IndexCount> a{};
        a.fill(-1);
        return a;
    }
    std::array<short, KoSheet::IndexCount> boxAt = noPlaces();
    std::array<short, KoSheet::IndexCount> labelAt = noPlaces();
};

// Lays out a sheet of 64, 32, 16, 8, 4 or 2 lines; any other number gives an
// empty sheet.
KoSheetGeometry layoutKoSheet(int sheetLines, const LabelMetrics& metrics);

// The game-set panel and the two partner buttons beside a sheet.
struct KoSidePanels {
    TwipRect gameSetPanel;
    TwipRect addPartner;
    TwipRect deletePartner;
};
KoSidePanels koSidePanels(const KoSheetGeometry& sheet, int viewportWidth = KoSheet::ViewportWidth);

// The partner buttons show on the sheet of an event of pairs (doubles or
// mixed doubles), not for singles.
bool partnerButtonsShown(const Table& entryFees, int event);
