/*
 * Pairs players for doubles and mixed events by storing each one's number in the other's record,
 * and works out what a slot's partner box shows. A partnership is read in steps: the stored number
 * is looked up to a row, that row is tested for naming the player back, and for a single event the
 * partner's entry is tested too. The box and choice functions start from a slot, whose event gives
 * the kind and with it the partner field. A choice is checked in full before its first write. No
 * state is kept here; everything lives in the tables passed in.
 */
#include "tournament/entries/Partners.h"

#include "platform/Cell.h"
#include "platform/DbError.h"
#include "platform/Table.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QStringList>
#include <algorithm>

namespace Partners {

namespace {

// Slots count from 0 here but from 1 in Rows::enteredEventField, hence the slot + 1 at each use.
constexpr int SlotCount = 6;
// Compared as exact text, so a grade in another spelling or case counts as an ordinary grade.
const QString Multiple = QStringLiteral("Multiple");

int numberAt(const Table& players, int row) {
    return players.toInt(row, PD::PlayerNumber);
}

int slotEvent(const Table& players, int row, int slot) {
    // Checked before the field is worked out, so a wrong slot throws instead of reading some other
    // field.
    if (slot < 0 || slot >= SlotCount)
        throw DbError(QStringLiteral("There is no entry slot %1.").arg(slot));
    return players.toInt(row, Rows::enteredEventField(slot + 1));
}

QString kindWords(Kind kind) {
    return kind == Kind::Mixed ? QStringLiteral("mixed doubles partner")
                               : QStringLiteral("doubles partner");
}

Notice refusal(const QString& text) {
    return {QStringLiteral("Not Possible"), text};
}

// The record holds no partner of the kind.
void clearPartner(Table& players, int row, Kind kind) {
    // The values come from noPartnerValues, so a record is cleared the same way wherever this is
    // called: four fields for doubles, one for mixed.
    for (const auto& [field, value] : noPartnerValues(kind))
        players.set(row, field, value);
}

// The record of `row` names the player of `other` as its partner of the kind.
void namePartner(Table& players, int row, int other, Kind kind) {
    players.set(row, EventCategories::partnerField(kind), numberAt(players, other));
    // The name fields belong to the doubles partner. Writing them for a mixed one would overwrite
    // the names of a doubles partner the player may also have.
    if (kind != Kind::Doubles)
        return;
    players.set(row, PD::PartnersSurnameName, players.text(other, PD::PlayersSurnameName));
    players.set(row, PD::PartnersChristianName, players.text(other, PD::PlayersChristianName));
    players.set(row, PD::PartnersInitial, players.text(other, PD::PlayersInitial));
}

// The partnership of `row`, its partner's row found by `rowOf`.
template <typename RowOf>
Partnership partnershipBy(const Table& players, int row, Kind kind, RowOf rowOf) {
    const int field = EventCategories::partnerField(kind);
    // A kind without partners has a negative field number, which must not reach the table.
    if (field < 0)
        return {};
    const int number = players.toInt(row, field);
    if (number == 0)
        return {};
    // The lookup is passed in so that the table and the index versions share the same rules for
    // the link.
    const int partnerRow = rowOf(number);
    if (partnerRow < 0)
        return {Link::Missing, number, -1};
    // Tested in the same kind's field. If player 12 stores 30, the link is Mutual when 30 stores
    // 12, and OneSided when 30 stores 45 or 0; the partner's row is given in both cases.
    const bool namesBack = players.holds(partnerRow, field, numberAt(players, row));
    return {namesBack ? Link::Mutual : Link::OneSided, number, partnerRow};
}

} // namespace

Partnership partnershipOf(const Table& players, int row, Kind kind) {
    return partnershipBy(players, row, kind,
                         [&](int number) { return PlayerRecords::rowOfNumber(players, number); });
}

Partnership partnershipOf(const PlayerIndex& index, int row, Kind kind) {
    return partnershipBy(index.players(), row, kind,
                         [&](int number) { return index.rowOf(number); });
}

namespace {
Partnership inEvent(const Table& players, Partnership p, int event) {
    // Links without a row pass through unchanged. For the others the row is dropped but the number
    // kept, so code that tests the row sees no partner while the stored number can still be read.
    if (p.row >= 0 && !isEntered(players, p.row, event))
        return {Link::NotEntered, p.number, -1};
    return p;
}
} // namespace

Partnership partnershipIn(const Table& players, const Table& entryFees, int row, int event) {
    return inEvent(players, partnershipOf(players, row, EventCategories::kindOf(entryFees, event)),
                   event);
}

Partnership partnershipIn(const PlayerIndex& index, int row, Kind kind, int event) {
    return inEvent(index.players(), partnershipOf(index, row, kind), event);
}

std::vector<int> eventsOfKind(const Table& players, const Table& entryFees, int row, Kind kind) {
    std::vector<int> events;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int event = slotEvent(players, row, slot);
        if (event != 0 && EventCategories::kindOf(entryFees, event) == kind)
            events.push_back(event);
    }
    // std::unique drops only equal neighbours, so the sort has to come first: slots holding 7, 3
    // and 7 give 3 and 7.
    std::sort(events.begin(), events.end());
    events.erase(std::unique(events.begin(), events.end()), events.end());
    return events;
}

