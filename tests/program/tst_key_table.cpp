// The one table of the keys and what is written from it: the manual page's KEYS section
// lists exactly its entries, in its order; the main window's description names each.
#include <QtTest>

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>

#include "fixture.h"
#include "interaction/key_table.h"
#include "platform/internal/bridge.h"

class TestKeyTable : public QObject {
    Q_OBJECT
private slots:
    void manualPageListsTheKeysOfTheTable() {
        QFile page(QStringLiteral(OCUL_MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("\n.SH KEYS\n"));
        QVERIFY(start >= 0);
        const qsizetype end = text.indexOf(QStringLiteral("\n.SH "), start + 1);
        const QString section = text.mid(start, end - start);
        // .TP, .B the keys, the sentence.
        static const QRegularExpression entry(QStringLiteral("\n\\.TP\n\\.B ([^\n]+)\n([^\n]+)"));
        QStringList listed;
        for (auto it = entry.globalMatch(section); it.hasNext();) {
            const auto m = it.next();
            listed << m.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-")) + QStringLiteral(" | ") +
                          m.captured(2);
        }
        QStringList table;
        for (const ocul::KeyEntry& k : ocul::keyTable()) {
            QString action = QString::fromUtf8(k.action);
            action[0] = action[0].toUpper();
            table << QString::fromUtf8(k.keys) + QStringLiteral(" | ") + action + QLatin1Char('.');
        }
        QCOMPARE(listed, table);
    }

    void mainWindowDescriptionNamesEveryKey() {
        ProgramFixture fixture;
        fixture.start(1024, 768);
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(CP::internal::drawingArea(ocul::pWnd1));
        const QString description = area->text(QAccessible::Description);
        for (const ocul::KeyEntry& k : ocul::keyTable())
            QVERIFY2(description.contains(QString::fromUtf8(k.keys) + QLatin1Char(' ') + QString::fromUtf8(k.action)),
                     k.keys);
        fixture.stop();
    }
};

QTEST_MAIN(TestKeyTable)
#include "tst_key_table.moc"
