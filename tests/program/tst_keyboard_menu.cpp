// The right-button menu from the keyboard: Shift+F10 and the Menu key open it over the
// middle of the picture in the main and the numeric window, wherever the window's focus is
// (a panel's button, the drawing area), and its Copy Picture copies that window's picture.
// Other modifiers leave the keys alone.
#include <QtTest>

#include <QClipboard>
#include <QMenu>
#include <QPushButton>

#include "fixture.h"
#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"

namespace {

/// What the menu a key opened held, and where it opened.
struct Opened {
    bool open = false;
    QStringList items;
    QPoint at;
};

/// Presses the key on the widget; a menu that opens is read, then Copy Picture chosen.
Opened pressAndCopy(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Opened seen;
    // The menu runs its own event loop; a timer in it finds the menu once it is shown.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        poll.stop();
        seen.open = true;
        seen.at = menu->pos();
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) seen.items << a->text();
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Copy Picture")) {
                menu->close();
                a->trigger();
            }
    });
    poll.start();
    QTest::keyClick(target, key, modifiers);
    QTest::qWait(50);  // time for a menu to show that no key opened
    return seen;
}

}  // namespace

class TestKeyboardMenu : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture_.stop(); }

    void keysOpenTheMenuOfTheWindow_data() {
        QTest::addColumn<int>("window");  // 1 main, 2 numeric
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        const int shift = int(Qt::ShiftModifier), none = int(Qt::NoModifier);
        QTest::newRow("main, Shift+F10 on a panel's button") << 1 << true << int(Qt::Key_F10) << shift << true;
        QTest::newRow("main, Menu on the picture") << 1 << false << int(Qt::Key_Menu) << none << true;
        QTest::newRow("numeric, Shift+F10") << 2 << false << int(Qt::Key_F10) << shift << true;
        QTest::newRow("numeric, Menu") << 2 << false << int(Qt::Key_Menu) << none << true;
        QTest::newRow("F10 alone") << 1 << false << int(Qt::Key_F10) << none << false;
        QTest::newRow("Ctrl+Shift+F10") << 1 << false << int(Qt::Key_F10) << (shift | int(Qt::ControlModifier))
                                        << false;
        QTest::newRow("Ctrl+Menu") << 2 << false << int(Qt::Key_Menu) << int(Qt::ControlModifier) << false;
    }
    void keysOpenTheMenuOfTheWindow() {
        QFETCH(int, window);
        QFETCH(bool, onButton);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        fixture_.start(1024, 768);
        CPWindow* win = window == 1 ? ocul::pWnd1 : ocul::pWnd2;
        QWidget* area = CP::internal::drawingArea(win);
        QWidget* target = area;
        if (onButton) {
            target = area->findChild<QPushButton*>();
            QVERIFY(target != nullptr);
        }
        QGuiApplication::clipboard()->clear();
        const Opened seen = pressAndCopy(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(seen.open, opens);
        if (!opens) {
            QVERIFY(QGuiApplication::clipboard()->image().isNull());
            return;
        }
        QVERIFY(seen.items.contains(QStringLiteral("Copy Picture")));
        QVERIFY(seen.items.contains(QStringLiteral("Print\u2026")));
        QCOMPARE(seen.at, area->mapToGlobal(area->rect().center()));
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied, CP::internal::pictureOf(win).convertToFormat(QImage::Format_RGB32));
    }

private:
    ProgramFixture fixture_;
};

QTEST_MAIN(TestKeyboardMenu)
#include "tst_keyboard_menu.moc"
