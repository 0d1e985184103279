/*
 * Checks the events list and the mailing labels against small tournaments built in a fixture. Each
 * printout is tested in two layers: first the plain texts taken from the player or event table,
 * then the page document made from them, with positions in centimetres. Helpers write events,
 * players with addresses and a logo file into the fixture, and this has to happen before a print,
 * which reads the tables as they stand.
 */
#include "platform/ReportPage.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/reports/EventsListPrint.h"
#include "tournament/reports/MailingLabels.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QImage>
#include <QTest>

using namespace TestSupport;

// The two printouts of the set-up window: the events list and the mailing
// labels, as page documents.
class TestSetupPrints : public QObject {
    Q_OBJECT
private slots:
    void eventRows();
    void eventsListDocument_data();
    void eventsListDocument();
    void eventsListLogoOnce();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();

    void labelTexts();
    void labelPages_data();
    void labelPages();
    void labelLogo_data();
    void labelLogo();
};

namespace {

// Overwrites the fee and category of an event already defined, with values of any kind, including
// empty ones. The change is made inside an action on the session. QVERIFY returns from this helper
// alone, so after a failure the calling test still runs on.
void setEvent(Session& s, int event, const QVariant& fee, const QVariant& type) {
    QVERIFY(action(s, [&] {
        s.entryFees().set(event, EF::EventFee, fee);
        s.entryFees().set(event, EF::EventType, type);
    }));
}

// A player with a full address and the initial K; only the parts the label tests vary are
// parameters. Mailing 1 puts the player on the mailing list and 0 keeps him off it.
PlayerSpec addressed(const QString& surname, const QString& given, const QString& address2,
                     const QString& town, int mailing = 1) {
    PlayerSpec p{surname, given, QStringLiteral("K")};
    // Values pushed on to this list later for the same field win over the ones set here, which the
    // label tests use to replace the state and country.
    p.more = {{PD::PlayersAddress1, QStringLiteral("1 High St")},
              {PD::PlayersAddress2, address2},
              {PD::PlayersTown, town},
              {PD::PlayersPostCode, QStringLiteral("7000")},
              {PD::PlayersState, QStringLiteral("Tas")},
              {PD::PlayersCountry, QStringLiteral("Australia")},
              {PD::MailingList, mailing}};
    return p;
}

QString logoIn(const QString& folder) {
    QImage logo(80, 40, QImage::Format_RGB32);
    logo.fill(Qt::green);
    logo.save(QDir(folder).filePath(QStringLiteral("logo.bmp")));
    return ReportPage::logoPath(folder, QStringLiteral("logo.bmp"));
}

// Counts shaded cells, not rows: a shaded row of the events list adds six.
int shadedBoxes(const Page& page) {
    return static_cast<int>(
        std::count_if(page.boxes.begin(), page.boxes.end(),
                      [](const PageBox& b) { return b.fill == ReportPage::Shading; }));
}

} // namespace

void TestSetupPrints::eventRows() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Boys 12", 0, 1, "15"},
                      {2, "Open Mixed", 4, 0, "0", "01/01/2010", "A Grade"},
                      {3, QString(), 1, 1, QString(), QString(), QString()},
                      {4, "Veterans", 2, 1, "12.5"}});
    // Event 3 was defined as women's singles and event 4 as men's doubles. These calls replace the
    // categories with 5 and an empty text, to test how unusual stored values are read.
    setEvent(fx.session, 3, QString(), 5);
    setEvent(fx.session, 4, QStringLiteral("12.5"), QString());
    const std::vector<QStringList> rows = EventsListPrint::rows(fx.session.entryFees(), 4);
    using L = QStringList;
    QCOMPARE(rows.size(), size_t(4));
    QCOMPARE(rows[0], (L{"1", "Boys 12", "Mens Singles", "Open", "$ 15.00", ""}));
    // A fee of 0 is still a fee and prints as "$ 0.00", while the empty fee of event 3 prints as
    // nothing.
    QCOMPARE(rows[1], (L{"2", "Open Mixed", "Mixed Doubles", "A Grade", "$ 0.00", "01/01/2010"}));
    // A category of 5 reads as mixed doubles, an empty one as men's singles.
    QCOMPARE(rows[2], (L{"3", "", "Mixed Doubles", "", "", ""}));
    QCOMPARE(rows[3], (L{"4", "Veterans", "Mens Singles", "Open", "$ 12.50", ""}));
}

