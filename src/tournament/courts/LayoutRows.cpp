/*
 * Moves the boxes of the courts window into the rows of EntryFees and back. A save first checks
 * the released rows, then picks rows for the new boxes, and only then writes, so a refusal leaves
 * the table untouched. Its stages share one set of held rows, which keeps a new box off a row in
 * use and a row in use from being emptied. Reading a row goes through one function, on which the
 * key of a tab and the test for a box rest.
 */
#include "tournament/courts/LayoutRows.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/store/Rows.h"

#include <QCryptographicHash>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace LayoutRows {

namespace {

constexpr std::array<int, 7> kLayoutFields = {
    EF::PaneTab,       EF::PaneName,          EF::PaneUsed,    EF::CourtNumber,
    EF::CourtBoxIndex, EF::CourtBoxBackColor, EF::CourtBoxText};

// Writes a cell only when it changes, so that a save costs as many writes
// as there are changes.
void put(Table& t, int row, int field, const QVariant& v) {
    const QVariant& old = t.value(row, field);
    // Emptiness is compared besides the text, so that a change between empty and not empty is
    // written even where the texts agree.
    if (Cell::isEmpty(old) == Cell::isEmpty(v) && Cell::text(old) == Cell::text(v))
        return;
    t.set(row, field, v);
}

// The court number a row names, whether the layout knows it or not ("101"
// from edited or foreign data): 0 for a text box or a row of no court.
int numberOnRow(const Table& t, int row) {
    return std::max(0, Cell::toInt(t.value(row, EF::CourtNumber)));
}

// Wider than rowHasMatch: a start time left alone already counts here, and keeps the row from
// being given to another box.
bool hasStatus(const Table& t, int row) {
    for (int f : StatusFields)
        if (!t.isEmpty(row, f))
            return true;
    return false;
}

// A row that holds no box and no court status.
bool isFree(const Table& t, int row) {
    return !Cell::same(t.value(row, EF::PaneUsed), 1) && !hasStatus(t, row);
}

int rowForNewBox(const Table& t, const Box& box, const std::set<int>& held) {
    const int court = CourtBoxTag::courtOf(CourtBoxTag::parse(box.tag).court);
    if (court != 0) {
        // This may be a row released in the same save. Once taken it counts as held, so the
        // release passes it by and the court's status stays.
        const int own = Rows::courtRow(t, court);
        if (own >= 0 && !held.count(own))
            return own;
    }
    // Released rows are not emptied yet at this point, so one still marked used is not offered.
    for (int r = 0; r < t.rowCount(); ++r)
        if (!held.count(r) && isFree(t, r))
            return r;
    throw std::runtime_error(
        QStringLiteral("No row of EntryFees is free for the box %1.").arg(box.index).toStdString());
}

void writeBox(Table& t, int row, const Box& box) {
    put(t, row, EF::PaneUsed, QStringLiteral("1"));
    put(t, row, EF::PaneTab, box.tab);
    put(t, row, EF::PaneName, box.pane);
    put(t, row, EF::CourtBoxIndex, box.index);
    put(t, row, EF::CourtBoxBackColor, QString::number(box.backColour));
    const CourtBoxTag::Parts parts = CourtBoxTag::parse(box.tag);
    if (!CourtBoxTag::isBox(parts)) {
        put(t, row, EF::PaneUsed, QStringLiteral("0"));
        return;
    }
    put(t, row, EF::CourtNumber, parts.court);
    put(t, row, EF::CourtBoxText,
        parts.court == QLatin1String("000") ? parts.text : QStringLiteral("Blank"));
}

// Empties the status too, without which isFree would go on refusing the row.
void release(Table& t, int row) {
    put(t, row, EF::PaneUsed, QStringLiteral("0"));
    for (int f : kLayoutFields)
        if (f != EF::PaneUsed)
            put(t, row, f, QString());
    for (int f : StatusFields)
        put(t, row, f, QString());
}

} // namespace

