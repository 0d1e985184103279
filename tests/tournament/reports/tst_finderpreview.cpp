#include "support/DrawFixtures.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/players/Namesakes.h"
#include "tournament/reports/FinderPreview.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>
#include <map>

using namespace TestSupport;
using namespace DrawFixtures;

// The page of the player finder's preview: the heading, and one row per
// player as the finder holds them, with the events of the ticked categories
// each is entered in, by entry slot, and the round-robin sheet holding the
// player.
class TestFinderPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headingAndColumns();
    void rowsAndEntryColumns();
    void emptyFinderGivesTheHeadingsAndOneEmptyRow();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();

private:
    Session& session() { return fx_->session; }
    // The finder's rows as the draws window lists them at the clock's time.
    std::vector<QStringList> finderRows(const EventFilters::Categories& categories);

    std::unique_ptr<TournamentFixture> fx_;
};

namespace {

// The left edges of the table's nine columns.
const qreal ColumnLefts[] = {0.75, 3.75, 6.75, 9.75, 11.25, 12.75, 14.25, 15.75, 17.25, 18.75};

// The table's cells by row (from the top) and column (0 to 8), read from
// the page under the heading.
std::vector<QStringList> tableOf(const PageDocument& doc) {
    const qreal tableTop = doc.find(QStringLiteral("Surname"))->cm.top() - 0.2;
    std::map<long, QStringList> rows;
    // The table stands above the bottom margin, which holds the page's number.
    const qreal bottom = doc.paperCm.height() - 1.0;
    for (const PageText& t : doc.page(0).texts) {
        if (t.cm.top() < tableTop || t.cm.top() >= bottom || t.text.isEmpty())
            continue;
        const qreal x = t.cm.center().x();
        int column = -1;
        for (int c = 0; c < 9; ++c)
            if (x > ColumnLefts[c] && x < ColumnLefts[c + 1])
                column = c;
        QStringList& row = rows[qRound(t.cm.top() * 100)];
        if (row.isEmpty())
            for (int c = 0; c < 9; ++c)
                row << QString();
        if (column >= 0)
            row[column] = t.text;
    }
    std::vector<QStringList> out;
    for (const auto& [top, row] : rows)
        out.push_back(row);
    return out;
}

} // namespace

// Events: 1 men's singles knock-out, 2 men's doubles round robin (sheet 3:
// Brown with Adams as partner), 3 mixed round robin (sheet 1: Dean with
// Clark as partner), 4 women's singles round robin (sheet 2: Clark), 5 men's
// singles round robin without a draw. Adams is entered in slots 1, 2 and 5;
// Brown played at 11:30 PM; the clock reads 00:30 the day after. The
// settings row holds the men's singles category, as an empty slot must not
// be read as an event.
void TestFinderPreview::init() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(*fx_, {{1, "Mens KO", 0, 1},
                        {2, "Mens Doubles RR", 2, 0},
                        {3, "Mixed RR", 4, 0},
                        {4, "Womens RR", 1, 0},
                        {5, "Mens RR", 0, 0}});
    auto in = [](PlayerSpec p) {
        p.more.push_back({PD::CheckedIn, 1});
        return p;
    };
    PlayerSpec brown = in(entrant(11, "Brown", "Bob", "B", 0, "Open", {2}, 10));
    brown.more.push_back({PD::MatchTime1, QStringLiteral("11:30:00 PM")});
    brown.more.push_back({PD::MatchPlayed1, QStringLiteral("2,11,10,13,14")});
    addPlayers(session(), {in(entrant(10, "Adams", "Al", "A", 0, "Open", {1, 2, 0, 0, 5}, 11)),
                           brown, in(entrant(12, "Dean", "Dan", "D", 0, "Open", {3}, 0, 20)),
                           in(entrant(20, "Clark", "Cat", "C", 1, "Open", {3, 4}, 0, 12))});
    QVERIFY(action(session(), [&] {
        Table& ef = session().entryFees();
        ef.set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside Tennis Club"));
        ef.set(Rows::Settings, EF::EventType, 0);
        Table& ev = session().events();
        makeRrSheet(ev, 2, 3, 3, 1);
        putRrEntry(ev, 2, 3, 1, {"Bob  Brown", 11, 4, "Al  Adams", 10});
        putRrEntry(ev, 2, 3, 2, {"Cy  Other", 13, 4, "Di  Other", 14});
        makeRrSheet(ev, 3, 1, 3, 2);
        putRrEntry(ev, 3, 1, 2, {"Dan  Dean", 12, 4, "Cat  Clark", 20});
        makeRrSheet(ev, 4, 2, 3, 0);
        putRrEntry(ev, 4, 2, 3, {"Cat  Clark", 20});
    }));
    fx_->clock.set(QDateTime(QDate(2026, 12, 15), QTime(0, 30)));
}

void TestFinderPreview::cleanup() {
    fx_.reset();
}

std::vector<QStringList> TestFinderPreview::finderRows(const EventFilters::Categories& categories) {
    std::vector<QStringList> out;
    for (const PlayerFinderRules::Row& r : PlayerFinderRules::listedPlayers(
             session().players(), session().entryFees(), categories, fx_->clock.time()))
        out.push_back({r.surname, Namesakes::withMark(r.given, r.mark),
                       PlayerFinderRules::timeText(r), QString::number(r.number)});
    return out;
}

