#pragma once

#include "platform/PageDocument.h"

#include <QString>
#include <vector>

class Table;

// The mailing labels: the postal address of every player on the mailing
// list, one per label, on sheets of 3 labels across and 10 down, filled
// across and then down. The page has no margins: the labels are placed from
// the paper's edge, the first row 21.5 mm from its top, each label 69 mm
// wide and 25.4 mm high.
namespace MailingLabels {

constexpr int Columns = 3;
constexpr int RowsPerPage = 10;
constexpr int PerPage = Columns * RowsPerPage;
constexpr qreal TopCm = 2.15;
constexpr qreal WidthCm = 6.9;
constexpr qreal HeightCm = 2.54;

struct Options {
    qreal points = 6;        // the font size chosen
    bool addCountry = false; // a last line with the country
    QString logoPath;        // the logo in each label; "" for none
};

// The label texts of the players on the mailing list (a surname and the
// list's mark 1), in the players' order, lines broken by "\n": the given
// name (the initial when there is none) and the surname; the first address
// line, with ", " and the second when there is one; the town when there is
// one; the state, two blanks and the post code (the post code alone for a
// player with no state); the country when asked and the player has one.
std::vector<QString> labels(const Table& players, bool addCountry);
// Whether any player is on the mailing list, and so gets a label.
bool anyoneListed(const Table& players);

// The place of label i (from 0) on its page, in centimetres from the
// paper's top left corner, and its page.
QRectF place(int index);
int pageOf(int index);

// The labels' document: one page for every 30 labels, at least one. A
// label's text starts 1 cm in from its left edge, 2 cm with the logo, which
// then stands in the label's left part.
PageDocument print(const Table& players, const Options& options);

} // namespace MailingLabels