std::map<int, int> save(Table& t, const std::vector<Box>& boxes, const std::vector<int>& released) {
    std::set<int> held;
    for (const Box& b : boxes)
        if (b.row >= 0)
            held.insert(b.row);
    // No court with a match loses its row; nothing is written before this.
    for (int r : released) {
        // A row that a box still holds is neither checked nor emptied, even when it is listed as
        // released.
        if (held.count(r))
            continue;
        const int court = numberOnRow(t, r);
        if (court != 0 && rowHasMatch(t, r))
            throw std::runtime_error(
                QStringLiteral("Court %1 has a match on it or a match called next: its box "
                               "stays.")
                    .arg(court)
                    .toStdString());
    }
    std::map<int, int> given;
    for (const Box& b : boxes) {
        if (b.row >= 0)
            continue;
        const int row = rowForNewBox(t, b, held);
        // Held at once, so that the next new box of this save cannot pick the same row.
        held.insert(row);
        // New boxes need distinct indexes, since the writing below finds their rows by index.
        given[b.index] = row;
    }
    for (int r : released)
        if (!held.count(r))
            release(t, r);
    for (const Box& b : boxes)
        writeBox(t, b.row >= 0 ? b.row : given.at(b.index), b);
    return given;
}

// Hashes one line per box in row order: box 7 in pane 2 on row 3 gives "3", "7" and "2" parted by
// tabs. Colour, court and text are left out, so changing them keeps the key. A tab without boxes
// still gets a key that is not empty.
QString key(const Table& t, int tab) {
    QStringList entries;
    for (int r = 0; r < t.rowCount(); ++r) {
        const PaneRow p = read(t, r);
        if (p.used && p.tab == tab)
            entries << QStringLiteral("%1\t%2\t%3").arg(r).arg(p.box).arg(p.pane);
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(entries.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1)
            .toHex());
}

bool holdsBox(const Table& t, int row) {
    const PaneRow p = read(t, row);
    return p.used && p.tab >= 0 && p.box > 0;
}

bool courtHasBox(const Table& t, int court) {
    if (CourtBoxTag::courtOf(QString::number(court)) == 0)
        return false;
    const int row = Rows::courtRow(t, court);
    return row >= 0 && holdsBox(t, row);
}

QString PaneRow::tag() const {
    return CourtBoxTag::make(QStringLiteral("OLD"), court, text);
}

PaneRow read(const Table& t, int row) {
    PaneRow p;
    p.used = Cell::same(t.value(row, EF::PaneUsed), 1);
    if (!p.used)
        return p;
    const QVariant& tab = t.value(row, EF::PaneTab);
    const int n = Cell::toInt(tab, -1);
    // Only a whole number from 0 to 4 names a tab; 2.5 or 5 leaves the tab at -1, and the box is
    // then on no tab.
    if (Cell::isNumber(tab) && n >= 0 && n < Tabs && Cell::toNumber(tab) == n)
        p.tab = n;
    p.pane = t.text(row, EF::PaneName);
    p.box = t.toInt(row, EF::CourtBoxIndex);
    p.court = t.text(row, EF::CourtNumber);
    p.backColour = static_cast<qint64>(t.toNumber(row, EF::CourtBoxBackColor));
    p.text = t.text(row, EF::CourtBoxText);
    return p;
}

PaneRow readForBuilding(Table& t, int row) {
    const PaneRow p = read(t, row);
    if (p.used && p.isTextBox() && p.text.isEmpty())
        t.set(row, EF::CourtBoxText, QStringLiteral("Blank"));
    // The copy was read before the write, so its text is still empty while the row says "Blank".
    return p;
}

void markUnusedRows(Table& t) {
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.isEmpty(r, EF::PaneUsed))
            t.set(r, EF::PaneUsed, QStringLiteral("0"));
}

bool courtHasMatch(const Table& t, int court) {
    const int row = Rows::courtRow(t, court);
    return row >= 0 && rowHasMatch(t, row);
}

bool rowHasMatch(const Table& t, int row) {
    for (int f : {EF::OnCourtEvent, EF::NextCourtEvent, EF::OnCourtLine1, EF::NextCourtLine1})
        if (!t.isEmpty(row, f))
            return true;
    return false;
}

} // namespace LayoutRows
