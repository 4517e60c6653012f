// The texts of the figures: distances and vergences with a true minus sign, the far side of
// infinity, the ends of the search range, and the words, in any process locale.
#include <QtTest>

#include <clocale>

#include "explore/figure_text.h"

using namespace ocul;
using namespace ocul::explore;

namespace {
const std::string minus = "\xE2\x88\x92";
}

class TestFigureText : public QObject {
    Q_OBJECT
private slots:
    void distancesAndVergences_data() {
        QTest::addColumn<double>("vergence");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("dioptres");
        QTest::newRow("start eye's far point") << -0.4916 << "2.03 m" << "−0.49 D";
        QTest::newRow("one metre") << -1.0 << "1.00 m" << "−1.00 D";
        QTest::newRow("just under a metre") << -1.001 << "99.9 cm" << "−1.00 D";
        QTest::newRow("reading distance") << -3.0 << "33.3 cm" << "−3.00 D";
        QTest::newRow("the figure at the start") << -25.0 << "4.0 cm" << "−25.00 D";
        QTest::newRow("infinity") << 0.0 << "infinity" << "0.00 D";
        QTest::newRow("a hair from infinity") << -0.0004 << "infinity" << "0.00 D";
        QTest::newRow("behind the eye") << 2.0 << "50.0 cm behind the eye" << "+2.00 D";
        QTest::newRow("not a number") << double(NAN) << "–" << "–";
    }
    void distancesAndVergences() {
        QFETCH(double, vergence);
        QFETCH(QString, distance);
        QFETCH(QString, dioptres);
        QCOMPARE(QString::fromStdString(distanceText(vergence)), distance);
        QCOMPARE(QString::fromStdString(vergenceText(vergence)), dioptres);
    }

    void theEndsOfTheSearchRange() {
        BestFocus near{kNearestVergence, 1.0, -1};
        BestFocus far{kFarthestVergence, 1.0, +1};
        BestFocus inside{-3.0, 0.01, 0};
        QCOMPARE(QString::fromStdString(focusText(near)), QString::fromStdString("nearer than 2.5 cm (< " + minus + "40.00 D)"));
        QCOMPARE(QString::fromStdString(focusText(far)), QStringLiteral("beyond +20.00 D"));
        QCOMPARE(QString::fromStdString(focusText(inside)), QString::fromStdString("33.3 cm (" + minus + "3.00 D)"));
    }

    void wordsForTheRefractiveError_data() {
        QTest::addColumn<double>("far");
        QTest::addColumn<QString>("word");
        QTest::newRow("-3") << -3.0 << "short-sighted (myopic)";
        QTest::newRow("-0.26") << -0.26 << "short-sighted (myopic)";
        QTest::newRow("-0.25") << -0.25 << "normal-sighted";
        QTest::newRow("+0.25") << 0.25 << "normal-sighted";
        QTest::newRow("+0.26") << 0.26 << "far-sighted (hyperopic)";
    }
    void wordsForTheRefractiveError() {
        QFETCH(double, far);
        QFETCH(QString, word);
        QCOMPARE(QString::fromStdString(refractiveErrorWord(far)), word);
    }

    void glassesAndTheRangeOfClearVision() {
        QCOMPARE(QString::fromStdString(glassesText(-0.5)), QString::fromStdString(minus + "0.5 dpt (concave)"));
        QCOMPARE(QString::fromStdString(glassesText(2.0)), QStringLiteral("+2.0 dpt (convex)"));
        QCOMPARE(QString::fromStdString(glassesText(0.0)), QStringLiteral("none"));
        QCOMPARE(QString::fromStdString(clearVisionText(-25.0, -9.4, -0.5)),
                 QStringLiteral("nearer than the near point: blurred"));
        QCOMPARE(QString::fromStdString(clearVisionText(-0.1, -9.4, -0.5)),
                 QStringLiteral("beyond the far point: blurred"));
        QCOMPARE(QString::fromStdString(clearVisionText(-2.0, -9.4, -0.5)),
                 QStringLiteral("in the range of clear vision"));
    }

    void aDecimalCommaLocaleChangesNothing() {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) QSKIP("no German locale on this machine");
        QCOMPARE(QString::fromStdString(distanceText(-3.0)), QStringLiteral("33.3 cm"));
        QCOMPARE(QString::fromStdString(millimetreText(24.37)), QStringLiteral("24.37 mm"));
        std::setlocale(LC_ALL, "C");
    }
};

QTEST_MAIN(TestFigureText)
#include "tst_figure_text.moc"