std::vector<int> sharedEvents(const Table& players, const Table& entryFees, int row, int other,
                              Kind kind) {
    std::vector<int> events = eventsOfKind(players, entryFees, row, kind);
    std::erase_if(events, [&](int event) { return !isEntered(players, other, event); });
    return events;
}

QString eventsText(const std::vector<int>& events) {
    QStringList numbers;
    for (int event : events)
        numbers << QString::number(event);
    // value(0) gives an empty string for an empty list, so no events yield "event " without a
    // number instead of a read out of range.
    if (numbers.size() <= 1)
        return QStringLiteral("event ") + numbers.value(0);
    // The last number is taken off before the join: 3, 5 and 6 leave "3, 5" to be joined, and 6
    // follows the "and".
    const QString last = numbers.takeLast();
    return QStringLiteral("events ") + numbers.join(QStringLiteral(", ")) +
           QStringLiteral(" and ") + last;
}

QString noticeName(const Table& players, int row) {
    return NamesakeMarks(players).withMark((PlayerRecords::secondColumn(players, row) +
                                            QLatin1Char(' ') +
                                            players.text(row, PD::PlayersSurnameName))
                                               .trimmed(),
                                           numberAt(players, row));
}

QString kindName(Kind kind) {
    return kind == Kind::Mixed ? QStringLiteral("mixed doubles") : QStringLiteral("doubles");
}

QString itemText(const Table& players, int row, const NamesakeMarks& namesakes) {
    return players.text(row, PD::PlayersSurnameName) + QLatin1Char('\t') +
           namesakes.withMark(PlayerRecords::secondColumn(players, row), numberAt(players, row));
}

QString shownName(const Table& players, int row, const NamesakeMarks& namesakes) {
    return namesakes.withMark(PlayerRecords::secondColumn(players, row) + QStringLiteral("   ") +
                                  players.text(row, PD::PlayersSurnameName),
                              numberAt(players, row));
}

bool isEntered(const Table& players, int row, int event) {
    // Event 0 stands for an empty slot; without this test a player with a slot holding 0 would
    // count as entered in it.
    if (event == 0)
        return false;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (players.holds(row, Rows::enteredEventField(slot + 1), event))
            return true;
    return false;
}

bool suits(const Table& players, int row, int other, int category) {
    // The sex asked for depends on the player's own as well as on the category; a negative answer
    // means that nobody suits.
    const int sex = EventCategories::partnerSex(category, players.value(row, PD::PlayersSex));
    if (sex < 0 || !players.holds(other, PD::PlayersSex, sex))
        return false;
    const QString grade = players.text(row, PD::PlayersGrade);
    const QString otherGrade = players.text(other, PD::PlayersGrade);
    // Two empty grades are equal and so fit each other.
    return grade == Multiple || otherGrade == Multiple || grade == otherGrade;
}

