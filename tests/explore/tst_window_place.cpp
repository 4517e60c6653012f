// The workspace's column of analysis windows: over the screens a classroom has and the sets of
// windows a lesson opens, every frame lies on the screen, none over another, each at least as
// tall as its window can shrink and, where the column allows, as tall as its least useful
// height.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "explore/window_place.h"

using ocul::explore::columnPlaces;
using ocul::explore::ColumnWindow;
using ocul::explore::ScreenRect;

Q_DECLARE_METATYPE(std::vector<ColumnWindow>)

namespace {

// Frames as openbox draws them: a 20 px title bar, 1 px borders.
constexpr int kFrameWidth = 2, kFrameHeight = 21;

/// A window of the program as the column sees it, by its Explore menu letter: its own area's
/// natural size (at the normal font), the least height the window asks for (seven lines) and
/// the minimum of its scroll area, each grown by the frame.
ColumnWindow window(char key) {
    const std::map<char, std::pair<int, int>> natural = {
        {'r', {604, 760}},  // Refraction
        {'u', {753, 520}},  // Defocus Curve
        {'w', {860, 620}},  // What the Eye Sees
        {'y', {860, 560}},  // Contrast and Acuity
        {'x', {360, 127}},  // the exercise
        {'k', {560, 420}},  // Keys
    };
    const auto [w, h] = natural.at(key);
    return {w + kFrameWidth, h + kFrameHeight, std::min(h, 7 * 14) + kFrameHeight, 68 + kFrameHeight, 68 + kFrameWidth};
}

/// The column as the workspace gives it: right of the main window narrowed to 0.55 of the
/// screen's width, the screen's whole height.
ScreenRect columnOf(const ScreenRect& screen) {
    const int x = int(screen.width * 0.55) + kFrameWidth;
    return {x, 0, screen.width - x, screen.height};
}

int sum(const std::vector<ColumnWindow>& windows, int ColumnWindow::*field) {
    int s = 0;
    for (const ColumnWindow& w : windows) s += w.*field;
    return s;
}

QString text(const ScreenRect& r) {
    return QStringLiteral("%1x%2 at (%3,%4)").arg(r.width).arg(r.height).arg(r.x).arg(r.y);
}

}  // namespace

