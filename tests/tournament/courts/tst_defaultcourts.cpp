#include "support/TournamentSupport.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/DefaultCourts.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;

// The courts of a tournament nobody has laid out: a box for each court of
// Setup's number of courts, on the first tab, so that matches can be called
// at once; a layout the director has touched is never changed.
class TestDefaultCourts : public QObject {
    Q_OBJECT
private slots:
    void newTournamentGetsABoxForEachCourt_data();
    void newTournamentGetsABoxForEachCourt();
    void aLayoutOnceMadeIsKept_data();
    void aLayoutOnceMadeIsKept();
};

namespace {

void setCourts(Session& s, const QVariant& courts) {
    s.entryFees().set(Rows::Settings, EF::NumberOfCourts, courts);
}

// What the layout holds: the courts of the boxes, tab by tab, in pane order.
QList<QList<int>> courtsLaidOut(const Session& s) {
    const LayoutStore::Layout layout = LayoutStore::read(s);
    QList<QList<int>> out(LayoutStore::Tabs);
    for (int t = 0; t < LayoutStore::Tabs; ++t) {
        const PaneTree& tree = layout.tabs[size_t(t)].tree;
        for (const QString& pane : tree.namesInOrder())
            for (const LayoutStore::Placement& p : layout.boxes)
                if (p.tab == t && p.pane == pane)
                    out[t] << CourtBoxTag::courtOf(LayoutRows::read(s.entryFees(), p.row).court);
    }
    return out;
}

} // namespace

void TestDefaultCourts::newTournamentGetsABoxForEachCourt_data() {
    QTest::addColumn<QVariant>("courts");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("panes");
    QTest::newRow("eight courts") << QVariant("8") << 8 << 8;
    QTest::newRow("one court, in the four panes of the start") << QVariant(1) << 1 << 4;
    QTest::newRow("a new file's ten") << QVariant(10) << 10 << 10;
    QTest::newRow("more than a hundred: the first hundred") << QVariant(130) << 100 << 100;
    // What the set-up window shows and writes for a number it cannot read.
    QTest::newRow("none stored: ten") << QVariant("") << 10 << 10;
    QTest::newRow("never written: ten") << QVariant() << 10 << 10;
    QTest::newRow("not a number: ten") << QVariant("many") << 10 << 10;
}

void TestDefaultCourts::newTournamentGetsABoxForEachCourt() {
    QFETCH(QVariant, courts);
    QFETCH(int, boxes);
    QFETCH(int, panes);
    TournamentFixture fx;
    Session& s = fx.session;
    setCourts(s, courts);
    QVERIFY(CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), CourtCalls::Slot::Now).empty());
    QVERIFY(action(s, [&] { QVERIFY(DefaultCourts::layOut(s)); }));
    QList<int> expected;
    for (int c = 1; c <= boxes; ++c)
        expected << c;
    const QList<QList<int>> laidOut = courtsLaidOut(s);
    QCOMPARE(laidOut[0], expected);
    for (int t = 1; t < LayoutStore::Tabs; ++t)
        QVERIFY(laidOut[t].isEmpty());
    // The first tab's file holds its panes, the others are as they were.
    const LayoutStore::Layout layout = LayoutStore::read(s);
    QCOMPARE(layout.tabs[0].tree.paneCount(), panes);
    QCOMPARE(LayoutFile::read(LayoutFile::path(s.layoutDir, 0, s.baseName)).paneCount(), panes);
    for (int t = 1; t < LayoutStore::Tabs; ++t)
        QCOMPARE(layout.tabs[size_t(t)].tree, PaneTree::initial());
    // Every court can be called to, now or next, and is found by number.
    QCOMPARE(CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), CourtCalls::Slot::Now).size(),
             size_t(boxes));
    QCOMPARE(CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), CourtCalls::Slot::Next).size(),
             size_t(boxes));
    QVERIFY(Rows::courtRow(s.entryFees(), boxes) >= 0);
    // Kept in the file.
    fx.reopen();
    QCOMPARE(courtsLaidOut(fx.session)[0], expected);
    // Done once: asked again, nothing changes.
    QVERIFY(action(fx.session, [&] { QVERIFY(!DefaultCourts::layOut(fx.session)); }));
    QCOMPARE(courtsLaidOut(fx.session)[0], expected);
}

void TestDefaultCourts::aLayoutOnceMadeIsKept_data() {
    QTest::addColumn<int>("made");
    QTest::newRow("a court box on the third tab") << 0;
    QTest::newRow("a text box alone") << 1;
    QTest::newRow("a tab divided otherwise, without a box") << 2;
    QTest::newRow("no number of courts") << 3;
}

void TestDefaultCourts::aLayoutOnceMadeIsKept() {
    QFETCH(int, made);
    TournamentFixture fx;
    Session& s = fx.session;
    setCourts(s, 8);
    switch (made) {
    case 0:
    case 1: {
        // Laid out by hand: the other tabs keep their start.
        std::array<PaneTree, 5> trees;
        for (PaneTree& t : trees)
            t = PaneTree::initial();
        const QString pane = trees[2].namesInOrder()[1];
        trees[2].setBox(pane, 1);
        const QString tag = made == 0 ? CourtBoxTag::make("NEW", "005", "Blank")
                                      : CourtBoxTag::make("NEW", "000", "Office");
        QVERIFY(action(s, [&] {
            LayoutStore::save(s, {&trees[0], &trees[1], &trees[2], &trees[3], &trees[4]}, {},
                              {{1, 2, pane, tag, 0xFFFFFF}}, {});
        }));
        break;
    }
    case 2:
        LayoutFile::write(LayoutFile::path(s.layoutDir, 4, s.baseName), PaneTree::grid(6));
        break;
    case 3:
        setCourts(s, 0);
        break;
    }
    const QList<QList<int>> before = courtsLaidOut(s);
    const LayoutStore::Layout layoutBefore = LayoutStore::read(s);
    QVERIFY(action(s, [&] { QVERIFY(!DefaultCourts::layOut(s)); }));
    QCOMPARE(courtsLaidOut(s), before);
    QVERIFY(LayoutStore::read(s) == layoutBefore);
}

QTEST_MAIN(TestDefaultCourts)
#include "tst_defaultcourts.moc"
