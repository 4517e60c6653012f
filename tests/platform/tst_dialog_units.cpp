// Dialog units to pixels: a quarter of the average character width across, an eighth of
// the character height down, rounded to the nearest pixel.
#include <QtTest>

#include "platform/dialog_units.h"

class TestDialogUnits : public QObject {
    Q_OBJECT
private slots:
    void unitsToPixels_data() {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        // px = units * cx / 4, py = units * cy / 8, each rounded half away from zero.
        QTest::newRow("40 x 15 at 6 x 13") << 6 << 13 << 40 << 60 << 65;
        QTest::newRow("15 at 6 x 13: 22.5, 24.375") << 6 << 13 << 15 << 23 << 24;
        QTest::newRow("1 at 6 x 13: 1.5, 1.625") << 6 << 13 << 1 << 2 << 2;
        QTest::newRow("3 at 6 x 13: 4.5, 4.875") << 6 << 13 << 3 << 5 << 5;
        QTest::newRow("19 at 5 x 12: 23.75, 28.5") << 5 << 12 << 19 << 24 << 29;
        QTest::newRow("41 at 5 x 12: 51.25, 61.5") << 5 << 12 << 41 << 51 << 62;
        QTest::newRow("zero") << 6 << 13 << 0 << 0 << 0;
        QTest::newRow("negative: -3 at 6 x 13") << 6 << 13 << -3 << -5 << -5;
        QTest::newRow("large, no overflow") << 7 << 16 << 300000000 << 525000000 << 600000000;
    }
    void unitsToPixels() {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, units);
        QFETCH(int, px);
        QFETCH(int, py);
        const CP::internal::DialogBaseUnits base{cx, cy};
        QCOMPARE(CP::internal::unitsToPixelsX(units, base), px);
        QCOMPARE(CP::internal::unitsToPixelsY(units, base), py);
    }

    void controlRectConvertsEachAxisByItsOwnUnit() {
        const CP::internal::DialogBaseUnits base{6, 13};
        const CP::ControlLayout c{CP::ControlKind::PushButton, 1, 8, 16, 40, 15, "x"};
        QCOMPARE(CP::internal::controlRect(c, base), QRect(12, 26, 60, 24));
    }

    void baseUnitsFollowTheFont_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("8 pt") << 8;
        QTest::newRow("16 pt") << 16;
    }
    void baseUnitsFollowTheFont() {
        QFETCH(int, pointSize);
        const CP::DialogLayout layout{"L", "", "MS Sans Serif", pointSize, CP::DialogFrame::Caption, 0, 0, 10, 10, {}};
        const QFont font = CP::internal::layoutFont(layout);
        const CP::internal::DialogBaseUnits base = CP::internal::baseUnits(font);
        const QFontMetrics m(font);
        // The average letter width lies between the narrowest and the widest letter.
        int narrow = INT_MAX, wide = 0;
        for (QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
            narrow = std::min(narrow, m.horizontalAdvance(ch));
            wide = std::max(wide, m.horizontalAdvance(ch));
        }
        QVERIFY2(base.averageCharWidth >= narrow && base.averageCharWidth <= wide,
                 qPrintable(QString("%1 not in %2..%3").arg(base.averageCharWidth).arg(narrow).arg(wide)));
        QCOMPARE(base.charHeight, m.height());
    }

    void doubleTheFontDoublesTheUnits() {
        const CP::DialogLayout small{"S", "", "MS Sans Serif", 8, CP::DialogFrame::Caption, 0, 0, 10, 10, {}};
        const CP::DialogLayout large{"L", "", "MS Sans Serif", 16, CP::DialogFrame::Caption, 0, 0, 10, 10, {}};
        const auto a = CP::internal::baseUnits(CP::internal::layoutFont(small));
        const auto b = CP::internal::baseUnits(CP::internal::layoutFont(large));
        QVERIFY(std::abs(b.averageCharWidth - 2 * a.averageCharWidth) <= 2);
        QVERIFY(std::abs(b.charHeight - 2 * a.charHeight) <= 3);
    }
};

QTEST_MAIN(TestDialogUnits)
#include "tst_dialog_units.moc"
