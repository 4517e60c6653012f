// The texts of the figures: distances and vergences with a true minus sign, the far side of
// infinity, the ends of the search range, and the words, in any process locale.
#include <QtTest>

#include <QStringDecoder>

#include <array>
#include <clocale>
#include <string>
#include <vector>

#include "explore/figure_text.h"

using namespace ocul;
using namespace ocul::explore;

namespace {
const std::string minus = "\xE2\x88\x92";

Eye withIndices(std::array<double, 4> indices) {
    Eye eye = startEye();
    eye.index = indices;
    return eye;
}

Eye withStretch(double t) {
    Eye eye = startEye();
    eye.retinaStretch = t;
    return eye;
}

/// Whether text is whole UTF-8: no sequence cut, none overlong, no stray continuation byte.
bool validUtf8(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError() && !decoded.contains(QChar::ReplacementCharacter);
}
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

    void spansAndPowersKeepTheirWholeMinusSign_data() {
        QTest::addColumn<double>("dioptres");
        QTest::addColumn<QString>("text");
        QTest::newRow("an amplitude") << 5.95 << "5.95 D";
        QTest::newRow("a negative amplitude") << -5.95 << "−5.95 D";
        QTest::newRow("a negative power") << -12.3456 << "−12.35 D";
        QTest::newRow("zero") << 0.0 << "0.00 D";
        QTest::newRow("minus zero") << -0.0 << "0.00 D";
        QTest::newRow("rounds to zero") << -0.004 << "0.00 D";
        QTest::newRow("the eye's power") << 60.4817 << "60.48 D";
        QTest::newRow("not a number") << double(NAN) << "–";
    }
    void spansAndPowersKeepTheirWholeMinusSign() {
        QFETCH(double, dioptres);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(dioptreText(dioptres)), text);
    }

    void aFarPointNearerInfinityThanFiveThousandthsOfADioptreIsInfinity() {
        QCOMPARE(QString::fromStdString(distanceText(-0.0016)), QStringLiteral("infinity"));
        QCOMPARE(QString::fromStdString(distanceText(0.0049)), QStringLiteral("infinity"));
        QCOMPARE(QString::fromStdString(distanceText(-0.0051)), QStringLiteral("196.08 m"));
        QCOMPARE(QString::fromStdString(distanceText(0.0051)), QStringLiteral("196.08 m behind the eye"));
    }

    void theEncircledLightIsADiameter() {
        QCOMPARE(QString::fromStdString(encircledText(14.34)), QStringLiteral("80 % of its light within a circle of 14.3′"));
        QCOMPARE(QString::fromStdString(arcminText(0.454)), QStringLiteral("0.45′"));
        QCOMPARE(QString::fromStdString(arcminText(INFINITY)), QStringLiteral("–"));
    }

    void linesOnAFocusOutsideTheRangeReadADash() {
        // Under water the cornea loses most of its power: the far point lies beyond +20 D.
        const Eye eye = withIndices({1.333, 1.336, 1.38, 1.336});
        const RefractionFigures five = refractionFigures(eye, Spectacles{});
        const PupilRefractionFigures seen = pupilRefractionFigures(eye, Spectacles{}, 3.0);
        for (const RefractionTexts& t : {refractionTexts(five, Spectacles{}), refractionTexts(seen, Spectacles{})}) {
            QCOMPARE(QString::fromStdString(t.farPoint), QStringLiteral("beyond +20.00 D"));
            for (const std::string* line : {&t.amplitude, &t.ownError, &t.prescription, &t.bestGlasses})
                QCOMPARE(QString::fromStdString(*line), QStringLiteral("—"));
            QVERIFY(t.errorLeft.empty());
        }
    }

    void withGlassesOnTheEyesOwnErrorAndWhatTheyLeaveAreTwoLines() {
        const Eye eye = withStretch(1.12);  // short-sighted by a few dioptres
        const RefractionFigures naked = refractionFigures(eye, Spectacles{});
        QVERIFY(naked.farVergence < -1);
        const RefractionTexts alone = refractionTexts(naked, Spectacles{});
        QVERIFY(alone.errorLeft.empty());
        QCOMPARE(QString::fromStdString(alone.ownError),
                 QString::fromStdString(vergenceText(naked.farVergence) + ": short-sighted (myopic)"));
        const struct {
            double power;
            const char* word;
        } rows[] = {{-1.0, "under-corrected"}, {-9.0, "over-corrected"}, {naked.bestMenuPower, "corrected"}};
        for (const auto& row : rows) {
            const Spectacles glasses = menuGlasses(Spectacles{}, row.power);
            const RefractionFigures worn = refractionFigures(eye, glasses);
            const RefractionTexts t = refractionTexts(worn, glasses);
            QCOMPARE(t.ownError, alone.ownError);
            QCOMPARE(QString::fromStdString(t.errorLeft),
                     QString::fromStdString(vergenceText(worn.farVergence) + " left by the glasses: " + row.word));
            QCOMPARE(t.prescription, alone.prescription);
        }
    }

    void everyFigureTextIsValidUtf8OverOddIndices_data() {
        QTest::addColumn<double>("outside");
        QTest::addColumn<double>("aqueous");
        QTest::addColumn<double>("lens");
        QTest::addColumn<double>("vitreous");
        QTest::addColumn<double>("glasses");
        QTest::newRow("the start eye") << 1.0 << 1.336 << 1.38 << 1.336 << 0.0;
        QTest::newRow("under water") << 1.333 << 1.336 << 1.38 << 1.336 << 0.0;
        QTest::newRow("under water, +9 glasses") << 1.333 << 1.336 << 1.38 << 1.336 << 9.0;
        QTest::newRow("a dense lens") << 1.0 << 1.336 << 1.6 << 1.336 << -2.0;
        QTest::newRow("a thin vitreous") << 1.0 << 1.336 << 1.38 << 1.1 << 0.0;
        QTest::newRow("a denser outside: negative power") << 1.7 << 1.336 << 1.38 << 1.336 << 0.0;
        QTest::newRow("no refraction at all") << 1.0 << 1.0 << 1.0 << 1.0 << 0.0;
        QTest::newRow("a lens thinner than its humours") << 1.0 << 1.5 << 1.2 << 1.5 << 3.0;
        QTest::newRow("not a number") << 1.0 << double(NAN) << 1.38 << 1.336 << 0.0;
    }
    void everyFigureTextIsValidUtf8OverOddIndices() {
        QFETCH(double, outside);
        QFETCH(double, aqueous);
        QFETCH(double, lens);
        QFETCH(double, vitreous);
        QFETCH(double, glasses);
        const Eye eye = withIndices({outside, aqueous, lens, vitreous});
        const Spectacles worn = glasses == 0 ? Spectacles{} : menuGlasses(Spectacles{}, glasses);
        const RefractionFigures five = refractionFigures(eye, worn);
        const PupilRefractionFigures seen = pupilRefractionFigures(eye, worn, 3.0);
        std::vector<std::string> texts;
        for (const RefractionTexts& t : {refractionTexts(five, worn), refractionTexts(seen, worn)}) {
            texts.insert(texts.end(), {t.farPoint, t.nearPoint, t.amplitude, t.currentFocus, t.ownError,
                                       t.prescription, t.bestGlasses, t.farPointWithBestGlasses});
            QCOMPARE(t.errorLeft.empty(), !worn.worn());
            if (worn.worn()) texts.push_back(t.errorLeft);
        }
        for (double value : {five.amplitude, five.farVergence, seen.amplitude, five.nearVergence - five.farVergence}) {
            texts.push_back(dioptreText(value));
            texts.push_back(vergenceText(value));
            texts.push_back(distanceText(value));
        }
        texts.push_back(encircledText(seen.current.diameter));
        for (const std::string& text : texts) {
            QVERIFY2(validUtf8(text), text.c_str());
            QVERIFY(!text.empty());
        }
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