void TestFinderPreview::headingAndColumns() {
    FinderPreview::Listing listing;
    listing.clubName = QStringLiteral("Riverside Tennis Club");
    const PageDocument doc = FinderPreview::compose(listing, session().players(),
                                                    session().entryFees(), session().events());
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(!doc.landscape());
    QStringList read;
    for (const PageText* t : doc.textsInReadingOrder(0))
        if (!t->text.isEmpty())
            read << t->text;
    QCOMPARE(read,
             (QStringList{"Riverside Tennis Club", FinderPreview::Heading,
                          FinderPreview::Explanation, "Surname", "Given Name", "Time Hrs Min",
                          "Ev-Sh", "Ev-Sh", "Ev-Sh", "Ev-Sh", "Ev-Sh", "Ev-Sh", "Page 1 of 1"}));
    QCOMPARE(FinderPreview::Explanation,
             QStringLiteral("\"N\" means not on a Round Robin sheet, may be in a Knockout sheet"));
    const PageText* club = doc.find(QStringLiteral("Riverside Tennis Club"));
    QCOMPARE(club->font.points, 10.0);
    QVERIFY(club->font.bold && club->font.underline);
    const PageText* heading = doc.find(FinderPreview::Heading);
    QCOMPARE(heading->font.points, 8.0);
    QVERIFY(heading->font.bold && !heading->font.underline);
    // Three columns of 3 cm, then six of 1.5 cm, from the left margin.
    QCOMPARE(doc.find(QStringLiteral("Surname"))->cm.left(), 0.75 + 0.1);
    QCOMPARE(doc.find(QStringLiteral("Given Name"))->cm.left(), 3.75 + 0.1);
    QCOMPARE(doc.find(QStringLiteral("Time Hrs Min"))->cm.left(), 6.75 + 0.1);
    QCOMPARE(doc.find(QStringLiteral("Surname"))->font.points, 10.0);
}

void TestFinderPreview::rowsAndEntryColumns() {
    // Men's singles, men's doubles and mixed doubles ticked; women's singles
    // not.
    const EventFilters::Categories ticked{true, false, true, false, true};
    FinderPreview::Listing listing;
    listing.categories = ticked;
    listing.rows = finderRows(ticked);
    // A row of a player deleted since the finder was filled.
    listing.rows.push_back({"Gone", "Guy", "Not Played", "999"});
    const PageDocument doc = FinderPreview::compose(listing, session().players(),
                                                    session().entryFees(), session().events());
    const std::vector<QStringList> table = tableOf(doc);
    // The headings, then the rows in the finder's order (the players who have
    // not played first); the empty second row shows no text.
    QCOMPARE(table.size(), size_t(6));
    QCOMPARE(table[0][0], QStringLiteral("Surname"));
    QCOMPARE(table[1],
             (QStringList{"Adams", "Al", "Not Played", "1 -- N", "2 -- 3", "", "", "5 -- N", ""}));
    QCOMPARE(table[2], (QStringList{"Clark", "Cat", "Not Played", "3 -- 1", "", "", "", "", ""}));
    QCOMPARE(table[3], (QStringList{"Dean", "Dan", "Not Played", "3 -- 1", "", "", "", "", ""}));
    // Across midnight: 11:30 PM seen at 00:30 is one hour.
    QCOMPARE(table[4], (QStringList{"Brown", "Bob", "01--00", "2 -- 3", "", "", "", "", ""}));
    QCOMPARE(table[5], (QStringList{"Gone", "Guy", "Not Played", "", "", "", "", "", ""}));
    // The empty row 2 stands between the headings and the first player.
    const qreal headings = doc.find(QStringLiteral("Surname"))->cm.top();
    const qreal adams = doc.find(QStringLiteral("Adams"))->cm.top();
    QVERIFY(adams - headings > 1.5 * (doc.find(QStringLiteral("Clark"))->cm.top() - adams));

    // With women's singles ticked too, Clark's sheet of that event shows.
    EventFilters::Categories all{true, true, true, true, true};
    const std::array<QString, 6> clark =
        FinderPreview::entryCells(session().players(), rowOfPlayer(session(), 20),
                                  session().entryFees(), session().events(), all);
    QCOMPARE(clark, (std::array<QString, 6>{"3 -- 1", "4 -- 2", "", "", "", ""}));
}

void TestFinderPreview::emptyFinderGivesTheHeadingsAndOneEmptyRow() {
    const PageDocument doc =
        FinderPreview::compose({}, session().players(), session().entryFees(), session().events());
    QCOMPARE(doc.pageCount(), 1);
    const std::vector<QStringList> table = tableOf(doc);
    QCOMPARE(table.size(), size_t(1));
    // Two rows of nine boxed cells.
    QCOMPARE(doc.page(0).boxes.size(), size_t(18));
}

void TestFinderPreview::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band:
// the heading's lines and the table's column headings stand clear of it.
void TestFinderPreview::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    FinderPreview::Listing listing;
    listing.clubName = QStringLiteral("Riverside Tennis Club");
    listing.logoPath = LogoFixtures::writeLogo(fx_->folder(), pixels);
    QVERIFY(!listing.logoPath.isEmpty());
    listing.categories = {true, true, true, true, true};
    listing.rows = finderRows(listing.categories);
    const PageDocument doc = FinderPreview::compose(listing, session().players(),
                                                    session().entryFees(), session().events());
    QCOMPARE(doc.page(0).pictures.size(), size_t(2));
    const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(doc.find(QStringLiteral("Surname")));
}

QTEST_GUILESS_MAIN(TestFinderPreview)
#include "tst_finderpreview.moc"
