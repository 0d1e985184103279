/*
 * Works on the six event slots of a player's row: it offers events, describes the slots for
 * display, and changes them together with the partnerships and fees that depend on them. Slots are
 * written by changeSlot alone, which stores the event, then settles the partnership, then renews
 * the fees. Withdrawing from all events, the check after a change of sex or grade, and deleting a
 * player all build on it. Each step reads the stored row again, so it sees what the steps before
 * it wrote.
 */
#include "tournament/entries/EventEntries.h"

#include "platform/Cell.h"
#include "platform/DbError.h"
#include "platform/Table.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>

namespace EventEntries {

using EventCategories::Kind;

namespace {

const QString Multiple = QStringLiteral("Multiple");

int lastEvent(const Table& entryFees, int eventCount) {
    // The smallest limit wins. Asked for 12 events in a table of 11 rows, the last event is 10,
    // because row 0 is not an event.
    return std::min({eventCount, Rows::MaxEvents, entryFees.rowCount() - 1});
}

int storedEvent(const Table& players, int row, int slot) {
    return players.toInt(row, slotField(slot));
}

} // namespace

int slotField(int slot) {
    // Stops a wrong slot number here, before it could be turned into some other field of the
    // player's record.
    if (slot < 0 || slot >= SlotCount)
        throw DbError(QStringLiteral("There is no entry slot %1.").arg(slot));
    return Rows::enteredEventField(slot + 1);
}

bool isOffered(const Table& entryFees, int event, const QVariant& sex, const QString& grade) {
    // For a number that is no event row categoryOf gives -1, which suits no sex, so the grade
    // below is read only from a row that exists.
    if (!EventCategories::suitsSex(EventCategories::categoryOf(entryFees, event), sex))
        return false;
    return grade == Multiple || entryFees.text(Rows::eventRow(event), EF::EventGrade) == grade;
}

std::vector<EventChoice> allowedEvents(const Table& entryFees, int eventCount, const QVariant& sex,
                                       const QString& grade) {
    std::vector<EventChoice> out;
    const int last = lastEvent(entryFees, eventCount);
    for (int e = 1; e <= last; ++e)
        if (isOffered(entryFees, e, sex, grade))
            out.push_back({e, entryFees.text(Rows::eventRow(e), EF::EventName)});
    return out;
}

QString slotName(const Table& entryFees, int event) {
    if (event == 0)
        return NoEvent;
    if (event < 1 || event > Rows::MaxEvents || Rows::eventRow(event) >= entryFees.rowCount())
        return QString();
    return entryFees.text(Rows::eventRow(event), EF::EventName);
}

std::array<bool, SlotCount> repeatedNames(const std::array<QString, SlotCount>& names) {
    std::array<bool, SlotCount> out{};
    for (int s = 0; s < SlotCount; ++s) {
        // Only empty slots are passed over. Two slots whose numbers are no event both show an
        // empty name and so mark each other.
        if (names[s] == NoEvent)
            continue;
        for (int t = 0; t < SlotCount && !out[s]; ++t)
            out[s] = t != s && names[t] == names[s];
    }
    return out;
}

std::array<int, SlotCount> countedEvents(const Table& players, int row) {
    std::array<int, SlotCount> out{};
    for (int s = 0; s < SlotCount; ++s) {
        const int event = storedEvent(players, row, s);
        // Looks only at the slots before this one. Slots holding 5, 8, 5, 0, 0, 0 give 5, 8, 0, 0,
        // 0, 0: the second 5 is found and its place keeps the initial 0.
        if (std::find(out.begin(), out.begin() + s, event) == out.begin() + s)
            out[static_cast<size_t>(s)] = event;
    }
    return out;
}

std::array<int, SlotCount> openEvents(const Table& players, int row) {
    std::array<int, SlotCount> out = countedEvents(players, row);
    // The flag is read slot by slot. With event 5 in slots 0 and 2, countedEvents has already
    // emptied slot 2, so the flag of slot 0 alone decides whether 5 stays.
    for (int s = 0; s < SlotCount; ++s)
        if (players.toInt(row, Rows::eventFinishedField(s + 1)) != 0)
            out[static_cast<size_t>(s)] = 0;
    return out;
}

EntriesView entriesView(const Table& players, const Table& entryFees, int eventCount, int row,
                        Partners::Listing listing) {
    EntriesView view;
    view.allowed = allowedEvents(entryFees, eventCount, players.value(row, PD::PlayersSex),
                                 players.text(row, PD::PlayersGrade));
    std::array<QString, SlotCount> names;
    // Built once and handed to all six partner boxes rather than anew for each slot.
    const NamesakeMarks namesakes(players);
    for (int s = 0; s < SlotCount; ++s) {
        SlotView& slot = view.slotViews[s];
        slot.event = storedEvent(players, row, s);
        slot.name = names[s] = slotName(entryFees, slot.event);
        slot.canWithdraw = slot.event != 0;
        slot.partner = Partners::partnerBox(players, entryFees, row, s, namesakes, listing);
        if (slot.event != 0)
            view.ageEvents << QString::number(slot.event);
    }
    // A repeat can be told only when all six names are known, hence the second pass.
    const std::array<bool, SlotCount> repeated = repeatedNames(names);
    for (int s = 0; s < SlotCount; ++s)
        view.slotViews[s].repeated = repeated[s];
    return view;
}

void refreshEntryFees(Table& players, const Table& entryFees, int row) {
    // Taken through countedEvents so that a repeated event is charged once. The sum is rounded for
    // the stored entries fee, while owing is given the unrounded one.
    const double entries = AgeAndFees::entriesFee(entryFees, countedEvents(players, row));
    const double extras = players.toNumber(row, PD::FeesExtras, 0.0);
    const double paid = players.toNumber(row, PD::FeesPaid, 0.0);
    players.set(row, PD::FeesEntries, AgeAndFees::roundCents(entries));
    players.set(row, PD::FeesOwing, AgeAndFees::owing(entries, extras, paid));
}

std::optional<Notice> changeSlot(Table& players, const Table& entryFees, int eventCount, int row,
                                 int slot, int event) {
    const int field = slotField(slot);
    const int old = players.toInt(row, field);
    // Comes before the offer test, so setting a slot to the event it already holds is accepted
    // even when that event is no longer open to the player. The fees are not renewed in this case.
    if (event == old)
        return std::nullopt;
    // Event 0 skips the whole test, so a withdrawal is never refused, whatever eventCount is.
    if (event != 0 && (event < 1 || event > lastEvent(entryFees, eventCount) ||
                       !isOffered(entryFees, event, players.value(row, PD::PlayersSex),
                                  players.text(row, PD::PlayersGrade))))
        return Notice{
            QStringLiteral("Not Allowed"),
            QStringLiteral("Event %1 is not open to this player's sex and grade.").arg(event)};
    // Stored before the partnership is examined: otherwise sharedEvents would still find the event
    // being left and could keep a partnership that has no event any more.
    players.set(row, field, event);
    // Taken from the saved old number, since the slot now holds the new event.
    const Kind oldKind = EventCategories::kindOf(entryFees, old);
    if (EventCategories::partnerField(oldKind) >= 0 &&
        EventCategories::kindOf(entryFees, event) != oldKind) {
        // The one partner of the kind stays while the two still share an
        // event of that kind in other slots.
        const Partners::Partnership p = Partners::partnershipOf(players, row, oldKind);
        // Without a partner row, or with the player's own row, there is no second player to share
        // an event with, so dissolve runs at once. Otherwise shared events decide: when doubles
        // event 3 gives way to a singles event and both partners are still in doubles event 6, the
        // partnership stays.
        if (p.row < 0 || p.row == row ||
            Partners::sharedEvents(players, entryFees, row, p.row, oldKind).empty())
            Partners::dissolve(players, row, oldKind);
    }
    // Comes last because the fee is summed from the slots as they are now stored.
    refreshEntryFees(players, entryFees, row);
    return std::nullopt;
}

std::optional<Notice> sharedPartnerNotice(const Table& players, const Table& entryFees, int row,
                                          int slot) {
    const int event = storedEvent(players, row, slot);
    const Kind kind = EventCategories::kindOf(entryFees, event);
    // Singles, an empty slot and an unknown event have no partner field and need no notice.
    if (EventCategories::partnerField(kind) < 0)
        return std::nullopt;
    const std::vector<int> events = Partners::eventsOfKind(players, entryFees, row, kind);
    if (events.size() < 2)
        return std::nullopt;
    const QString words = Partners::kindName(kind);
    QStringList lines{
        QStringLiteral("This player is now entered in %1 %2.")
            .arg(words, Partners::eventsText(events)),
        QStringLiteral("A player has only one %1 partner, the same in every %1 event.").arg(words)};
    const Partners::Partnership p = Partners::partnershipOf(players, row, kind);
    // A partnership that points back at the player's own row is worded as having no partner yet.
    if (p.row < 0 || p.row == row) {
        lines << QStringLiteral("The partner chosen in one of them is the partner in all of them.");
    } else {
        const QString partner = Partners::noticeName(players, p.row);
        // Starts as all the player's events of the kind and loses those the partner is entered in.
        // With the player in 3, 6 and 9 and the partner in 3, the notice names 6 and 9 and says
        // "in them"; with one event left it says "in it".
        std::vector<int> without = events;
        std::erase_if(without, [&](int e) { return Partners::isEntered(players, p.row, e); });
        if (without.empty()) {
            lines << QStringLiteral("%1 is the partner in all of them.").arg(partner);
        } else {
            const QString there =
                without.size() == 1 ? QStringLiteral("in it") : QStringLiteral("in them");
            lines << QStringLiteral("%1, the partner, is not entered in %2,")
                         .arg(partner, Partners::eventsText(without))
                  << QStringLiteral("so this player has no partner %1 until %2 is entered.")
                         .arg(there, partner)
                  << QStringLiteral("Choosing another partner %1 ends the partnership with %2 in "
                                    "every event.")
                         .arg(there, partner);
        }
    }
    return Notice{QStringLiteral("Warning"), lines.join(QLatin1Char('\n'))};
}

std::optional<Notice> withdrawWarning(const Table& players, const Table& entryFees, int row,
                                      int slot) {
    const int event = storedEvent(players, row, slot);
    if (event == 0)
        return std::nullopt;
    const bool knockout = TournamentSettings(entryFees).eventIsKnockout(event);
    // The kind picks one of three texts: singles, a pair event without a partner, and a pair event
    // with one. An unknown event is not Singles, so it takes one of the pair texts.
    const Kind kind = EventCategories::kindOf(entryFees, event);
    QStringList lines{QStringLiteral("Are you sure,")};
    if (kind == Kind::Singles) {
        lines << (knockout ? QStringLiteral("If knockout the event was drawn, the oponent must be")
                           : QStringLiteral("If the round robin event was drawn, the oponents "
                                            "must be"))
              << QStringLiteral("given a walkover in the event draw.");
    } else if (Partners::partnershipIn(players, entryFees, row, event).row < 0) {
        lines << (knockout ? QStringLiteral("If the knockout event was drawn, the oponent must be")
                           : QStringLiteral("If the round robin event was drawn, the oponent "
                                            "must be"))
              << QStringLiteral("given a walkover in the event draw.")
              << QStringLiteral("Also if the round robin event was drawn, it may be necessary")
              << QStringLiteral("to redraw the event to update the draw.");
    } else {
        lines << QStringLiteral("This will delete this entry for this player and reset ")
              << QStringLiteral("the doubles partner to \"To Be Entered\"")
              << (knockout ? QStringLiteral("Also if the knockout event was drawn, it will be "
                                            "necessary")
                           : QStringLiteral("Also if the round robin event was drawn, it will be "
                                            "necessary"))
              << QStringLiteral("to redraw the event to correct the partnerships.");
    }
    // Only the question is put together here; no slot, partner or fee is written.
    return Notice{QStringLiteral("Warning"), lines.join(QLatin1Char('\n')),
                  Notice::Buttons::OkCancel};
}

void withdrawFromAllEvents(Table& players, const Table& entryFees, int row) {
    // An eventCount of 0 is enough because withdrawing skips the range test, and for the same
    // reason there is no refusal to pass on. Empty slots return early. When two partners share two
    // doubles events, the first withdrawal keeps the partnership and the second dissolves it.
    for (int s = 0; s < SlotCount; ++s)
        changeSlot(players, entryFees, 0, row, s, 0);
}

void withdrawFromEventsNoLongerAllowed(Table& players, const Table& entryFees, int eventCount,
                                       int row) {
    // Read once, as withdrawing changes slots, partners and fees but neither sex nor grade.
    const QVariant sex = players.value(row, PD::PlayersSex);
    const QString grade = players.text(row, PD::PlayersGrade);
    for (int s = 0; s < SlotCount; ++s) {
        const int event = storedEvent(players, row, s);
        // Only sex and grade count here. An event numbered above eventCount that still suits the
        // player is kept.
        if (event != 0 && !isOffered(entryFees, event, sex, grade))
            changeSlot(players, entryFees, eventCount, row, s, 0);
    }
    // A partner kept must still suit the player in the events of its kind.
    for (int s = 0; s < SlotCount; ++s) {
        // Runs after all withdrawals, so only the events kept are judged. A man with a woman as
        // mixed partner whose stored sex becomes female may stay in the mixed event, which takes
        // both sexes, but the partner no longer suits and the partnership is dissolved here.
        const int event = storedEvent(players, row, s);
        const Kind kind = EventCategories::kindOf(entryFees, event);
        const Partners::Partnership p = Partners::partnershipOf(players, row, kind);
        if (p.row >= 0 && p.row != row &&
            !Partners::suits(players, row, p.row, EventCategories::categoryOf(entryFees, event)))
            Partners::dissolve(players, row, kind);
    }
}

int deletePlayer(Table& players, const Table& entryFees, int row) {
    // The order matters: withdrawing needs the player's slots and partner links, forget needs the
    // player number stored in the row, and only then may the row go.
    withdrawFromAllEvents(players, entryFees, row);
    Partners::forget(players, players.toInt(row, PD::PlayerNumber));
    players.removeRow(row);
    // Tells only where the deleted row stood; it no longer stands for this player.
    return row;
}

} // namespace EventEntries
