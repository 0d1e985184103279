/*
 * Builds the two texts that go with a list, the printed title and the window's label. An event's
 * heading comes from its number and name in the table, a players list's from the list's index and
 * the sex, and the fees list's from a single flag. The word lists are indexed by the number behind
 * SexChoice, so they must keep the order All, Men, Women.
 */
#include "tournament/reports/ListTitles.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/Fields.h"
#include "tournament/store/TournamentSettings.h"

namespace ListTitles {

QStringList playersListItems() {
    return {QStringLiteral("Players in Events Entered"), QStringLiteral("Players in Singles"),
            QStringLiteral("Players & Partners in Doubles"),
            QStringLiteral("Players & Partners in Mixed")};
}

Heading event(const Table& entryFees, int event) {
    const QString number = TournamentSettings(entryFees).eventNumber(event);
    const QString name = entryFees.text(event, EF::EventName);
    Heading h{QStringLiteral("Event Number ") + number + QStringLiteral(" - ") + name,
              number + QStringLiteral("  ") + name};
    const int category = EventCategories::categoryOf(entryFees, event);
    // The test names the two singles categories, so whatever else categoryOf() returns gets the
    // note on hyphens.
    if (category != EventCategories::MensSingles && category != EventCategories::WomensSingles)
        h.title += QStringLiteral(" (The \"------\" Means \"To Be Entered\")");
    return h;
}

Heading players(int list, SexChoice sex) {
    const QStringList items = playersListItems();
    // An index outside the items gives an empty title and the label "None", and keeps items[list]
    // within its bounds.
    if (list < 0 || list >= items.size())
        return {QString(), QStringLiteral("None")};
    const QString item = items[list];
    const int s = static_cast<int>(sex);
    static const QStringList words{QStringLiteral("Men and Women"), QStringLiteral("Men Only"),
                                   QStringLiteral("Women Only")};
    switch (list) {
    case EventsEntered:
    case Singles:
        // List 1 with Men gives the title "Players in Singles  (Men Only)" and a label with "Men
        // Only" on its second line.
        return {item + QStringLiteral("  (") + words[s] + QLatin1Char(')'),
                item + QLatin1Char('\n') + words[s]};
    case Doubles: {
        static const QStringList suffixes{
            QStringLiteral("  (Men and Women, \"--------\" means \"To Be Entered\")"),
            QStringLiteral("  (Men Only), \"--------\" means \"To Be Entered\")"),
            QStringLiteral("  (Women Only), \"--------\" means \"To Be Entered\")")};
        // The label spells out "and" where the item, and so the title, has "&".
        return {item + suffixes[s], QStringLiteral("Players and Partners in Doubles\n") + words[s]};
    }
    // After the range check only Mixed comes here; the sex has no effect on its heading.
    default:
        return {item + QStringLiteral("  (\"--------\" means \"To Be Entered\")"),
                QStringLiteral("Players and Partners\nMixed Doubles")};
    }
}

Heading fees(bool zeroBalances) {
    const QString which =
        zeroBalances ? QStringLiteral("All Balances") : QStringLiteral("Monies Still Owed");
    return {QStringLiteral("Players Fees  (") + which + QLatin1Char(')'),
            QStringLiteral("Players Fees\n") + which};
}

} // namespace ListTitles
