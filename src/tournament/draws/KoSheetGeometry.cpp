#include "tournament/draws/KoSheetGeometry.h"

#include "platform/Units.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/KoBracket.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

LabelMetrics labelMetricsOf(const QString& family) {
    auto fontOf = [family](int pointSize) {
        QFont f(family);
        f.setPointSize(pointSize);
        return f;
    };
    return {[fontOf](int pointSize) {
                return Units::pixelsToTwips(QFontMetrics(fontOf(pointSize)).height());
            },
            [fontOf](int pointSize, const QString& caption) {
                return Units::pixelsToTwips(
                    QFontMetrics(fontOf(pointSize)).horizontalAdvance(caption));
            }};
}

namespace {

// One column of a sheet: its boxes' Left, Width and Height and how their Top
// follows from the Top of the first-round box on the same line (T1):
// - the first column stands in rows `pitch` apart from `firstTop`;
// - a column with centre 0 stands at T1 + adjust;
// - a later column is centred on the middle of the lines it spans:
//   v = (centre * h + margin) / 2, Top = T1 + v - Height / 2 + adjust.
// Its labels stand `labelLeft` right of the box, in `labelPoints`, their
// bottom `labelRaise` twips from the box's Top (negative: higher).
struct ColumnPlan {
    int left;
    int width;
    int height;
    int centre;
    int adjust;
    int labelLeft;
    int labelPoints;
    int labelRaise;
};

struct SheetPlan {
    int lines;
    int rowHeight; // h
    int firstTop;
    int pitch;
    int rowStep; // the running row position's step, which sizes the area
    int heightExtra;
    int panelMargin;
    std::vector<ColumnPlan> columns;
};

constexpr int Margin = 50;         // m
constexpr int ChampionExtra = 350; // right of the champion box
constexpr int WideBox = 3732;
constexpr int Box = 2232;

const SheetPlan& planOf(int lines) {
    // clang-format off
    static const std::vector<SheetPlan> plans = {
        // lines, h, first top, pitch, row step, extra height, panel margin
        {64, 225, 200, 238, 180, 4500, 400,
         // left, width, height, centre, adjust, label left, label points, label raise
         {{50, WideBox, 225, 0, 0, 0, 0, 0},
          {3832, WideBox, 225, 0, 90, 100, 7, 0},
          {7614, Box, 460, 4, -40, 100, 8, -10},
          {9896, Box, 460, 8, 50 - 60, 100, 8, -10},
          {12178, Box, 460, 16, 150 - 120, 100, 8, -10},
          {14460, Box, 460, 32, 300 - 240, 100, 8, -10},
          {16742, Box, 460, 64, 500 - 320, 100, 8, -10}}},
        {32, 225, 300, 238, 180, 50, 150,
         {{50, WideBox, 225, 0, 0, 0, 0, 0},
          {3832, WideBox, 225, 0, 90, 100, 6, -10},
          {7614, Box, 460, 4, -40, 100, 8, -10},
          {9896, Box, 460, 8, 50 - 60, 100, 8, -10},
          {12178, Box, 460, 16, 200 - 120, 100, 8, -10},
          {14510, Box, 460, 32, 500 - 320, 100, 8, -10}}},
        {16, 484, 400, 450, 360, 50, 150,
         {{450, Box, 484, 0, 0, 0, 0, 0},
          {2732, Box, 484, 0, 180 + 90, 500, 8, -10},
          {5014, Box, 484, 4, -40 + 90, 450, 8, -10},
          {7296, Box, 484, 8, -60 + 90, 500, 8, -20},
          {9678, Box, 484, 16, -160 + 90, 500, 8, -10}}},
        {8, 494, 1000, 720, 360, 50, 150,
         {{450, Box, 494, 0, 0, 0, 0, 0},
          {2732, Box, 494, 0, 360, 500, 8, -10},
          {5014, Box, 494, 7, -60 - 340, 500, 8, -15},
          {7446, Box, 494, 15, -160 - 800, 500, 8, -15}}},
        {4, 494, 2500, 720, 360, 50, 150,
         {{450, Box, 494, 0, 0, 0, 0, 0},
          {2732, Box, 494, 0, 360, 500, 8, -10},
          {5214, Box, 494, 7, -160 - 250, 500, 8, -15}}},
        {2, 494, 3500, 720, 360, 50, 150,
         {{500, Box, 494, 0, 0, 0, 0, 0},
          {3082, Box, 494, 4, -160 - 250, 600, 8, -10}}},
    };
    // clang-format on
    for (const SheetPlan& s : plans)
        if (s.lines == lines)
            return s;
    static const SheetPlan none{0, 0, 0, 0, 0, 0, 150, {}};
    return none;
}

// Rounds to a whole number, halves to the even neighbour.
int rounded(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

KoSheetGeometry layoutKoSheet(int sheetLines, const LabelMetrics& metrics) {
    KoSheetGeometry g;
    const SheetPlan& plan = planOf(sheetLines);
    if (plan.lines == 0)
        return g;
    g.lines = plan.lines;
    g.panelMargin = plan.panelMargin;
    g.virtualHeight = Margin + plan.lines * plan.rowStep + plan.heightExtra;

    const int firstCode = KoBracket::firstRoundCodeOf(plan.lines);
    const int first = KoBracket::roundOf(firstCode);
    const int firstStep = KoBracket::rowStep(firstCode);
    auto firstTop = [&](int line) { return plan.firstTop + (line / firstStep) * plan.pitch; };

    for (size_t c = 0; c < plan.columns.size(); ++c) {
        const ColumnPlan& col = plan.columns[c];
        const int column = static_cast<int>(c);
        const int code = KoBracket::codeOf(first + column);
        const int step = KoBracket::rowStep(code);
        int match = 1;
        for (int line = 0; line < KoBracket::Lines; line += step) {
            KoBoxPlace box;
            box.index = KoBracket::boxIndex(code, line);
            box.roundCode = code;
            box.line = line;
            box.column = column;
            box.rect.left = col.left;
            box.rect.width = col.width;
            box.rect.height = col.height;
            const int t1 = firstTop(line);
            if (column == 0) {
                box.rect.top = t1;
            } else if (col.centre == 0) {
                box.rect.top = t1 + col.adjust;
            } else {
                const int v = t1 + rounded((col.centre * plan.rowHeight + Margin) / 2.0);
                box.rect.top = rounded(v - col.height / 2.0 + col.adjust);
            }
            g.boxAt[static_cast<size_t>(box.index)] = static_cast<short>(g.boxes.size());
            g.boxes.push_back(box);
            if (column == 0)
                continue;

            KoLabelPlace label;
            label.index = box.index;
            label.roundCode = code;
            label.line = line;
            label.column = column;
            label.match = match++;
            label.pointSize = col.labelPoints;
            label.caption = QStringLiteral(" Score R%1 - M%2 : ").arg(column).arg(label.match);
            const int height = metrics.height ? metrics.height(label.pointSize) : 0;
            label.rect.left = box.rect.left + col.labelLeft;
            label.rect.height = height;
            label.rect.top = box.rect.top - height + col.labelRaise;
            label.rect.width = metrics.width ? metrics.width(label.pointSize, label.caption) : 0;
            g.labelAt[static_cast<size_t>(label.index)] = static_cast<short>(g.labels.size());
            g.labels.push_back(label);
        }
    }
    g.virtualWidth = plan.columns.back().left + Box + ChampionExtra;
    return g;
}

KoSheetGeometry::KoSheetGeometry() = default;

const KoBoxPlace* KoSheetGeometry::box(int index) const {
    const int p = boxPosition(index);
    return p < 0 ? nullptr : &boxes[static_cast<size_t>(p)];
}

const KoLabelPlace* KoSheetGeometry::label(int index) const {
    const int p = labelPosition(index);
    return p < 0 ? nullptr : &labels[static_cast<size_t>(p)];
}

int KoSheetGeometry::boxPosition(int index) const {
    return index < 0 || index >= KoSheet::IndexCount ? -1 : boxAt[static_cast<size_t>(index)];
}

int KoSheetGeometry::labelPosition(int index) const {
    return index < 0 || index >= KoSheet::IndexCount ? -1 : labelAt[static_cast<size_t>(index)];
}

KoSidePanels koSidePanels(const KoSheetGeometry& sheet, int viewportWidth) {
    // The panel and buttons keep their design sizes.
    constexpr int PanelWidth = 2895;
    constexpr int PanelHeight = 1755;
    constexpr int ButtonHeight = 375;
    constexpr int Gap = 150;
    KoSidePanels p;
    p.gameSetPanel = {viewportWidth - PanelWidth - sheet.panelMargin, Gap, PanelWidth, PanelHeight};
    p.addPartner = {p.gameSetPanel.left, PanelHeight + 2 * Gap, PanelWidth, ButtonHeight};
    p.deletePartner = {p.gameSetPanel.left, ButtonHeight + PanelHeight + 3 * Gap, PanelWidth,
                       ButtonHeight};
    return p;
}

bool partnerButtonsShown(const Table& entryFees, int event) {
    return EventCategories::takesPairs(entryFees, event);
}
