// The lesson sheet on the real program: Explore → Save Lesson Sheet… writes a PDF with the
// eye picture drawn again at the sheet's resolution (every pixel that of a redraw), the seven
// values as the value boxes show them with their labels, the scene in words, the date of
// SOURCE_DATE_EPOCH, on the paper of the locale; and on a second page the analysis windows'
// pictures drawn again at the page's resolution, whether the windows are open or closed,
// but for the Refraction figures while an exercise hides them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <string>

#include "../pdf_tools.h"
#include "explore/analysis_window.h"
#include "explore/explore.h"
#include "explore/window_kinds.h"
#include "model/exercise.h"
#include "model/scene_words.h"
#include "model/state_values.h"
#include "shell/scene_commands.h"
#include "menu_fixture.h"
#include "model/state.h"
#include "mouse_fixture.h"
#include "numeric/numeric_window.h"
#include "platform/internal/window_redraw.h"
#include "platform/lesson_sheet.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/lesson_sheet.h"

using namespace mousetest;

namespace {

/// 2026-12-23, noon UTC.
constexpr const char* kEpoch = "1798027200";

/// Chooses the menu item and answers its save dialog with `typed` in `folder`.
void saveThroughMenu(const QString& folder, const QString& typed) {
    QAction* action = menutest::menuAction(QStringLiteral("&Explore"), QStringLiteral("Save &Lesson Sheet\u2026"));
    QVERIFY(action != nullptr);
    bool seen = false;
    menutest::answerFileDialog(folder, typed, &seen);
    action->trigger();
    QVERIFY(seen);
}

/// One image of `pdfimages -list`: its page, size and resolution, in the file's order.
struct PdfImage {
    int page, width, height, xPpi, yPpi;
    QString encoding;
};

std::vector<PdfImage> imagesOf(const QString& path) {
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lines = pdftools::output("pdfimages", {QStringLiteral("-list"), path}).split('\n', Qt::SkipEmptyParts);
    std::vector<PdfImage> images;
    for (qsizetype k = 2; k < lines.size(); ++k) {
        const QStringList f = lines[k].split(' ', Qt::SkipEmptyParts);
        images.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt(), f[8]});
    }
    return images;
}

/// The text of one page, each line simplified.
QStringList pageText(const QString& path, int page) {
    const QString number = QString::number(page);
    const QStringList lines = pdftools::output("pdftotext", {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                             QStringLiteral("-l"), number, path, QStringLiteral("-")})
                                  .split(QLatin1Char('\n'));
    QStringList simplified;
    for (const QString& line : lines) simplified << line.simplified();
    return simplified;
}

using ocul::explore::Window;

/// The windows whose pictures a sheet holds outside an exercise, in their order.
constexpr Window kFigures[] = {Window::Refraction, Window::DefocusCurve, Window::EyeSees};

const char* headingOf(Window window) {
    switch (window) {
        case Window::Refraction: return "Refraction";
        case Window::DefocusCurve: return "Defocus Curve";
        default: return "What the Eye Sees";
    }
}

/// Writes the sheet of the scene now into `dir`.
QString writeSheet(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    std::string reason;
    if (!CP::writeLessonSheet(path.toStdString(), ocul::lessonSheet(), &reason)) qWarning("%s", reason.c_str());
    return path;
}

}  // namespace

class TestLessonSheet : public QObject {
    Q_OBJECT
private slots:
    void init() {
        qputenv("SOURCE_DATE_EPOCH", kEpoch);
        openProgram();
    }
    void cleanup() {
        closeProgram();
        qunsetenv("SOURCE_DATE_EPOCH");
    }