class TestWindowPlace : public QObject {
    Q_OBJECT
private slots:
    void everyFrameOnTheScreenAndNoneOverAnother_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<std::vector<ColumnWindow>>("windows");
        const std::pair<int, int> screens[] = {{1024, 768}, {1366, 768}, {1920, 1080}, {2560, 1440}};
        // In the column's order (the order of the Explore menu's table).
        const char* sets[] = {"r", "k", "ru", "ruw", "ruwy", "ruwyx", "ruwyk", "uyk", "ryxk", "uwyxk", "ruwxk"};
        for (const auto& [w, h] : screens)
            for (const char* set : sets) {
                std::vector<ColumnWindow> windows;
                for (const char* key = set; *key != '\0'; ++key) windows.push_back(window(*key));
                QTest::newRow(qPrintable(QStringLiteral("%1x%2, %3").arg(w).arg(h).arg(QLatin1String(set)))) << w << h << windows;
            }
    }
    void everyFrameOnTheScreenAndNoneOverAnother() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(std::vector<ColumnWindow>, windows);
        const ScreenRect screen{0, 0, width, height};
        const ScreenRect column = columnOf(screen);
        const std::vector<ScreenRect> places = columnPlaces(column, screen, windows);
        QCOMPARE(places.size(), windows.size());
        const bool allFit = sum(windows, &ColumnWindow::height) <= column.height;
        const bool leastFit = sum(windows, &ColumnWindow::least) <= column.height;
        QVERIFY(sum(windows, &ColumnWindow::minimum) <= column.height);
        int y = column.y;
        for (std::size_t k = 0; k < places.size(); ++k) {
            const ScreenRect& r = places[k];
            const ColumnWindow& w = windows[k];
            const QString what = QStringLiteral("window %1: %2").arg(k).arg(text(r));
            // On the screen, in the column, right below the one before.
            QVERIFY2(r.x >= screen.x && r.y >= screen.y && r.right() <= screen.right() && r.bottom() <= screen.bottom(),
                     qPrintable(what));
            QVERIFY2(r.x == column.x && r.width == std::min(w.width, column.width), qPrintable(what));
            QVERIFY2(r.y == y, qPrintable(what));
            y = r.bottom();
            // No taller than it wants, never below what it can shrink to, and its least
            // useful height wherever the column holds every window's.
            QVERIFY2(r.height <= w.height, qPrintable(what));
            QVERIFY2(r.height >= w.minimum, qPrintable(what));
            if (leastFit) QVERIFY2(r.height >= w.least, qPrintable(what));
            if (allFit) QVERIFY2(r.height == w.height, qPrintable(what));
        }
        // Windows that do not all fit fill the column to its foot.
        if (!allFit) QCOMPARE(y, column.bottom());
        // Above their least heights the windows share by the heights they want (a pixel of
        // rounding apart).
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = 0; j < places.size(); ++j) {
                if (allFit || places[i].height <= windows[i].least || places[j].height <= windows[j].least) continue;
                const double share = double(places[i].height - 1) / windows[i].height;
                const double other = double(places[j].height + 1) / windows[j].height;
                QVERIFY2(share <= other, qPrintable(QStringLiteral("windows %1 and %2: %3 %4").arg(i).arg(j).arg(text(places[i]), text(places[j]))));
            }
    }

    // Room for every window's minimum but not for its least height: each gives up its least
    // height in proportion to what it can give up, the column filled, none below its minimum.
    void belowTheLeastHeightsEachShrinksByWhatItCanScroll() {
        const ScreenRect screen{0, 0, 1024, 768};
        const ScreenRect column = columnOf(screen);
        std::vector<ColumnWindow> windows;
        for (char key : {'r', 'u', 'w', 'y', 'x', 'k'}) windows.push_back(window(key));
        windows.push_back({400, 300, 250, 200, 100});  // a window that can give up little
        QVERIFY(sum(windows, &ColumnWindow::least) > column.height);
        const std::vector<ScreenRect> places = columnPlaces(column, screen, windows);
        int y = column.y;
        for (std::size_t k = 0; k < places.size(); ++k) {
            QCOMPARE(places[k].y, y);
            QVERIFY(places[k].height >= windows[k].minimum && places[k].height <= windows[k].least);
            y = places[k].bottom();
        }
        QCOMPARE(y, column.bottom());
        // What each gave up against what it could: alike to a pixel.
        const double lost = double(windows[0].least - places[0].height) / (windows[0].least - windows[0].minimum);
        const double lostLittle = double(windows.back().least - places.back().height) / (windows.back().least - windows.back().minimum);
        QVERIFY2(std::abs(lost - lostLittle) < 0.05, qPrintable(QStringLiteral("%1 %2").arg(lost).arg(lostLittle)));
    }

    // Not even the minimums fit (a tiny screen, or windows that cannot shrink): the windows
    // overlap, evenly down the column in its order, and still every frame lies on the screen.
    void whenNotEvenTheMinimumsFitTheWindowsOverlapOnTheScreen_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("count");
        QTest::newRow("480 px, 6 windows") << 480 << 6;
        QTest::newRow("300 px, 3 windows") << 300 << 3;
        QTest::newRow("200 px, 2 windows") << 200 << 2;
    }
    void whenNotEvenTheMinimumsFitTheWindowsOverlapOnTheScreen() {
        QFETCH(int, height);
        QFETCH(int, count);
        const ScreenRect screen{0, 0, 640, height};
        const ScreenRect column = columnOf(screen);
        std::vector<ColumnWindow> windows;
        for (int k = 0; k < count; ++k) windows.push_back({300, 400, 250, 120 + 10 * k, 250});
        QVERIFY(sum(windows, &ColumnWindow::minimum) > column.height);
        const std::vector<ScreenRect> places = columnPlaces(column, screen, windows);
        for (std::size_t k = 0; k < places.size(); ++k) {
            const ScreenRect& r = places[k];
            QVERIFY2(r.y >= 0 && r.bottom() <= screen.height && r.x >= 0 && r.right() <= screen.width, qPrintable(text(r)));
            QCOMPARE(r.height, windows[k].minimum);
            // Each one's top below the one above: its title bar stays in view.
            if (k > 0) QVERIFY2(r.y > places[k - 1].y, qPrintable(text(r)));
        }
        QCOMPARE(places.front().y, column.y);
        QCOMPARE(places.back().bottom(), column.bottom());
    }

    // A window wider than the column (its minimum width) stays on the screen: moved left.
    void aWindowWiderThanTheColumnKeepsItsRightEdgeOnTheScreen() {
        const ScreenRect screen{0, 0, 1024, 768};
        const ScreenRect column = columnOf(screen);
        const std::vector<ScreenRect> places = columnPlaces(column, screen, {{700, 300, 200, 100, 600}});
        QCOMPARE(places[0].width, 600);
        QCOMPARE(places[0].right(), screen.right());
        QCOMPARE(places[0].height, 300);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlace)
#include "tst_window_place.moc"
