// The lesson sheet on the real program: Explore → Save Lesson Sheet… writes one page of PDF
// with the eye picture drawn again at the sheet's resolution (every pixel that of a redraw),
// the seven values as the value boxes show them with their labels, the date of
// SOURCE_DATE_EPOCH, on the paper of the locale.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <string>

#include "../pdf_tools.h"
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
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        seen = true;
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        static_cast<QDialog*>(dialog)->accept();
    });
    action->trigger();
    QVERIFY(seen);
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
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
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

        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList images = pdftools::output("pdfimages", {QStringLiteral("-list"), path}).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 3);
        const QStringList f = images[2].split(' ', Qt::SkipEmptyParts);
        QCOMPARE(f[8], QStringLiteral("image"));  // Flate, not JPEG
        QCOMPARE(f[12].toInt(), CP::kSheetDpi);
        QCOMPARE(f[13].toInt(), CP::kSheetDpi);
        pdftools::output("pdfimages", {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("image"))});
        const QImage printed = QImage(dir.filePath(QStringLiteral("image-000.png"))).convertToFormat(QImage::Format_RGB32);
        const qreal scale = qreal(f[3].toInt()) / ocul::pWnd1->drawingAreaSize().width;
        QImage redrawn = CP::internal::redrawnPicture(*ocul::pWnd1, scale).convertToFormat(QImage::Format_RGB32);
        redrawn.setDevicePixelRatio(1.0);
        QCOMPARE(printed.size(), redrawn.size());
        QVERIFY(printed == redrawn);
        // Across the page's text width: A4 less two margins of 15 mm, at the sheet's resolution
        // (the PDF's page is a whole number of points).
        const double textWidth = (210.0 - 30.0) / 25.4 * CP::kSheetDpi;
        QVERIFY2(printed.width() <= textWidth && printed.width() > 0.99 * textWidth, qPrintable(images[2]));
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
