// Saving and printing the program's pictures: the picture drawn again at two and four times
// the window's size equals, pixel for pixel, what a fresh run of the program draws on a
// screen of that scale factor; at the window's size it equals the window's picture; a
// printout to a PDF file holds the picture drawn at 600 dpi as a lossless image, with the
// window's title as the document's.
#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "../pdf_tools.h"
#include "fixture.h"
#include "interaction/views.h"
#include "model/state.h"
#include "numeric/numeric_window.h"
#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/internal/context_menu.h"
#include "platform/internal/window_redraw.h"
#include "shell/oculwind.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

/// Brings the freshly started program into a named state, with full redraws only (the
/// pictures a drag leaves are not those of a fresh start, whatever their resolution).
bool enterState(const QString& state) {
    if (state == QLatin1String("start")) return true;
    if (state == QLatin1String("concave-zoomed")) {
        ocul::dpt = -2.0;
        ocul::glCalcAndNewSit();
        ocul::zoomIn();
        return true;
    }
    if (state == QLatin1String("microscope")) {
        ocul::dpt = 4.5;
        ocul::glCalcAndNewSit();
        ocul::micro();
        return true;
    }
    return false;
}

QImage kept(CPWindow* window) { return CP::internal::pictureOf(window).convertToFormat(QImage::Format_RGB32); }

/// The number of pixels in which two pictures differ (all of them when the sizes differ).
long long differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return (long long)std::max(a.width() * a.height(), b.width() * b.height());
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long long count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const quint32*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const quint32*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) count += (p[col] & 0xFFFFFFu) != (q[col] & 0xFFFFFFu);
    }
    return count;
}

/// Run as `--draw-reference STATE DIR` under QT_SCALE_FACTOR: the program started on that
/// screen, put into STATE, its two pictures written to DIR as main.png and numeric.png,
/// and the screen's pixel ratio to DIR/ratio.
int drawReference(int argc, char** argv) {
    if (argc != 4) return 2;
    QApplication app(argc, argv);
    ProgramFixture program;
    program.start(kScreenWidth, kScreenHeight);
    if (!enterState(QString::fromUtf8(argv[2]))) return 3;
    const QDir dir(QString::fromUtf8(argv[3]));
    QFile ratio(dir.filePath("ratio"));
    if (!ratio.open(QIODevice::WriteOnly)) return 4;
    ratio.write(QByteArray::number(QGuiApplication::primaryScreen()->devicePixelRatio()));
    ratio.close();
    const bool saved = kept(ocul::pWnd1).save(dir.filePath("main.png")) &&
                       kept(ocul::pWnd2).save(dir.filePath("numeric.png"));
    program.stop();
    return saved ? 0 : 5;
}

}  // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void init() { program.start(kScreenWidth, kScreenHeight); }
    void cleanup() { program.stop(); }
    void sharpPicturesEqualAFreshRunAtThatScale_data();
    void sharpPicturesEqualAFreshRunAtThatScale();
    void windowSizedPictureIsTheWindowsPicture_data();
    void windowSizedPictureIsTheWindowsPicture();
    void redrawingLeavesTheWindowAsItWas();
    void offeredSizes();
    void printoutIsTheSharpPictureLossless();

private:
    ProgramFixture program;
};

void TestExport::sharpPicturesEqualAFreshRunAtThatScale_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("scale");
    for (const char* state : {"start", "concave-zoomed", "microscope"})
        for (int scale : {2, 4}) QTest::addRow("%s %dx", state, scale) << QString::fromLatin1(state) << scale;
}

void TestExport::sharpPicturesEqualAFreshRunAtThatScale() {
    QFETCH(QString, state);
    QFETCH(int, scale);
    QVERIFY(enterState(state));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess reference;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    reference.setProcessEnvironment(env);
    reference.setProcessChannelMode(QProcess::ForwardedChannels);
    reference.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--draw-reference"), state, dir.path()});
    QVERIFY(reference.waitForFinished(120000));
    QCOMPARE(reference.exitCode(), 0);
    QFile ratio(dir.filePath("ratio"));
    QVERIFY(ratio.open(QIODevice::ReadOnly));
    QCOMPARE(ratio.readAll().toDouble(), double(scale));

    const struct {
        CPWindow* window;
        const char* file;
    } windows[] = {{ocul::pWnd1, "main.png"}, {ocul::pWnd2, "numeric.png"}};
    for (const auto& w : windows) {
        const QImage fresh(dir.filePath(w.file));
        QVERIFY(!fresh.isNull());
        const CPSize area = w.window->drawingAreaSize();
        QCOMPARE(fresh.size(), QSize(area.width * scale, area.height * scale));
        const QImage exported = CP::internal::pictureAt(CP::internal::drawingArea(w.window), kept(w.window), scale);
        QCOMPARE(exported.size(), fresh.size());
        if (const long long n = differingPixels(exported, fresh); n != 0) {
            exported.save(QDir::temp().filePath(QStringLiteral("ocul-export-%1.png").arg(w.file)));
            QFAIL(qPrintable(QStringLiteral("%1: %2 pixels differ from the fresh run").arg(w.file).arg(n)));
        }
    }
}

void TestExport::windowSizedPictureIsTheWindowsPicture_data() {
    QTest::addColumn<QString>("state");
    for (const char* state : {"start", "concave-zoomed", "microscope"}) QTest::newRow(state) << QString::fromLatin1(state);
}

