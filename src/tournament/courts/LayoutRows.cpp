#include "tournament/courts/LayoutRows.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/store/Rows.h"

#include <set>

namespace LayoutRows {

namespace {

using Status = std::array<QVariant, StatusFields.size()>;

constexpr std::array<int, 7> kLayoutFields = {
    EF::PaneTab,       EF::PaneName,          EF::PaneUsed,    EF::CourtNumber,
    EF::CourtBoxIndex, EF::CourtBoxBackColor, EF::CourtBoxText};

// Empties a cell that is not empty yet (an empty cell costs no write).
void clear(Table& t, int row, int field) {
    if (!t.isEmpty(row, field))
        t.set(row, field, QString());
}

int courtOnRow(const Table& t, int row) {
    return CourtBoxTag::courtOf(t.text(row, EF::CourtNumber));
}

// The status of every court, from the first row that names it.
std::map<int, Status> statusByCourt(const Table& t) {
    std::map<int, Status> out;
    for (int r = 0; r < t.rowCount(); ++r) {
        const int court = courtOnRow(t, r);
        if (court == 0 || out.count(court))
            continue;
        Status s;
        for (size_t i = 0; i < StatusFields.size(); ++i)
            s[i] = t.value(r, StatusFields[i]);
        out[court] = s;
    }
    return out;
}

void writePane(Table& t, int row, int tab, const PaneNode& pane, const Box* box) {
    if (!box) {
        t.set(row, EF::PaneUsed, QStringLiteral("0"));
        for (int f : kLayoutFields)
            if (f != EF::PaneUsed)
                clear(t, row, f);
        return;
    }
    t.set(row, EF::PaneUsed, QStringLiteral("1"));
    t.set(row, EF::PaneTab, tab);
    t.set(row, EF::PaneName, pane.name);
    t.set(row, EF::CourtBoxIndex, pane.box);
    t.set(row, EF::CourtBoxBackColor, QString::number(box->backColour));
    const CourtBoxTag::Parts parts = CourtBoxTag::parse(box->tag);
    if (!CourtBoxTag::isBox(parts)) {
        t.set(row, EF::PaneUsed, QStringLiteral("0"));
        return;
    }
    t.set(row, EF::CourtNumber, parts.court);
    t.set(row, EF::CourtBoxText,
          parts.court == QLatin1String("000") ? parts.text : QStringLiteral("Blank"));
}

} // namespace

int rowOf(const TabTrees& tabs, int tab, int pane) {
    int row = 0;
    for (int t = 0; t < tab; ++t)
        row += tabs[static_cast<size_t>(t)]->paneCount();
    return row + pane;
}

void save(Table& t, const TabTrees& tabs, const std::map<int, Box>& boxes) {
    const std::map<int, Status> status = statusByCourt(t);
    std::set<int> placed;
    int row = 0;
    for (int tab = 0; tab < Tabs; ++tab) {
        for (const PaneNode* pane : tabs[static_cast<size_t>(tab)]->panes()) {
            if (row >= t.rowCount())
                break;
            const auto box = pane->box != 0 ? boxes.find(pane->box) : boxes.end();
            writePane(t, row, tab, *pane, box != boxes.end() ? &box->second : nullptr);
            const int court = courtOnRow(t, row);
            const auto s = status.find(court);
            const bool carried = s != status.end() && !placed.count(court);
            for (size_t i = 0; i < StatusFields.size(); ++i) {
                if (carried)
                    t.set(row, StatusFields[i], s->second[i]);
                else
                    clear(t, row, StatusFields[i]);
            }
            if (court != 0)
                placed.insert(court);
            ++row;
        }
    }
    for (; row < t.rowCount(); ++row) {
        for (int f : kLayoutFields)
            clear(t, row, f);
        for (int f : StatusFields)
            clear(t, row, f);
    }
}

QString PaneRow::tag() const {
    return CourtBoxTag::make(QStringLiteral("OLD"), court, text);
}

PaneRow readForBuilding(Table& t, int row) {
    PaneRow p;
    if (t.isEmpty(row, EF::PaneUsed))
        t.set(row, EF::PaneUsed, QStringLiteral("0"));
    p.used = Cell::same(t.value(row, EF::PaneUsed), 1);
    if (!p.used)
        return p;
    p.box = t.toInt(row, EF::CourtBoxIndex);
    p.court = t.text(row, EF::CourtNumber);
    p.backColour = static_cast<qint64>(t.toNumber(row, EF::CourtBoxBackColor));
    p.text = t.text(row, EF::CourtBoxText);
    if (p.isTextBox() && p.text.isEmpty())
        t.set(row, EF::CourtBoxText, QStringLiteral("Blank"));
    return p;
}

bool courtHasMatch(const Table& t, int court) {
    const int row = Rows::courtRow(t, court);
    if (row < 0)
        return false;
    for (int f : {EF::OnCourtEvent, EF::NextCourtEvent, EF::OnCourtLine1, EF::NextCourtLine1})
        if (!t.isEmpty(row, f))
            return true;
    return false;
}

} // namespace LayoutRows
