// The application's style: the menu bar's overflow icon is read only when drawn, and is
// then the style's own icon; the menu bar and its menus use the face of the windows' text.
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QtTest>

#include "platform/internal/app_style.h"
#include "platform/internal/bridge.h"
#include "platform/menu.h"

namespace {

const CP::MenuItemLayout fileItems[] = {{"&Setup ", 101}, {"E&xit", 102}};
const CP::MenuItemLayout lensItems[] = {{"4.5 dpt", 113}, {"No Glasses", 123}};
const CP::MenuPopupLayout popups[] = {{"&File", fileItems}, {"Con&vex Lense", lensItems}};
const CP::MenuLayout testMenu = {"StyleMenu", popups};

/// Whether an image-format plugin is mapped into this process (false where /proc is absent).
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/imageformats/");
}

}  // namespace

class TestAppStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CP::internal::installApplicationStyle(); }

    void overflowIconIsReadWhenDrawnAndIsTheStylesOwn() {
        QMainWindow top;
        CPMenu menu{CPResourceId(testMenu)};
        QMenuBar* bar = CP::internal::buildMenuBar(&menu, &top);
        top.setMenuBar(bar);
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow != nullptr);
        QVERIFY(!imagePluginLoaded());  // making the bar read no image file
        QVERIFY(!overflow->icon().isNull());

        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr && style->baseStyle() != nullptr);
        const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        for (const int side : {8, 16, 32}) {
            const QImage shown = overflow->icon().pixmap(QSize(side, side)).toImage();
            const QImage expected = own.pixmap(QSize(side, side)).toImage();
            QVERIFY(!shown.isNull());
            QCOMPARE(shown.size(), expected.size());
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        }
        // A copy of the icon made before it was drawn shows the same.
        const QIcon copy = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(copy.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32),
                 own.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void menusUseTheFaceOfTheWindowsText() {
        QMainWindow top;
        CPMenu menu{CPResourceId(testMenu)};
        QMenuBar* bar = CP::internal::buildMenuBar(&menu, &top);
        const QString face = QFontInfo(QFont(QStringLiteral("Arial"))).family();
        QCOMPARE(QFontInfo(bar->font()).family(), face);
        QCOMPARE(bar->font().pointSizeF(), QApplication::font(bar).pointSizeF());
        int menus = 0;
        for (QAction* popup : bar->actions()) {
            QVERIFY(popup->menu() != nullptr);
            QCOMPARE(QFontInfo(popup->menu()->font()).family(), face);
            ++menus;
        }
        QCOMPARE(menus, 2);
    }
};

QTEST_MAIN(TestAppStyle)
#include "tst_app_style.moc"