void TestSetupPrints::eventsListDocument_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("shading");
    QTest::addColumn<int>("shadedRows");
    QTest::newRow("one event, shaded") << 1 << true << 2;   // rows 1 and 3
    // 40 events make 42 rows with the heading and the empty row; the odd ones from 1 to 41 are
    // shaded, which is 21.
    QTest::newRow("40 events, shaded") << 40 << true << 21; // rows 1, 3 ... 41
    QTest::newRow("40 events, plain") << 40 << false << 0;
}

void TestSetupPrints::eventsListDocument() {
    QFETCH(int, events);
    QFETCH(bool, shading);
    QFETCH(int, shadedRows);
    TournamentFixture fx;
    std::vector<EventSpec> specs;
    // All 40 events are defined in every case, and only the count passed to the print limits the
    // list. The categories run through 0 to 4 in turn, so event 1 is men's singles and event 2
    // women's singles.
    for (int e = 1; e <= 40; ++e)
        specs.push_back({e, QStringLiteral("Event %1").arg(e), (e - 1) % 5, 1, "15"});
    defineEvents(fx, specs);
    EventsListPrint::Options o;
    o.clubName = QStringLiteral("Hobart Tennis Club");
    o.tournamentName = QStringLiteral("Spring Open");
    o.choice.shading = shading;
    // The font size is the number of a choice, not a size in points: choice 2 gives the 8 points
    // checked below.
    o.choice.fontSize = 2;
    const PageDocument doc = EventsListPrint::print(fx.session.entryFees(), events, o);
    int shaded = 0;
    // Added up over all pages, as the rows need not fit on the first one.
    for (int p = 0; p < doc.pageCount(); ++p)
        shaded += shadedBoxes(doc.page(p));
    QCOMPARE(shaded, shadedRows * 6);
    const std::vector<const PageText*> texts = doc.textsInReadingOrder(0);
    QCOMPARE(texts[0]->text, o.clubName);
    QVERIFY(texts[0]->font.bold && texts[0]->font.underline);
    QCOMPARE(texts[1]->text, o.tournamentName);
    QVERIFY(!texts[1]->font.bold);
    QCOMPARE(texts[2]->text, QStringLiteral("No."));
    QCOMPARE(texts[2]->font.points, 8.0);
    const PageText* last = doc.find(QStringLiteral("Event %1").arg(events));
    QVERIFY(last);
    // For one event this proves the limit, as event 2 exists in the table but was not asked for.
    QVERIFY(!doc.find(QStringLiteral("Event %1").arg(events + 1)));
    // Row 2 stays empty: the first event's row is two rows under the heads.
    const PageText* first = doc.find(QStringLiteral("Event 1"));
    // Neighbouring rows would be about one row height apart. A distance of more than 1.5 shows
    // that a row lies between them.
    QVERIFY(first->cm.top() - texts[2]->cm.top() > 1.5 * texts[2]->cm.height());
    QVERIFY(doc.find(QStringLiteral("Mens Singles")));
    QCOMPARE(doc.find(QStringLiteral("Womens Singles")) != nullptr, events > 1);
    QVERIFY(doc.find(QStringLiteral("$ 15.00")));
}

