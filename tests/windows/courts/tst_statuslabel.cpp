/*
 * A plain QLabel serves as the measure: it and a StatusLabel are given the same text, font and
 * settings, and their size hints or laid-out places must be equal. No expected pixel size is
 * written down, because it would depend on the fonts of the machine. The data-driven test covers
 * kinds of text, the next changes labels that have already been measured, and the last puts both
 * kinds in real layouts.
 */
#include "windows/courts/StatusLabel.h"

#include <QTest>
#include <QVBoxLayout>

// The lines of a court box's status are sized exactly as plain labels are.
class TestStatusLabel : public QObject {
    Q_OBJECT
private slots:
    void hintsAreAPlainLabels_data();
    void hintsAreAPlainLabels();
    void hintsFollowTextAndLettering();
    void laidOutAsAPlainLabel();
};

namespace {
// Sized in pixels, not points, so that the screen's resolution does not alter the lettering.
QFont lettering(int px, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Both labels made alike, as a court box makes its lines.
void dress(QLabel& l, const QString& text, const QFont& font) {
    // The calls go through QLabel&, and setFont and setText are not virtual, so a StatusLabel has
    // to give the right hints without being told of the change by an override of them.
    l.setAlignment(Qt::AlignCenter);
    l.setAutoFillBackground(true);
    l.setFont(font);
    l.setText(text);
}
} // namespace

void TestStatusLabel::hintsAreAPlainLabels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("px");
    QTest::addColumn<bool>("bold");
    // The values follow the order of the columns above: text, px, bold.
    QTest::newRow("court") << "Court    7" << 18 << true;
    QTest::newRow("on court") << "Event 19 ON 98 Min" << 12 << true;
    QTest::newRow("two players") << "Player 0\nPlayer 1" << 12 << false;
    QTest::newRow("four players") << "Ann Able\nBo Best / Cy Cole\nDi Dee\nEd Eve" << 30 << false;
    QTest::newRow("small") << "No Event (NEXT)" << 9 << true;
    QTest::newRow("empty") << "" << 12 << false;
    QTest::newRow("spaces") << "  Lee  " << 12 << false;
    QTest::newRow("tab") << "A\tB" << 12 << false;
    QTest::newRow("ampersand") << "Smith && Jones & Co" << 12 << false;
    // QLabel's default format detects the tags and measures this as rich text, by another path
    // than plain text.
    QTest::newRow("rich") << "<b>Bold</b> name" << 12 << false;
    QTest::newRow("right to left")
        << QStringLiteral(u"\u05d3\u05d5\u05d3 \u05dc\u05d5\u05d9") << 14 << false;
    QTest::newRow("mixed") << QStringLiteral(u"Ann \u05d3\u05d5\u05d3\nBo") << 14 << true;
    // One word of 300 letters, with no place to break, gives a very wide hint.
    QTest::newRow("long") << QString(300, QLatin1Char('W')) << 30 << true;
}

void TestStatusLabel::hintsAreAPlainLabels() {
    QFETCH(QString, text);
    QFETCH(int, px);
    QFETCH(bool, bold);
    QLabel plain;
    StatusLabel label;
    dress(plain, text, lettering(px, bold));
    dress(label, text, lettering(px, bold));
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint());
}

void TestStatusLabel::hintsFollowTextAndLettering() {
    QLabel plain;
    StatusLabel label;
    dress(plain, QStringLiteral("Court    1"), lettering(9, true));
    dress(label, QStringLiteral("Court    1"), lettering(9, true));
    // Asking for the hint before the changes matters: a size kept from here would show up as stale
    // in the comparisons below.
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    // Lettering grown with the box, then a longer text: measured again.
    for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&label)})
        l->setFont(lettering(24, true));
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    // Equality alone would also hold if neither label had grown, so the 24 px hint must exceed the
    // height of a 9 px line.
    QVERIFY(label.sizeHint().height() > QFontMetrics(lettering(9, true)).height());
    for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&label)})
        l->setText(QStringLiteral("Event 12 ON 104 Min\nand a second line"));
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint());
    // Given a margin or word wrapping, it is measured as a plain label is.
    for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&label)})
        l->setMargin(5);
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&label)}) {
        // The margin goes back to 0 so that wrapping is compared on its own.
        l->setMargin(0);
        l->setWordWrap(true);
    }
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint());
    // Cleared: as a plain label without text.
    plain.clear();
    // Only the text goes; the 24 px font and the word wrapping stay set.
    label.clear();
    QCOMPARE(label.sizeHint(), plain.sizeHint());
}

void TestStatusLabel::laidOutAsAPlainLabel() {
    // Two boxes alike, one of plain labels: every line has the same place.
    QWidget plainBox;
    QWidget box;
    const QStringList texts = {QStringLiteral("Court   12"), QStringLiteral("Event 3 ON 5 Min"),
                               QStringLiteral("Ann Able\nBo Best"),
                               QStringLiteral("Event No 3 (NEXT)"), QStringLiteral("Cy Cole")};
    // These only point at the labels, which their boxes own as parents. Both are filled in the
    // order of texts, so the same index means the same line.
    std::vector<QLabel*> plainLines;
    std::vector<QLabel*> lines;
    for (QWidget* w : {&plainBox, &box}) {
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(3);
        for (int i = 0; i < texts.size(); ++i) {
            QLabel* l = w == &box ? new StatusLabel(w) : new QLabel(w);
            dress(*l, texts[i], lettering(i == 0 ? 18 : 12, i != 2 && i != 4));
            // The two lines of names, 2 and 4, take the spare height. Of the 150 px, margins (8)
            // and four gaps (12) leave 130 for the five lines.
            layout->addWidget(l, i == 2 || i == 4 ? 1 : 0);
            (w == &box ? lines : plainLines).push_back(l);
        }
        w->resize(260, 150);
        w->show();
    }
    // Geometry is read only once the windows are up and their layouts have been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(QTest::qWaitForWindowExposed(&plainBox));
    for (size_t i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i]->geometry(), plainLines[i]->geometry());
    // Squeezed below their hints, they give way alike.
    plainBox.resize(120, 60);
    box.resize(120, 60);
    // Lets pending resize and layout events arrive before the places are read.
    QCoreApplication::processEvents();
    for (size_t i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i]->geometry(), plainLines[i]->geometry());
}

QTEST_MAIN(TestStatusLabel)
#include "tst_statuslabel.moc"
