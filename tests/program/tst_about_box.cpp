// The About box on the real program: its texts, and every way of closing it leaves the
// model and the picture as they were.
#include <QtTest>

#include <cstdint>
#include <vector>

#include "menu_fixture.h"
#include "model/state.h"
#include "shell/oculwind.h"

using namespace menutest;

namespace {

enum class Closing { OkClick, Enter, Escape, CloseButton };

void closeAboutBox(QWidget* box, Closing how) {
    switch (how) {
    case Closing::OkClick: {
        auto* ok = control<QPushButton>(box, 1);
        QVERIFY(ok != nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    }
    case Closing::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    case Closing::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case Closing::CloseButton: box->close(); break;  // what the caption's close button sends
    }
}

/// Everything in the model the About box must not touch.
struct ModelValues {
    Indices indices;
    double dpt, a0, b0, r1, r2, tFactor;
    static ModelValues current() {
        return {Indices::current(), ocul::dpt, ocul::a0, ocul::b0, ocul::r[1], ocul::r[2], ocul::tFactor};
    }
    bool operator==(const ModelValues&) const = default;
};

}  // namespace

Q_DECLARE_METATYPE(Closing)

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(screenWidth, screenHeight); }
    void cleanup() { fixture_.stop(); }

    void showsNameTextCreditsAndVersion();
    void everyWayOfClosingLeavesTheModelAlone_data();
    void everyWayOfClosingLeavesTheModelAlone();

private:
    ProgramFixture fixture_;
};

void TestAboutBox::showsNameTextCreditsAndVersion() {
    QString text;
    bool okIsDefault = false;
    QString okText;
    QSize needed, given;
    const DialogRun run = runModal(ocul::aboutDialog, ocul::aboutInfo, [&](QWidget* box) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            text += label->text();
            if (!label->text().contains("O C U L")) continue;
            // The text block does not wrap: every line must fit the block's width, and
            // all lines its height, in the dialog's font.
            needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, label->text()).size();
            given = label->contentsRect().size();
        }
        if (auto* ok = control<QPushButton>(box, 1)) {
            okIsDefault = ok->isDefault();
            okText = ok->text();
        }
        ocul::shutAboutBox();
    });
    QVERIFY(run.opened);
    QCOMPARE(run.title, QStringLiteral("About This Program"));
    QVERIFY(!run.leftOpen);
    // The paragraphs in their order, each separated from the next by one blank line.
    const qsizetype name = text.indexOf("O C U L\n\n");
    const qsizetype purpose = text.indexOf("\n\nA simulation of the human's eye.\n\n");
    const qsizetype version = text.indexOf("\n\nVersion 2.2, Nov. 2000");
    QVERIFY2(name == 0, qPrintable(text));
    QVERIFY2(purpose > name, qPrintable(text));
    QVERIFY2(version > purpose + 40, qPrintable(text));  // a credits block between them
    QVERIFY(text.endsWith("Version 2.2, Nov. 2000"));
    QVERIFY(okIsDefault);
    QVERIFY(okText.contains("OK"));
    QVERIFY2(needed.width() <= given.width() && needed.height() <= given.height(),
             qPrintable(QStringLiteral("text %1 x %2 in a block of %3 x %4")
                            .arg(needed.width()).arg(needed.height()).arg(given.width()).arg(given.height())));
}

void TestAboutBox::everyWayOfClosingLeavesTheModelAlone_data() {
    QTest::addColumn<Closing>("how");
    QTest::newRow("OK button") << Closing::OkClick;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("close button") << Closing::CloseButton;
}

void TestAboutBox::everyWayOfClosingLeavesTheModelAlone() {
    QFETCH(Closing, how);
    ocul::dpt = -2.5;
    ocul::glCalcAndNewSit();
    const ModelValues before = ModelValues::current();
    const programtest::Picture pictureBefore = picture();
    BoxTexts boxes;
    // Twice: the box can be opened again after each use.
    for (int use = 0; use < 2; ++use) {
        const DialogRun run = runModal(ocul::aboutDialog, ocul::aboutInfo,
                                       [&](QWidget* box) { closeAboutBox(box, how); });
        QVERIFY(run.opened);
        QVERIFY(!run.leftOpen);
        QVERIFY(!ocul::aboutDialog.isOpen());
    }
    QVERIFY(ModelValues::current() == before);
    QVERIFY(picture() == pictureBefore);
    QCOMPARE(boxes.writes(3) + boxes.writes(7), 0);
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