    void holdsThePictureAtItsResolutionTheValuesAndTheDate() {
        // A scene whose values differ from the start's.
        QAction* glass = menutest::menuAction(QStringLiteral("Con&vex Lense"), QStringLiteral("3.0 dpt"));
        QVERIFY(glass != nullptr);
        glass->trigger();
        QTemporaryDir dir;
        saveThroughMenu(dir.path(), QStringLiteral("lesson"));
        const QString path = dir.filePath(QStringLiteral("lesson.pdf"));
        QVERIFY(QFile::exists(path));

        const QString info = pdftools::output("pdfinfo", {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +2$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +OCUL lesson sheet$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // Every value box's text under its label, one to a line, and the date.
        const QStringList lines = pdftools::output("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                      .split(QLatin1Char('\n'));
        QStringList simplified;
        for (const QString& line : lines) simplified << line.simplified();
        QVERIFY2(simplified.first().startsWith(QStringLiteral("OCUL lesson sheet")) &&
                     simplified.first().endsWith(QStringLiteral("2026-12-23")),
                 qPrintable(simplified.first()));
        const auto values = ocul::labelledValues();
        QCOMPARE(values.size(), std::size_t(7));
        QCOMPARE(values[6].second, std::string("3.0 dpt"));
        for (const auto& [label, value] : values) {
            const QString expected = QString::fromStdString(label + ": " + value);
            QVERIFY2(simplified.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + lines.join('\n')));
        }

        // The scene in words, after the values.
        const QString words = QString::fromStdString(
            ocul::sceneInWords(ocul::currentEye(), ocul::currentSpectacles(), ocul::currentObjectPoint()));
        QVERIFY(words.contains(QStringLiteral("glasses")));
        QVERIFY2(simplified.join(' ').simplified().contains(words.simplified()), qPrintable(lines.join('\n')));

        // The first page's one image: the eye picture.
        const std::vector<PdfImage> images = imagesOf(path);
        QVERIFY(!images.empty());
        QCOMPARE(std::count_if(images.begin(), images.end(), [](const PdfImage& i) { return i.page == 1; }), 1);
        QCOMPARE(images[0].page, 1);
        QCOMPARE(images[0].encoding, QStringLiteral("image"));  // Flate, not JPEG
        QCOMPARE(images[0].xPpi, CP::kSheetDpi);
        QCOMPARE(images[0].yPpi, CP::kSheetDpi);
        pdftools::output("pdfimages", {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("image"))});
        const QImage printed = QImage(dir.filePath(QStringLiteral("image-000.png"))).convertToFormat(QImage::Format_RGB32);
        const qreal scale = qreal(images[0].width) / ocul::pWnd1->drawingAreaSize().width;
        QImage redrawn = CP::internal::redrawnPicture(*ocul::pWnd1, scale).convertToFormat(QImage::Format_RGB32);
        redrawn.setDevicePixelRatio(1.0);
        QCOMPARE(printed.size(), redrawn.size());
        QVERIFY(printed == redrawn);
        // Across the page's text width: A4 less two margins of 15 mm, at the sheet's resolution
        // (the PDF's page is a whole number of points).
        const double textWidth = (210.0 - 30.0) / 25.4 * CP::kSheetDpi;
        QVERIFY(printed.width() <= textWidth && printed.width() > 0.99 * textWidth);
    }

    void theSecondPageHoldsTheWindowsDrawnAgain_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("windows closed: drawn offscreen") << false;
        QTest::newRow("windows open") << true;
    }

