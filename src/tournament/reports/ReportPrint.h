#pragma once

#include "platform/PageDocument.h"
#include "platform/PageTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The frame of the printed lists: one document per list, portrait on the
// report page, with the logo at both top corners, a heading of the club's
// name (bold and underlined) and the list's title, one table and the lines
// after it. A list plugs in its two steps: the collecting step, a first
// pass over the data that gives the table's shape, and the filling step,
// which writes the cells (row 1 the column headings, row 2 empty, the data
// from row 3) and gives the lines printed after the table.
class ReportPrint {
public:
    struct Options {
        QString clubName;
        QString title;
        QString logoPath; // "" for no logo (ReportPage::logoPath)
        // The border style chosen by its stored number; none chosen keeps
        // the style of the document built before.
        std::optional<int> border;
        // Every second row shaded, from row 1.
        bool shading = false;
        // The body's size as the size list shows it ("6" to "12"); any other
        // text gives 10 points.
        QString bodySize = QStringLiteral("10");
        // The page's side margins, the club line's size, and how far in from
        // the report page's usual place the logo's second copy stands.
        qreal sideMarginsCm = 0.75;
        qreal clubPoints = 10;
        qreal logoInsetTwips = 200;
    };
    // What the collecting step leaves: the column format, the number of
    // columns the shading covers, and the number of rows with the heading
    // row and the empty row 2.
    struct Shape {
        QString format;
        int columns = 0;
        int rows = 0;
    };
    struct List {
        std::function<Shape()> collect;
        std::function<void(PageTable& table, QStringList& closingLines)> fill;
    };

    // Builds the list's document.
    PageDocument print(const Options& options, const List& list);

    // The border style the next document keeps when none is chosen.
    PageTable::Border border() const { return border_; }

private:
    PageTable::Border border_ = PageTable::Border::None;
};