std::vector<Item> candidates(const Table& players, const Table& entryFees, int row, int event,
                             const NamesakeMarks& namesakes) {
    std::vector<Item> out;
    const int category = EventCategories::categoryOf(entryFees, event);
    const int field = EventCategories::partnerField(EventCategories::kindOf(entryFees, event));
    if (field < 0)
        return out;
    const int own = numberAt(players, row);
    for (int r = 0; r < players.rowCount(); ++r) {
        // Any stored number rules a player out, even one that is not returned or that no player
        // holds.
        if (r == row || players.toInt(r, field) != 0)
            continue;
        const int number = numberAt(players, r);
        // A partner is stored by number and 0 means none, so a record without a positive number
        // cannot be offered.
        if (number <= 0 || number == own)
            continue;
        if (isEntered(players, r, event) && suits(players, row, r, category))
            out.push_back({number, itemText(players, r, namesakes)});
    }
    return out;
}

int dropDownRows(int itemCount) {
    if (itemCount <= 0)
        return 1;
    return std::min(itemCount, 5);
}

PartnerBox partnerBox(const Table& players, const Table& entryFees, int row, int slot,
                      const NamesakeMarks& namesakes, Listing listing) {
    PartnerBox box;
    const int event = slotEvent(players, row, slot);
    const Kind kind = EventCategories::kindOf(entryFees, event);
    if (EventCategories::partnerField(kind) < 0)
        return box;
    box.visible = true;
    const Partnership p = partnershipIn(players, entryFees, row, event);
    // The link keeps the reason when the text falls back to "To Be Entered", for instance Missing
    // or NotEntered.
    box.link = p.link;
    box.text = p.row >= 0 ? shownName(players, p.row, namesakes) : NoPartner;
    // BoxOnly skips the pass over all players that finding candidates takes, and leaves
    // dropDownRows at 1.
    if (listing == Listing::WithItems) {
        box.items = partnerItems(players, entryFees, row, slot, namesakes);
        box.dropDownRows = dropDownRows(static_cast<int>(box.items.size()));
    }
    return box;
}