void TestExport::windowSizedPictureIsTheWindowsPicture() {
    QFETCH(QString, state);
    QVERIFY(enterState(state));
    for (CPWindow* window : {ocul::pWnd1, ocul::pWnd2}) {
        const QImage shown = kept(window);
        const QImage exported = CP::internal::pictureAt(CP::internal::drawingArea(window), shown, 1);
        QCOMPARE(exported.size(), shown.size());
        QCOMPARE(differingPixels(exported, shown), 0LL);
    }
}

void TestExport::redrawingLeavesTheWindowAsItWas() {
    // Drawing the pictures again touches neither the windows' pictures nor their drawing
    // state: what the program draws next comes out as it would have.
    QVERIFY(enterState(QStringLiteral("concave-zoomed")));
    const QImage mainBefore = kept(ocul::pWnd1), numbersBefore = kept(ocul::pWnd2);
    int texts = 0;
    ocul::pWnd2->onText = [&texts](std::string_view, double, double) { ++texts; };
    const CPColor pen = ocul::pWnd2->penColor(CPColor(0x123456));
    ocul::pWnd2->penColor(pen);
    for (int scale : {1, 2, 4}) {
        QVERIFY(!CP::internal::redrawnPicture(*ocul::pWnd1, scale).isNull());
        QVERIFY(!CP::internal::redrawnPicture(*ocul::pWnd2, scale).isNull());
    }
    QCOMPARE(texts, 0);
    QCOMPARE(ocul::pWnd2->penColor(pen), pen);
    QCOMPARE(differingPixels(kept(ocul::pWnd1), mainBefore), 0LL);
    QCOMPARE(differingPixels(kept(ocul::pWnd2), numbersBefore), 0LL);
    ocul::pWnd2->onText = nullptr;
    // The next value box the program writes appears in the window's own picture.
    ocul::newButton(1, 123.4);
    QVERIFY(differingPixels(kept(ocul::pWnd2), numbersBefore) > 0);
}

void TestExport::offeredSizes() {
    const CPSize area = ocul::pWnd1->drawingAreaSize();
    const auto sizes = CP::internal::pictureSizes(CP::internal::drawingArea(ocul::pWnd1));
    QCOMPARE(sizes.size(), std::size_t(3));
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const int scale = 1 << k;  // 1, 2, 4
        QCOMPARE(sizes[k].scale, scale);
        QCOMPARE(sizes[k].pixels, QSize(area.width * scale, area.height * scale));
    }
}

void TestExport::printoutIsTheSharpPictureLossless() {
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfimages.isEmpty() || pdfinfo.isEmpty()) QFAIL("pdfimages and pdfinfo are needed (Debian poppler-utils)");
    QVERIFY(enterState(QStringLiteral("concave-zoomed")));
    QTemporaryDir dir;
    for (CPWindow* window : {ocul::pWnd1, ocul::pWnd2}) {
        QWidget* area = CP::internal::drawingArea(window);
        const QString path = dir.filePath(QStringLiteral("print.pdf"));
        QPrinter printer(QPrinter::HighResolution);  // 1200 dpi for a PDF file
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(area->window()->windowTitle());
        QString reason;
        QVERIFY2(CP::internal::printPicture(area, kept(window), printer, &reason), qPrintable(reason));

        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished());
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(infoText.contains(QRegularExpression(
                     QStringLiteral("^Title: +%1$").arg(QRegularExpression::escape(area->window()->windowTitle())),
                     QRegularExpression::MultilineOption)),
                 qPrintable(infoText));
        QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
                 qPrintable(infoText));
        // The window's title above the picture; under the eye, the seven values as the numeric
        // window shows them (the numeric window's picture is its values already).
        const QString printedText = pdftools::output("pdftotext", {path, QStringLiteral("-")}).simplified();
        const QString caption = window == ocul::pWnd1 ? QString::fromStdString(ocul::valuesText()) : QString();
        QCOMPARE(printedText, (area->window()->windowTitle() + QLatin1Char(' ') + caption).trimmed());

        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        QProcess list;
        list.start(pdfimages, {QStringLiteral("-list"), path});
        QVERIFY(list.waitForFinished());
        const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);  // two heading lines, one image
        const QStringList f = lines[2].split(' ', Qt::SkipEmptyParts);
        QVERIFY2(f.size() >= 14, qPrintable(lines[2]));
        QCOMPARE(f[2], QStringLiteral("image"));
        QCOMPARE(f[8], QStringLiteral("image"));  // Flate, not jpeg
        QCOMPARE(f[12], QStringLiteral("600"));
        QCOMPARE(f[13], QStringLiteral("600"));

        // The image in the file is the picture drawn again at 600 dpi across the page's
        // width (the pictures are wider than a landscape page), every pixel.
        const int width = f[3].toInt();
        const qreal scale = qreal(width) / window->drawingAreaSize().width;
        QProcess extract;
        extract.start(pdfimages, {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("page"))});
        QVERIFY(extract.waitForFinished());
        const QImage printed(dir.filePath(QStringLiteral("page-000.png")));
        QVERIFY(!printed.isNull());
        const QImage sharp = CP::internal::redrawnPicture(*window, scale);
        QCOMPARE(printed.size(), sharp.size());
        QCOMPARE(differingPixels(printed, sharp), 0LL);
        QFile::remove(path);
        QFile::remove(dir.filePath(QStringLiteral("page-000.png")));
    }
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--draw-reference") == 0) return drawReference(argc, argv);
    QApplication app(argc, argv);
    TestExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export.moc"
