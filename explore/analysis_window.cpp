// The analysis windows' common part: the change-notice listener while shown, Escape, the
// kept place.
#include "explore/analysis_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPalette>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "explore/window_kinds.h"
#include "explore/window_place.h"
#include "platform/accessible_widget.h"
#include "platform/keys.h"
#include "platform/settings.h"

namespace ocul::explore {

namespace {

/// Further than this from the place it was given, the window was moved by the user (a window
/// manager may nudge a window by a pixel or two).
constexpr int kMovedByUser = 4;

/// The lines of text a window shows at least in the column while there is room.
constexpr int kLeastLines = 7;

std::string movedKey(Window kind) { return std::string(windowKind(kind).settingsKey) + "Moved"; }

}  // namespace

AnalysisWindow::AnalysisWindow(Window kind, QWidget* owner)
    : QWidget(owner, owner != nullptr ? Qt::Tool : Qt::Window), kind_(kind) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A frame (a dialog for the exercise), and its figures as a Text in the window's body
    // (marked before any accessibility event asks for the widgets' interfaces).
    CP::setAccessibleWindowRole(this, kind == Window::Exercise ? CP::WindowRole::Dialog : CP::WindowRole::Frame);
    body_ = new QWidget;
    CP::makeAccessibleReadout(body_);
    scroll->setWidget(body_);
    layout->addWidget(scroll);
    // Shift+F10 and the Menu key open the menu of the widget with the focus.
    CP::enableKeyboardContextMenus();
}

AnalysisWindow::~AnalysisWindow() {
    if (listener_ != 0) removeChangeListener(listener_);
}

bool AnalysisWindow::placedByUser() const {
    return userPlace_ || (arrangedAt_ && (geometry().topLeft() - *arrangedAt_).manhattanLength() > kMovedByUser);
}

int AnalysisWindow::leastHeight() const {
    return std::min(natural_.height(), kLeastLines * fontMetrics().lineSpacing());
}

void AnalysisWindow::arrangeAt(QRect area) {
    setGeometry(area);
    arrangedAt_ = area.topLeft();
    userPlace_ = false;
}

void AnalysisWindow::placeAsTheUserDid(QRect area) {
    setGeometry(area);
    userPlace_ = true;
}

QImage AnalysisWindow::renderForPrint(qreal dpr) {
    QWidget* content = body();
    QImage image((QSizeF(content->size()) * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(content->palette().color(QPalette::Window));
    beginPrint(dpr);
    // Drawn twice: a control drawn the first time after its window's state changed can still
    // show the old state (the pupil slider's ticks keep the active window's colour); the
    // second drawing is the settled one, the same at every call.
    content->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    content->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    endPrint();
    return image;
}

void AnalysisWindow::showOffscreen() {
    offscreen_ = true;
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    firstShown();
}

void AnalysisWindow::follow(SceneChange change) {
    if (changesOptics(change)) refresh();
}

void AnalysisWindow::tellReadout(bool announce) {
    if (body_->accessibleName().isEmpty()) body_->setAccessibleName(windowTitle());
    describeWidgets();
    const QString now = readout();
    CP::setReadoutText(body_, now, announce && now != CP::readoutText(body_));
}

void AnalysisWindow::styleForProjector(bool on) {
    applyProjectorStyle(on);
    // A body kept as wide as its content (the window scrolls instead of clipping) keeps
    // that in the new text size.
    if (body_->minimumWidth() > 0) {
        body_->setMinimumWidth(0);
        body_->setMinimumWidth(body_->sizeHint().width());
    }
}

void AnalysisWindow::applyProjectorStyle(bool on) {
    if (!on) {
        setFont(QFont());
        setPalette(QPalette());
        return;
    }
    QFont large = QApplication::font();
    // Twice the letters' height at least: glyphs do not scale to the pixel exactly.
    large.setPixelSize(2 * QFontInfo(QApplication::font()).pixelSize() + 2);
    setFont(large);
    QPalette p(Qt::black, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::black);
    // Greyed notes and disabled buttons stay readable (12.6:1 on white).
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Highlight, QColor(0, 40, 140));
    p.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(p);
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    if (listener_ == 0)
        listener_ = addChangeListener([this](SceneChange change) {
            follow(change);
            // A drag's steps change the figures on the screen; readers hear them at its end.
            if (!dragStep(change)) tellReadout(true);
        });
    refresh();
    // Opened: what it shows is told (the exercise's task, say).
    tellReadout(true);
    QWidget::showEvent(event);
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    // Its place is a preference of the user's, kept for the next run; a window shown for a
    // printout has none.
    if (!offscreen_) keepPlace();
    // A closed window costs nothing: it no longer follows the scene.
    if (listener_ != 0) removeChangeListener(listener_);
    listener_ = 0;
    QWidget::hideEvent(event);
    if (!event->spontaneous() && !offscreen_) windowClosed();
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void showFigure(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
    label->setVisible(!text.isEmpty());
}

void AnalysisWindow::keepPlace() const {
    const QRect area = geometry();
    CP::setSettingRect(windowKind(kind_).settingsKey, {area.x(), area.y(), area.width(), area.height()});
    CP::setSettingFlag(movedKey(kind_).c_str(), placedByUser());
}

bool AnalysisWindow::keptPlace(QRect& place) const {
    CP::SettingRect kept;
    if (!CP::settingFlag(movedKey(kind_).c_str(), false)) return false;
    if (!CP::settingRect(windowKind(kind_).settingsKey, kept)) return false;
    place = QRect(kept.x, kept.y, kept.width, kept.height);
    return true;
}

}  // namespace ocul::explore