void TestSetupPrints::eventsListLogoOnce() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Boys 12"}});
    EventsListPrint::Options o;
    o.logoPath = logoIn(fx.folder());
    PageDocument doc = EventsListPrint::print(fx.session.entryFees(), 1, o);
    // The events list carries a single logo at the left margin, where the framed lists carry two.
    QCOMPARE(doc.page(0).pictures.size(), size_t(1));
    QCOMPARE(doc.page(0).pictures[0].cm.left(), 0.75);
    QVERIFY(doc.page(0).pictures[0].cm.top() < 1.0);
    o.logoPath = ReportPage::logoPath(fx.folder(), QStringLiteral("missing.bmp"));
    doc = EventsListPrint::print(fx.session.entryFees(), 1, o);
    QVERIFY(doc.page(0).pictures.empty());
}

void TestSetupPrints::labelTexts() {
    TournamentFixture fx;
    // No state or country chosen: the lists' "--------", or nothing at all.
    PlayerSpec noState = addressed("Dunn", "Di", "", "");
    // Added after the "Tas" and "Australia" that the helper set, so these values are the ones that
    // count.
    noState.more.push_back({PD::PlayersState, QStringLiteral("--------")});
    noState.more.push_back({PD::PlayersCountry, QStringLiteral("--------")});
    PlayerSpec nothing = addressed("Eade", "Em", "", "");
    nothing.more.push_back({PD::PlayersState, QStringLiteral("")});
    nothing.more.push_back({PD::PlayersCountry, QVariant()});
    // Two of these players get no label: Cole, who is off the mailing list, and the last one, who
    // has no surname. Best has no given name, so the initial stands in for it.
    addPlayers(fx.session,
               {addressed("Able", "Al", "", "Sandy Bay"), addressed("Best", "", "Flat 2", "Hobart"),
                addressed("Cole", "Cy", "", "", 0), noState, nothing,
                addressed("", "Nobody", "", "Nowhere")});
    using L = std::vector<QString>;
    // Parts that are empty leave no blank line: Dunn has no town, and without a state the postcode
    // stands alone, without the two spaces that otherwise part them. The second address joins the
    // first on one line after a comma.
    QCOMPARE(MailingLabels::labels(fx.session.players(), false),
             (L{"Al Able\n1 High St\nSandy Bay\nTas  7000",
                "K Best\n1 High St, Flat 2\nHobart\nTas  7000", "Di Dunn\n1 High St\n7000",
                "Em Eade\n1 High St\n7000"}));
    // The flag adds the country as a last line, but not for the players whose country is dashes or
    // empty.
    QCOMPARE(MailingLabels::labels(fx.session.players(), true),
             (L{"Al Able\n1 High St\nSandy Bay\nTas  7000\nAustralia",
                "K Best\n1 High St, Flat 2\nHobart\nTas  7000\nAustralia",
                "Di Dunn\n1 High St\n7000", "Em Eade\n1 High St\n7000"}));
}

void TestSetupPrints::labelPages_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("pages");
    // A sheet holds 3 labels across and 10 down, so 30 fill a page and the 31st starts another.
    // Without any labels the document still has one page.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("a page full") << 30 << 1;
    QTest::newRow("one more") << 31 << 2;
}