    void theSecondPageHoldsTheWindowsDrawnAgain() {
        QFETCH(bool, open);
        QAction* glass = menutest::menuAction(QStringLiteral("Con&cav Lense"), QStringLiteral("2.0 dpt"));
        QVERIFY(glass != nullptr);
        glass->trigger();
        if (open)
            for (Window window : kFigures) {
                QAction* item = menutest::menuAction(QStringLiteral("&Explore"),
                                                     QString::fromUtf8(ocul::explore::windowKind(window).caption));
                QVERIFY(item != nullptr);
                item->trigger();
                QVERIFY(ocul::explore::windowOpen(window));
            }
        // The sheet is asked for from the main window's menu: the analysis windows are drawn
        // as inactive windows, whose controls show no focus.
        mousetest::area()->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mousetest::area()->window()));
        QTemporaryDir dir;
        const QString path = writeSheet(dir);
        const double scale = CP::figureScale(ocul::lessonSheet());
        // One image pixel per dot, and the window's own pixels finer than on the screen.
        QVERIFY2(scale > 1.0 && scale <= CP::kSheetDpi / CP::kScreenDpi, qPrintable(QString::number(scale)));
        const std::vector<PdfImage> images = imagesOf(path);
        QCOMPARE(images.size(), std::size(kFigures) + 1);
        pdftools::output("pdfimages", {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("image"))});
        const QStringList text = pageText(path, 2);
        qsizetype line = -1;
        for (std::size_t k = 0; k < std::size(kFigures); ++k) {
            const PdfImage& image = images[k + 1];
            QCOMPARE(image.page, 2);
            QCOMPARE(image.xPpi, CP::kSheetDpi);
            // Inside the page's text area (A4 less two margins of 15 mm each way).
            QVERIFY(image.width <= (210.0 - 30.0) / 25.4 * CP::kSheetDpi);
            QVERIFY(image.height <= (297.0 - 30.0) / 25.4 * CP::kSheetDpi);
            const CP::SheetFigure figure = ocul::explore::sheetFigure(kFigures[k]);
            const QImage printed =
                QImage(dir.filePath(QStringLiteral("image-%1.png").arg(k + 1, 3, 10, QLatin1Char('0'))))
                    .convertToFormat(QImage::Format_RGB32);
            QImage redrawn = figure.draw(scale).convertToFormat(QImage::Format_RGB32);
            redrawn.setDevicePixelRatio(1.0);
            QCOMPARE(printed.size(), redrawn.size());
            QVERIFY2(printed == redrawn, headingOf(kFigures[k]));
            // Headed by its window's title, in the table's order (on the same line as the one
            // beside it).
            const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("(.* )?%1( .*)?").arg(headingOf(kFigures[k]))));
            QVERIFY2(at >= line && at >= 0, qPrintable(QString::fromUtf8(headingOf(kFigures[k])) + QStringLiteral(" not in order in:\n") + text.join(QLatin1Char('\n'))));
            line = at;
        }
        // The windows shown on the screen are as they were; none was opened for the sheet.
        for (Window window : kFigures) QCOMPARE(ocul::explore::windowOpen(window), open);
    }

    void anExerciseLeavesOutTheFiguresItAsksFor() {
        ocul::startExercise(4711, false);
        QVERIFY(ocul::exerciseHidesFigures());
        QTemporaryDir dir;
        QString path = writeSheet(dir);
        std::vector<PdfImage> images = imagesOf(path);
        QCOMPARE(images.size(), std::size_t(3));
        QString text = pageText(path, 2).join('\n');
        QVERIFY2(!text.contains(QStringLiteral("Refraction")) && !text.contains(QStringLiteral("Far point")) &&
                     !text.contains(QStringLiteral("Prescription")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Defocus Curve")) && text.contains(QStringLiteral("What the Eye Sees")));

        // Revealed, the figures are the student's to keep.
        ocul::explore::AnalysisWindow* exercise = ocul::explore::shownWindow(Window::Exercise);
        QVERIFY(exercise != nullptr);
        exercise->findChild<QPushButton*>(QStringLiteral("reveal"))->click();
        QVERIFY(!ocul::exerciseHidesFigures());
        path = writeSheet(dir);
        QCOMPARE(imagesOf(path).size(), std::size_t(4));
        text = pageText(path, 2).join('\n');
        QVERIFY2(text.contains(QStringLiteral("Refraction")), qPrintable(text));
    }

    void thePaperIsTheLocales_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("United States") << QByteArray("en_US.UTF-8") << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("Canada") << QByteArray("fr_CA.UTF-8") << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("Germany") << QByteArray("de_DE.UTF-8") << QStringLiteral("595 x 842 pts (A4)");
        QTest::newRow("C") << QByteArray("C") << QStringLiteral("595 x 842 pts (A4)");
    }

    void thePaperIsTheLocales() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, pageSize);
        const std::string before = std::setlocale(LC_PAPER, nullptr);
        QVERIFY2(std::setlocale(LC_PAPER, locale.constData()) != nullptr, "the locale is installed (locales-all)");
        const CP::LessonSheet sheet = ocul::lessonSheet();
        std::setlocale(LC_PAPER, before.c_str());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        std::string reason;
        QVERIFY2(CP::writeLessonSheet(path.toStdString(), sheet, &reason), reason.c_str());
        const QString info = pdftools::output("pdfinfo", {path});
        QVERIFY2(info.contains(QStringLiteral("Page size:       ") + pageSize), qPrintable(info));
    }

    void theDateIsTodayWithoutANumberInSourceDateEpoch() {
        for (const char* epoch : {"", "12x", "-"}) {
            qputenv("SOURCE_DATE_EPOCH", epoch);
            const std::time_t before = std::time(nullptr);
            const std::time_t date = ocul::sheetDate();
            QVERIFY2(date >= before && date <= std::time(nullptr), epoch);
        }
        qputenv("SOURCE_DATE_EPOCH", kEpoch);
        QCOMPARE(ocul::sheetDate(), std::time_t(1798027200));
    }

    void aFileThatCannotBeWrittenIsToldAndLeftOut() {
        QTemporaryDir dir;
        std::string reason;
        QVERIFY(!CP::writeLessonSheet(dir.filePath(QStringLiteral("no/such/sheet.pdf")).toStdString(),
                                      ocul::lessonSheet(), &reason));
        QCOMPARE(reason, std::string("No such file or directory"));
    }
};

QTEST_MAIN(TestLessonSheet)
#include "tst_lesson_sheet.moc"
