// Every analysis window in the workspace's column beside the main window, with all of them
// and the exercise open, on the screens a classroom has and in English and German: no window is wider than the
// column or scrolls sideways, and every text stands whole inside it.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "explore/analysis_window.h"
#include "explore/window_kinds.h"
#include "platform/internal/language_start.h"
#include "shell/explore_menu.h"
#include "shell/scene_commands.h"
#include "model/state.h"
#include "shell/workspace.h"
#include "mouse_fixture.h"

using namespace mousetest;
using ocul::explore::AnalysisWindow;

class TestWorkspaceColumn : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("OCUL"), QStringLiteral("ocul")).clear(); }
    void cleanup() {
        closeProgram();
        CP::internal::startLanguage("original");
    }

    void noWindowScrollsSidewaysAndEveryTextStandsWhole_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("glasses");  // the menu glasses put on (0: none)
        QTest::addColumn<double>("pupil");
        QTest::newRow("1024 x 768, English") << 1024 << 768 << "en" << 0.0 << 6.0;
        QTest::newRow("1024 x 768, German") << 1024 << 768 << "de" << 0.0 << 6.0;
        // With glasses on, what they leave in words: "left by the glasses: under-corrected".
        QTest::newRow("1024 x 768, English, -0.5 dpt, 5 mm") << 1024 << 768 << "en" << -0.5 << 5.0;
        QTest::newRow("1024 x 768, German, -0.5 dpt, 5 mm") << 1024 << 768 << "de" << -0.5 << 5.0;
        QTest::newRow("1024 x 768, English, +1 dpt") << 1024 << 768 << "en" << 1.0 << 6.0;
        QTest::newRow("1366 x 768, English") << 1366 << 768 << "en" << 0.0 << 6.0;
        QTest::newRow("1366 x 768, German, +1 dpt") << 1366 << 768 << "de" << 1.0 << 6.0;
        QTest::newRow("1920 x 1080, English") << 1920 << 1080 << "en" << 0.0 << 6.0;
        QTest::newRow("2560 x 1440, German") << 2560 << 1440 << "de" << 0.0 << 6.0;
    }
    void noWindowScrollsSidewaysAndEveryTextStandsWhole() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, language);
        QFETCH(double, glasses);
        QFETCH(double, pupil);
        closeProgram();
        CP::internal::startLanguage(language.toStdString());
        ProgramFixture().start(width, height);
        ocul::pupilDiameter = pupil;
        if (glasses != 0) ocul::putOnMenuGlasses(glasses);
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds)
            if (kind.menuId != 0) ocul::openExploreWindow(kind.window);
        ocul::startExercise(2024, false);
        QApplication::processEvents();
        const int column = width - int(width * ocul::kNarrowedShare);
        int windows = 0;
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            AnalysisWindow* w = ocul::explore::shownWindow(kind.window);
            QVERIFY2(w != nullptr, kind.settingsKey);
            ++windows;
            const QString what = QString::fromUtf8(kind.settingsKey);
            QVERIFY2(w->width() <= column, qPrintable(what + QStringLiteral(": %1 px wide").arg(w->width())));
            auto* scroll = w->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(scroll != nullptr);
            QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
                     qPrintable(what + QStringLiteral(": scrolls %1 px sideways").arg(scroll->horizontalScrollBar()->maximum())));
            // Every text whole: within the window's body, as wide as its lines and as tall as the
            // lines a wrapped one breaks into.
            for (QLabel* label : w->body()->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(w) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
                const QString where = what + QStringLiteral(": \"") + label->text() + QLatin1Char('"');
                const QPoint right = label->mapTo(w->body(), QPoint(label->width(), 0));
                QVERIFY2(right.x() <= w->body()->width(), qPrintable(where));
                if (label->wordWrap())
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(where + QStringLiteral(" in %1 x %2 px").arg(label->width()).arg(label->height())));
                else
                    QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                             qPrintable(where + QStringLiteral(" in %1 px").arg(label->width())));
            }
        }
        QCOMPARE(windows, 6);
    }
};

QTEST_MAIN(TestWorkspaceColumn)
#include "tst_workspace_column.moc"
