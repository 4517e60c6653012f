// The analysis windows' common part: the change-notice listener while shown, Escape, the
// kept place.
#include "explore/analysis_window.h"

#include <QKeyEvent>

#include "explore/window_kinds.h"
#include "platform/settings.h"

namespace ocul::explore {

AnalysisWindow::AnalysisWindow(Window kind, QWidget* owner)
    : QWidget(owner, owner != nullptr ? Qt::Tool : Qt::Window), kind_(kind) {}

AnalysisWindow::~AnalysisWindow() {
    if (listener_ != 0) removeChangeListener(listener_);
}

void AnalysisWindow::follow(SceneChange change) {
    if (changesOptics(change)) refresh();
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    if (listener_ == 0) listener_ = addChangeListener([this](SceneChange change) { follow(change); });
    refresh();
    QWidget::showEvent(event);
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    // Its place is a preference of the user's, kept for the next run.
    keepPlace();
    // A closed window costs nothing: it no longer follows the scene.
    if (listener_ != 0) removeChangeListener(listener_);
    listener_ = 0;
    QWidget::hideEvent(event);
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AnalysisWindow::keepPlace() const {
    const QPoint at = pos();  // the frame's top-left corner
    CP::setSettingRect(windowKind(kind_).settingsKey, {at.x(), at.y(), width(), height()});
}

bool AnalysisWindow::keptPlace(QRect& place) const {
    CP::SettingRect kept;
    if (!CP::settingRect(windowKind(kind_).settingsKey, kept)) return false;
    place = QRect(kept.x, kept.y, kept.width, kept.height);
    return true;
}

}  // namespace ocul::explore