std::vector<Item> partnerItems(const Table& players, const Table& entryFees, int row, int slot,
                               const NamesakeMarks& namesakes) {
    std::vector<Item> items;
    const int event = slotEvent(players, row, slot);
    const Kind kind = EventCategories::kindOf(entryFees, event);
    if (EventCategories::partnerField(kind) < 0)
        return items;
    const Partnership p = partnershipIn(players, entryFees, row, event);
    // A partner who does not name the player back counts too, so no candidates are listed beside
    // him or her.
    if (p.row >= 0) {
        items.push_back({p.number, itemText(players, p.row, namesakes)});
    } else {
        items.push_back({0, NoPartner});
        const std::vector<Item> more = candidates(players, entryFees, row, event, namesakes);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

std::optional<Notice> choosePartner(Table& players, const Table& entryFees, int row, int slot,
                                    int partnerNumber) {
    // Comes before the slot is read, so 0 returns quietly whatever the slot.
    if (partnerNumber == 0)
        return std::nullopt;
    const int event = slotEvent(players, row, slot);
    const int category = EventCategories::categoryOf(entryFees, event);
    const Kind kind = EventCategories::kindOf(entryFees, event);
    const int field = EventCategories::partnerField(kind);
    if (field < 0)
        return refusal(QStringLiteral("A partner can only be chosen for a doubles or mixed "
                                      "doubles event."));
    const int own = numberAt(players, row);
    // This number is about to be written on the partner's record, where 0 would read as no
    // partner.
    if (own <= 0)
        return refusal(QStringLiteral("This player has no player number, so no partner can "
                                      "be chosen."));
    const int other = PlayerRecords::rowOfNumber(players, partnerNumber);
    if (other < 0)
        return refusal(QStringLiteral("The chosen partner is no longer in the database."));
    if (other == row)
        return refusal(QStringLiteral("A player cannot be his or her own partner."));
    // The refusals name the partner with the namesake mark.
    const QString name = noticeName(players, other);
    if (!isEntered(players, other, event))
        return refusal(QStringLiteral("%1 is no longer entered in event %2.").arg(name).arg(event));
    if (!suits(players, row, other, category))
        return refusal(
            QStringLiteral("%1 cannot partner this player in event %2.").arg(name).arg(event));
    const int othersPartner = players.toInt(other, field);
    // A partner who already stores this player's number is accepted, so a one-sided partnership
    // can be completed from the other side.
    if (othersPartner != 0 && othersPartner != own)
        return refusal(QStringLiteral("%1 already has a %2.").arg(name, kindWords(kind)));

    // Must run before the new partner is written, because it finds the old one by the stored
    // number and clears this record. If 12, paired with 30, chooses 45, both 12 and 30 go to 0,
    // then 45 gets 12 and 12 gets 45.
    if (players.toInt(row, field) != partnerNumber)
        dissolve(players, row, kind);
    namePartner(players, other, row, kind);
    namePartner(players, row, other, kind);
    return std::nullopt;
}

std::optional<Notice> choiceWarning(const Table& players, const Table& entryFees, int row, int slot,
                                    int partnerNumber) {
    const int event = slotEvent(players, row, slot);
    const Kind kind = EventCategories::kindOf(entryFees, event);
    if (partnerNumber == 0 || EventCategories::partnerField(kind) < 0)
        return std::nullopt;
    // Asked for the kind and not for the slot's event, since the box may show no partner here
    // while the partnership is played elsewhere. With a partner entered in event 5 only, a choice
    // made in the slot of event 6 still ends the pairing in 5.
    const Partnership p = partnershipOf(players, row, kind);
    const int chosen = PlayerRecords::rowOfNumber(players, partnerNumber);
    // An invalid choice gets no question, as choosePartner refuses a number that no player holds.
    if (p.link != Link::Mutual || p.number == partnerNumber || p.row == row || chosen < 0)
        return std::nullopt;
    const std::vector<int> shared = sharedEvents(players, entryFees, row, p.row, kind);
    if (shared.empty())
        return std::nullopt;
    const QString partner = noticeName(players, p.row);
    const QStringList lines{
        QStringLiteral("Are you sure,"),
        QStringLiteral("%1 is this player's %2 partner in %3.")
            .arg(partner, kindName(kind), eventsText(shared)),
        QStringLiteral("A player has only one %1 partner, the same in every %1 event,")
            .arg(kindName(kind)),
        QStringLiteral("so choosing %1 ends the partnership with %2 in %3.")
            .arg(noticeName(players, chosen), partner, eventsText(shared))};
    return Notice{QStringLiteral("Warning"), lines.join(QLatin1Char('\n')),
                  Notice::Buttons::OkCancel};
}

void dissolve(Table& players, int row, Kind kind) {
    // Without this return, clearPartner would be handed the negative field of a kind without
    // partners.
    if (EventCategories::partnerField(kind) < 0)
        return;
    // Read before anything is cleared, as both the link and the partner's row come from the stored
    // number.
    const Partnership p = partnershipOf(players, row, kind);
    if (p.link == Link::Mutual && p.row != row)
        clearPartner(players, p.row, kind);
    clearPartner(players, row, kind);
}

std::vector<std::pair<int, QVariant>> noPartnerValues(Kind kind) {
    // The field is used unchecked, so the kind must be one that has a partner field.
    std::vector<std::pair<int, QVariant>> values{{EventCategories::partnerField(kind), 0}};
    if (kind == Kind::Doubles) {
        values.emplace_back(PD::PartnersSurnameName, NoPartner);
        values.emplace_back(PD::PartnersChristianName, NoPartner);
        values.emplace_back(PD::PartnersInitial, QStringLiteral(""));
    }
    return values;
}

void forget(Table& players, int number) {
    // Records without a partner hold 0, so a number of 0 would match and rewrite all of them.
    if (number <= 0)
        return;
    // Goes through every record and both kinds without stopping at a match, since one-sided links
    // let several players name the same number.
    for (int r = 0; r < players.rowCount(); ++r)
        for (Kind kind : {Kind::Doubles, Kind::Mixed})
            if (players.holds(r, EventCategories::partnerField(kind), number))
                clearPartner(players, r, kind);
}

} // namespace Partners
