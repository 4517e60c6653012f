#pragma once
// Helpers for the tests of the menus, the setup dialog and the About box: find the real
// menu actions and dialog controls, record what the numeric window writes, close the
// message boxes the program opens, and snapshot the main window's picture.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <functional>
#include <locale>
#include <optional>
#include <regex>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "numeric/numeric_window.h"
#include "box_texts.h"
#include "fixture.h"
#include "interaction/mouse.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "model/state.h"
#include "render/main_window.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

namespace menutest {

/// The screen the tests of this folder pretend: small pictures keep the many full redraws
/// and picture comparisons fast, and no size depends on the machine.
constexpr int screenWidth = 800;
constexpr int screenHeight = 600;

/// The main window's top-level widget, found by its title.
inline QWidget* mainWindowWidget() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QCoreApplication::translate("Windows", "Eye Simulation")) return w;
    return nullptr;
}

/// The action of item `item` in the drop-down menu `popup` of the main window's menu bar
/// (texts with their "&" marks), or nullptr.
inline QAction* menuAction(const QString& popup, const QString& item) {
    QWidget* top = mainWindowWidget();
    if (top == nullptr) return nullptr;
    for (QMenuBar* bar : top->findChildren<QMenuBar*>())
        for (QAction* drop : bar->actions())
            if (drop->text() == popup && drop->menu() != nullptr)
                for (QAction* action : drop->menu()->actions())
                    if (action->text() == item) return action;
    return nullptr;
}

/// The widget of control `id` of an open dialog.
template <typename W>
W* control(QWidget* dialog, int id) {
    return dialog == nullptr ? nullptr : dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
}

using programtest::BoxTexts;

/// A message box the program showed: its caption and text.
struct Message {
    QString caption;
    QString text;
};

/// While alive, closes every message box that becomes the active modal widget with a key
/// click on its OK button (Return), and records it.
class MessageCloser {
public:
    MessageCloser() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeActiveBox(); });
        timer_.start();
    }
    std::vector<Message> messages;
private:
    void closeActiveBox() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) return;
        messages.push_back({box->windowTitle(), box->text()});
        QTest::keyClick(box, Qt::Key_Return);
    }
    QTimer timer_;
};

/// What a std::istringstream in the classic locale reads from a text as a double; nullopt
/// where the stream fails. The reference for what OK must store.
inline std::optional<double> streamRead(const std::string& text) {
    std::istringstream is(text);
    is.imbue(std::locale::classic());
    double value = 0.0;
    if (!(is >> value)) return std::nullopt;
    return value;
}

/// What OK must store from a field's text: the stream's reading, with a comma right after
/// the leading blanks, sign and digits taken as the decimal point ("1,45" is 1.45).
inline std::optional<double> fieldRead(const std::string& text) {
    static const std::regex leadingDigitsAndComma("^[ \t\n\v\f\r]*[+-]?[0-9]+,");
    std::smatch match;
    if (!std::regex_search(text, match, leadingDigitsAndComma)) return streamRead(text);
    std::string pointed = text;
    pointed[std::size_t(match.length(0)) - 1] = '.';
    return streamRead(pointed);
}

/// The main window's picture, pixel by pixel.
inline programtest::Picture picture() { return programtest::picture(ocul::pWnd1); }

/// What happened during one use of a modal dialog.
struct DialogRun {
    bool opened = false;    ///< a modal widget was up when the steps ran
    QString title;          ///< its window title
    bool leftOpen = false;  ///< the steps did not close it (the helper closed it then)
};

/// Calls `open` (a handler that shows `dialog` modally); once the dialog is up, runs
/// `steps` on its widget. If the steps leave it open it is closed, so no test can hang.
inline DialogRun runModal(CPDialog& dialog, void (*open)(), const std::function<void(QWidget*)>& steps) {
    DialogRun run;
    QTimer::singleShot(0, [&] {
        QWidget* widget = QApplication::activeModalWidget();
        run.opened = widget != nullptr && dialog.isOpen();
        if (widget != nullptr) run.title = widget->windowTitle();
        if (run.opened) steps(widget);
        run.leftOpen = dialog.isOpen();
        if (run.leftOpen) dialog.close(0);
    });
    open();
    return run;
}

/// runModal for the setup dialog, opened by its menu handler.
inline DialogRun runSetup(const std::function<void(QWidget*)>& steps) {
    return runModal(ocul::dlg, ocul::menuSetup, steps);
}

/// The five edit fields of the setup dialog, top to bottom (n[0] .. n[3], ng).
inline std::vector<QLineEdit*> setupFields(QWidget* dialog) {
    std::vector<QLineEdit*> fields;
    for (int id : {101, 102, 103, 104, 108}) fields.push_back(control<QLineEdit>(dialog, id));
    return fields;
}

/// The model values the setup dialog can change, and those it must leave alone.
struct Indices {
    double n0, n1, n2, n3, ng;
    static Indices current() { return {ocul::n[0], ocul::n[1], ocul::n[2], ocul::n[3], ocul::ng}; }
    /// Field order: 0..3 the eye's media, 4 the glass.
    double at(int field) const {
        const double values[] = {n0, n1, n2, n3, ng};
        return values[field];
    }
    void store() const {
        ocul::n[0] = n0;
        ocul::n[1] = n1;
        ocul::n[2] = n2;
        ocul::n[3] = n3;
        ocul::ng = ng;
    }
    bool operator==(const Indices&) const = default;
};

}  // namespace menutest

namespace menutest {

/// Replaces the text of an edit field the way a user does: select all, then type.
inline void typeInto(QLineEdit* field, const QString& text) {
    if (field == nullptr) return;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(field, text);
}

/// The texts of the five fields, top to bottom.
inline QStringList fieldTexts(QWidget* dialog) {
    QStringList texts;
    for (QLineEdit* field : setupFields(dialog)) texts << (field != nullptr ? field->text() : QStringLiteral("<missing>"));
    return texts;
}

inline void clickButton(QWidget* dialog, int id) {
    if (auto* button = control<QPushButton>(dialog, id)) QTest::mouseClick(button, Qt::LeftButton);
}

/// The setup dialog's buttons.
constexpr int okButton = 105;
constexpr int cancelButton = 106;
constexpr int defaultButton = 107;

/// The letter after a single "&" of a caption ("Re&veal": v) as written; none for a text
/// without one ("&&" is a plain ampersand).
inline QChar mnemonic(const QString& text) {
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != QLatin1Char('&')) continue;
        if (text[k + 1] == QLatin1Char('&')) {
            ++k;
            continue;
        }
        return text[k + 1];
    }
    return QChar();
}

/// Answers the file dialog the next command opens as a user does: in `folder`, types
/// `typed` and saves. `*seen` is set once it was answered (check it after the command).
inline void answerFileDialog(const QString& folder, const QString& typed, bool* seen) {
    QTimer::singleShot(0, [folder, typed, seen] {
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        *seen = true;
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
}

}  // namespace menutest

/// QCOMPARE of doubles forgives a relative 1e-12; the values here must be the same bits
/// (up to the sign of zero, which the tests check where it matters).
#define COMPARE_EXACTLY(actual, expected)                                                        \
    QVERIFY2(double(actual) == double(expected),                                                 \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                  \
                            .arg(QStringLiteral(#actual))                                        \
                            .arg(double(actual), 0, 'g', 17)                                     \
                            .arg(double(expected), 0, 'g', 17)))
