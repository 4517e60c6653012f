// The analysis windows in projector mode, measured from their pixels: every window's text
// twice its normal size (its ink at least 1.8 times as tall) and at least 7:1 against its ground, the Defocus Curve's
// curves 3 px wide; the normal style comes back when the mode is switched off.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

#include "contrast.h"
#include "explore/analysis_window.h"
#include "explore/defocus_window.h"
#include "explore/explore.h"
#include "explore/window_kinds.h"
#include "menu_fixture.h"
#include "mouse_fixture.h"
#include "shell/explore_menu.h"
#include "shell/scene_commands.h"

using namespace mousetest;
using ocul::explore::Window;

namespace {

double luminance(QRgb c) { return programtest::luminance(qRed(c), qGreen(c), qBlue(c)); }

double contrast(QRgb a, QRgb b) { return programtest::contrastOf(luminance(a), luminance(b)); }

/// The most frequent colour of a picture (its ground) and the contrast of its darkest pixel
/// against that.
struct Ink {
    QRgb ground = 0;
    double contrast = 0;
    int height = 0;  ///< rows that hold a pixel other than the ground
};

Ink inkOf(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y) | 0xFF000000u];
    Ink ink;
    ink.ground = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    QRgb darkest = ink.ground;
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) | 0xFF000000u;
            if (luminance(c) < luminance(darkest)) darkest = c;
            if (contrast(c, ink.ground) > 1.5) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ink.contrast = contrast(darkest, ink.ground);
    ink.height = bottom - top + 1;
    return ink;
}

/// A text of the window that every style shows: its first visible label with a one-line text.
QLabel* sampleLabel(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && !label->text().isEmpty() && !label->text().contains(QLatin1Char('\n')) &&
            !label->wordWrap())
            return label;
    return nullptr;
}

/// The longest run of exactly `colour` down any column of the picture.
int longestRunDown(const QImage& picture, QRgb colour) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    int longest = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0, run = 0; y < img.height(); ++y) {
            run = (img.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

QAction* projectorItem() { return menutest::menuAction("&Explore", "Pro&jector Mode"); }

}  // namespace

class TestExploreProjector : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgramAfresh(); }
    void cleanup() {
        if (projectorItem()->isChecked()) projectorItem()->trigger();
        closeProgram();
    }

    void everyWindowsTextIsTwiceAsTallAndBlackOnWhite() {
        ocul::startExercise(7, false);
        std::map<Window, int> normal;
        for (const auto& kind : ocul::explore::kWindowKinds) {
            ocul::openExploreWindow(kind.window);
            QWidget* w = ocul::explore::shownWindow(kind.window);
            QLabel* label = sampleLabel(w);
            if (kind.window == Window::Keys) continue;  // a table, measured below
            QVERIFY2(label != nullptr, kind.settingsKey);
            normal[kind.window] = inkOf(label->grab().toImage()).height;
        }
        projectorItem()->trigger();
        QVERIFY(ocul::explore::projectorStyle());
        QApplication::processEvents();  // the layouts in the new text size
        for (const auto& kind : ocul::explore::kWindowKinds) {
            auto* w = ocul::explore::shownWindow(kind.window);
            QVERIFY2(w != nullptr, kind.settingsKey);
            const Ink whole = inkOf(w->grab().toImage());
            QVERIFY2(contrast(whole.ground, qRgb(255, 255, 255)) < 1.05, kind.settingsKey);  // white, or a box's near-white
            QVERIFY2(whole.contrast >= 7.0, kind.settingsKey);
            // Every text, the greyed notes too: the least contrast of any label's letters.
            double least = 21;
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->isVisibleTo(w) && !label->text().isEmpty())
                    least = std::min(least, inkOf(label->grab().toImage()).contrast);
            qInfo("%s: ground #%06x, its labels' text at least %.1f:1", kind.settingsKey, whole.ground & 0xFFFFFF, least);
            QVERIFY2(least >= 7.0, kind.settingsKey);
            if (kind.window == Window::Keys) continue;
            const Ink text = inkOf(sampleLabel(w)->grab().toImage());
            qInfo("%s: \"%s\" %d px tall, %d px normally, %.1f:1", kind.settingsKey,
                  qPrintable(sampleLabel(w)->text().left(30)), text.height, normal[kind.window], text.contrast);
            // The letters' size is twice the normal; their ink is within a pixel or two of it
            // (glyphs are hinted to whole pixels).
            QVERIFY2(QFontInfo(sampleLabel(w)->font()).pixelSize() >= 2 * QFontInfo(QApplication::font()).pixelSize(),
                     kind.settingsKey);
            QVERIFY2(text.height >= 1.8 * normal[kind.window], kind.settingsKey);
            QVERIFY2(text.contrast >= 7.0, kind.settingsKey);
        }
        // Switched off: the normal text again.
        projectorItem()->trigger();
        QApplication::processEvents();
        for (const auto& [kind, height] : normal)
            QCOMPARE(inkOf(sampleLabel(ocul::explore::shownWindow(kind))->grab().toImage()).height, height);
    }

    void theDefocusCurvesAreThreePixelsWideInDarkColours() {
        ocul::openExploreWindow(Window::DefocusCurve);
        auto* w = ocul::explore::defocusWindow();
        w->resize(900, 700);
        QApplication::processEvents();
        const QRgb normalBlue = qRgb(20, 80, 200), projectorBlue = qRgb(0, 40, 160);
        const int normalRun = longestRunDown(w->plotWidget()->grab().toImage(), normalBlue);
        projectorItem()->trigger();
        w->resize(900, 700);
        QApplication::processEvents();
        const QImage plot = w->plotWidget()->grab().toImage();
        const int run = longestRunDown(plot, projectorBlue);
        qInfo("current-lens curve: %d px (normally %d px), %.1f:1 on white", run, normalRun,
              contrast(projectorBlue, qRgb(255, 255, 255)));
        QVERIFY2(run >= 3 && normalRun < run, qPrintable(QStringLiteral("%1 / %2").arg(run).arg(normalRun)));
        QVERIFY(contrast(projectorBlue, qRgb(255, 255, 255)) >= 7.0);
        QVERIFY(longestRunDown(plot, normalBlue) == 0);
    }
};

QTEST_MAIN(TestExploreProjector)
#include "tst_explore_projector.moc"
