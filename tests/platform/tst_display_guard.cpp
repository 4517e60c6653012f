// The start-up guard for a display that cannot be opened holds Qt's messages back only
// while the application object is made: on release every held message reaches the handler
// installed before, in its order and with its category, and later messages go straight
// to it. (Its exit on a display that cannot be opened is run by the end-to-end tests.)
#include <QtTest>

#include <QLoggingCategory>
#include <QStringList>

#include "platform/internal/display_check.h"

namespace {

QStringList received;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const char* kind = type == QtDebugMsg ? "debug" : type == QtInfoMsg ? "info"
                       : type == QtWarningMsg ? "warning" : "other";
    received << QStringLiteral("%1 %2: %3")
                    .arg(QLatin1String(kind),
                         QLatin1String(context.category != nullptr ? context.category : "-"), text);
}

Q_LOGGING_CATEGORY(lcProbe, "ocul.probe")

}  // namespace

class TestDisplayGuard : public QObject {
    Q_OBJECT
private slots:
    void heldMessagesGoOutInOrderOnRelease();
    void releaseOnceOnly();
};

void TestDisplayGuard::heldMessagesGoOutInOrderOnRelease() {
    received.clear();
    const QtMessageHandler before = qInstallMessageHandler(capture);
    {
        CP::internal::DisplayGuard guard("/usr/bin/ocul");
        qWarning("first");
        qCDebug(lcProbe) << "second";
        qInfo("third");
        QVERIFY2(received.isEmpty(), qPrintable(received.join(u'\n')));
        guard.release();
        QCOMPARE(received, QStringList({QStringLiteral("warning default: first"),
                                        QStringLiteral("debug ocul.probe: second"),
                                        QStringLiteral("info default: third")}));
        qWarning("after the release");
        QCOMPARE(received.size(), 4);
        QCOMPARE(received.last(), QStringLiteral("warning default: after the release"));
    }
    // The guard's end released nothing twice and left the handler as it found it.
    QCOMPARE(received.size(), 4);
    QVERIFY(qInstallMessageHandler(before) == &capture);
}

void TestDisplayGuard::releaseOnceOnly() {
    received.clear();
    const QtMessageHandler before = qInstallMessageHandler(capture);
    {
        CP::internal::DisplayGuard guard(nullptr);
        qWarning("held");
    }  // released by its end
    QCOMPARE(received, QStringList({QStringLiteral("warning default: held")}));
    qWarning("straight");
    QCOMPARE(received.size(), 2);
    QVERIFY(qInstallMessageHandler(before) == &capture);
}

QTEST_GUILESS_MAIN(TestDisplayGuard)
#include "tst_display_guard.moc"
