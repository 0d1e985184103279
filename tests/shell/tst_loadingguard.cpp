#include "shell/LoadingGuard.h"
#include "shell/SharedState.h"

#include <QTest>
#include <stdexcept>

// The guard that keeps the change handlers still while code fills a window:
// the loading flag is raised inside it and, however the fill ends, lowered
// or given back its value after it.
class TestLoadingGuard : public QObject {
    Q_OBJECT
private slots:
    void flagAfterTheFill_data();
    void flagAfterTheFill();
    void fillsNest();
};

using Afterwards = LoadingGuard::Afterwards;

void TestLoadingGuard::flagAfterTheFill_data() {
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<bool>("after");
    for (const bool throws : {false, true}) {
        const char* end = throws ? "thrown out" : "ended";
        QTest::addRow("not loading, restored, %s", end) << false << true << throws << false;
        QTest::addRow("loading, restored, %s", end) << true << true << throws << true;
        QTest::addRow("not loading, then not, %s", end) << false << false << throws << false;
        QTest::addRow("loading, then not, %s", end) << true << false << throws << false;
    }
}

void TestLoadingGuard::flagAfterTheFill() {
    QFETCH(bool, before);
    QFETCH(bool, restore);
    QFETCH(bool, throws);
    QFETCH(bool, after);
    SharedState shared;
    shared.loading = before;
    bool inside = false;
    try {
        const LoadingGuard filling(shared, restore ? Afterwards::Restore : Afterwards::NotLoading);
        inside = shared.loading;
        if (throws)
            throw std::runtime_error("a fill step failed");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(inside);
    QCOMPARE(shared.loading, after);
}

// An inner fill leaves the outer one still silenced; an inner record shown
// ends the loading state until the outer fill gives back what it found.
void TestLoadingGuard::fillsNest() {
    SharedState shared;
    shared.loading = true; // the loading state of start-up
    {
        const LoadingGuard outer(shared);
        { const LoadingGuard inner(shared); }
        QVERIFY(shared.loading);
        { const LoadingGuard shown(shared, Afterwards::NotLoading); }
        QVERIFY(!shared.loading);
    }
    QVERIFY(shared.loading);
}

QTEST_GUILESS_MAIN(TestLoadingGuard)
#include "tst_loadingguard.moc"