void TestSetupPrints::labelPages() {
    QFETCH(int, players);
    QFETCH(int, pages);
    TournamentFixture fx;
    std::vector<PlayerSpec> specs;
    for (int i = 0; i < players; ++i)
        specs.push_back(addressed(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("Al"), "", ""));
    // Off the list: no label and no gap.
    specs.push_back(addressed("Zed", "Zo", "", "", 0));
    addPlayers(fx.session, specs);
    MailingLabels::Options o;
    o.points = 9;
    const PageDocument doc = MailingLabels::print(fx.session.players(), o);
    QCOMPARE(doc.pageCount(), pages);
    // Each label is a single text of several lines, so the number of texts is the number of
    // labels.
    int labels = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        labels += static_cast<int>(doc.page(p).texts.size());
    QCOMPARE(labels, players);
    // The checks below take the first text of the page, which does not exist when there are no
    // labels.
    if (players == 0)
        return;
    // Filled across, then down; the first row 21.5 mm down the paper.
    const PageText& first = doc.page(0).texts[0];
    QCOMPARE(first.cm, QRectF(1.0, 2.15, 5.9, 2.54));
    QCOMPARE(first.font.points, 9.0);
    QVERIFY(first.text.startsWith(QStringLiteral("Al Name00\n")));
    // Columns are 6.9 cm apart: the text begins 1.0 cm into its label and is 5.9 cm wide, so the
    // second starts at 7.9.
    QCOMPARE(doc.page(0).texts[1].cm.left(), 7.9);
    // The fourth text, index 3, begins the second row, one label height of 2.54 cm further down.
    QCOMPARE(doc.page(0).texts[3].cm.top(), 2.15 + 2.54);
    const PageText& lastOnFirst = doc.page(0).texts[std::min(players, 30) - 1];
    // The whole-number division gives the row: index 29 / 3 is row 9, so its top is 2.15 + 22.86 =
    // 25.01 cm.
    QCOMPARE(lastOnFirst.cm.top(), 2.15 + 2.54 * ((std::min(players, 30) - 1) / 3));
    if (pages == 2) {
        QCOMPARE(doc.page(1).texts.size(), size_t(1));
        QCOMPARE(doc.page(1).texts[0].cm, QRectF(1.0, 2.15, 5.9, 2.54));
        QVERIFY(doc.page(1).texts[0].text.startsWith(QStringLiteral("Al Name30\n")));
    }
}

void TestSetupPrints::labelLogo_data() {
    QTest::addColumn<QString>("logo"); // "" none, "missing", "logo.bmp"
    QTest::addColumn<bool>("drawn");
    QTest::newRow("logo") << "logo.bmp" << true;
    QTest::newRow("missing file") << "missing.bmp" << false;
    QTest::newRow("no logo") << "" << false;
}

void TestSetupPrints::labelLogo() {
    QFETCH(QString, logo);
    QFETCH(bool, drawn);
    TournamentFixture fx;
    // The file is written in every case, so the path alone decides whether a logo is drawn.
    logoIn(fx.folder());
    addPlayers(fx.session, {addressed("Able", "Al", "", ""), addressed("Best", "Bo", "", "")});
    MailingLabels::Options o;
    o.logoPath = ReportPage::logoPath(fx.folder(), logo);
    const PageDocument doc = MailingLabels::print(fx.session.players(), o);
    const Page& page = doc.page(0);
    QCOMPARE(page.pictures.size(), size_t(drawn ? 2 : 0));
    // A logo pushes the text of its label 1 cm to the right to make room: the second label's text
    // starts at 8.9 cm with a logo and at 7.9 cm without one.
    const qreal offset = drawn ? 2.0 : 1.0;
    QCOMPARE(page.texts[1].cm.left(), 6.9 + offset);
    if (drawn) {
        // Inside its label, left of the text.
        const QRectF label = MailingLabels::place(1);
        QVERIFY(label.contains(page.pictures[1].cm));
        QVERIFY(page.pictures[1].cm.right() <= page.texts[1].cm.left());
    }
}

void TestSetupPrints::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band
// of the events list: the club, the tournament's name and the column
// headings stand clear of it.
void TestSetupPrints::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Boys 12"}, {2, "Girls 12", 1}});
    EventsListPrint::Options o;
    o.clubName = QStringLiteral("Riverside Tennis Club");
    o.tournamentName = QStringLiteral("Summer Open");
    o.logoPath = LogoFixtures::writeLogo(fx.folder(), pixels);
    QVERIFY(!o.logoPath.isEmpty());
    const PageDocument doc = EventsListPrint::print(fx.session.entryFees(), 2, o);
    QCOMPARE(doc.page(0).pictures.size(), size_t(1));
    // The pixel size goes along with the document, so the fault check knows the picture it is
    // judging.
    const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(doc.find(QStringLiteral("Summer Open")));
}

QTEST_GUILESS_MAIN(TestSetupPrints)
#include "tst_setupprints.moc"
