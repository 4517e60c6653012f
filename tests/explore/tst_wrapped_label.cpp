// The label that keeps its heights: for every width, text, font and margin it answers what a
// plain QLabel answers, so a window laid out with it is laid out as with QLabel; a text,
// font or margin changed after a question is answered anew.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "explore/wrapped_label.h"

using ocul::explore::WrappedLabel;

class TestWrappedLabel : public QObject {
    Q_OBJECT
private slots:
    void answersAsAPlainLabelDoes() {
        const QString texts[] = {
            QString(),
            QStringLiteral("The chart stands at 50.0 cm (2.00 D)."),
            QStringLiteral("A grating is seen while its contrast on the retina stays above the threshold. A letter "
                           "is read from its band of 1 to 2.5 cycles per letter."),
            QStringLiteral("Two lines,\nthe second one longer than the first by far"),
        };
        WrappedLabel kept;
        QLabel plain;
        for (bool wrap : {true, false})
            for (const QString& text : texts)
                for (int pixels : {11, 13, 26})
                    for (int margin : {0, 3}) {
                        for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) {
                            label->setWordWrap(wrap);
                            label->setText(text);
                            QFont font = label->font();
                            font.setPixelSize(pixels);
                            label->setFont(font);
                            label->setMargin(margin);
                        }
                        // Each width twice and in turn with another, as a layout asks.
                        for (int width : {40, 120, 320, 120, 320, 640, 40, 40})
                            QCOMPARE(kept.heightForWidth(width), plain.heightForWidth(width));
                    }
        // The same text set again, then another: the kept height goes with its text.
        kept.setWordWrap(true);
        plain.setWordWrap(true);
        kept.setText(texts[2]);
        plain.setText(texts[2]);
        const int before = kept.heightForWidth(120);
        QCOMPARE(before, plain.heightForWidth(120));
        kept.setText(texts[1]);
        plain.setText(texts[1]);
        QCOMPARE(kept.heightForWidth(120), plain.heightForWidth(120));
        QVERIFY(kept.heightForWidth(120) < before);
        kept.setContentsMargins(0, 10, 0, 10);
        plain.setContentsMargins(0, 10, 0, 10);
        QCOMPARE(kept.heightForWidth(120), plain.heightForWidth(120));
    }
};

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrapped_label.moc"
