// Building the widgets of a dialog or panel from its layout: one widget per control at
// its place in pixels, in layout order (which is the tab order).
#include <algorithm>
#include <climits>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QString>

#include "platform/internal/dialog_impl.h"

namespace {

using CP::ControlKind;

// A panel inside a window: Tab and Backtab cycle among the panel's own controls, as in
// a dialog, instead of wandering into the window and the other panel.
class PanelFrame : public QFrame {
public:
    explicit PanelFrame(QWidget* parent) : QFrame(parent) {}

protected:
    bool focusNextPrevChild(bool next) override {
        QList<QWidget*> chain;
        for (QObject* child : children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w != nullptr && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                chain.append(w);
        }
        if (chain.isEmpty()) return QFrame::focusNextPrevChild(next);
        const qsizetype at = chain.indexOf(QApplication::focusWidget());
        const qsizetype n = chain.size();
        const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
        chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

// A dialog shown modally: it takes the activation and the keyboard focus starts on the
// first control of its layout, at every show.
class ModalDialog : public QDialog {
public:
    ModalDialog(CPDialog::Impl& impl, QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), impl_(impl) {}

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (QWidget* first = impl_.firstFocusControl()) first->setFocus(Qt::ActiveWindowFocusReason);
        activateWindow();
    }

private:
    CPDialog::Impl& impl_;
};

// A push button whose underlined letter (Alt+O for "Zoom &out") presses it at once, each
// time. Qt's own buttons animate such a press and click only when the animation ends, a
// tenth of a second after the last press, so quick presses merge into one.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();  // does nothing while the button is disabled
            return true;
        }
        return QPushButton::event(event);  // an ambiguous letter moves the focus, as before
    }
};

QWidget* makeControl(const CP::ControlLayout& layout, QWidget* parent, bool modal) {
    switch (layout.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new PushButton(parent);
        // In a dialog the default follows the focus among the push buttons, as on every
        // desktop: Enter presses the button that has the focus, and from an edit field the
        // layout's default button (OK). A panel's buttons take no Enter.
        button->setAutoDefault(modal);
        button->setDefault(layout.kind == ControlKind::DefaultPushButton);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(true);
        edit->setMaxLength(INT_MAX);  // any text: no limit of the field's own
        return edit;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);
        return label;
    }
    case ControlKind::RecessedFrame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return frame;
    }
    case ControlKind::HorizontalLine:
    case ControlKind::VerticalLine: {
        auto* line = new QFrame(parent);
        line->setFrameStyle((layout.kind == ControlKind::HorizontalLine ? QFrame::HLine : QFrame::VLine) |
                            QFrame::Sunken);
        return line;
    }
    }
    return new QWidget(parent);
}

bool takesFocus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

}  // namespace

namespace CP::internal {

void applyControlText(QWidget* control, const std::string& text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A caption is the program's text (it reads it back as set); the button shows its translation.
        button->setText(QCoreApplication::translate("Dialog", text.c_str()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->text() != shown) {
            edit->setText(shown);
            edit->setCursorPosition(0);  // a long text shows its beginning
        }
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(QCoreApplication::translate("Dialog", text.c_str()));
    }
}

}  // namespace CP::internal

namespace {

/// An edit field is named for assistive technology by the label on its row to its left
/// (the one that overlaps it most in height), its colon left off: "Brechzahl Linse".
void nameFieldsByTheirLabels(const CP::DialogLayout& layout, QWidget* frame) {
    for (const CP::ControlLayout& field : layout.controls) {
        if (field.kind != ControlKind::Edit || field.id == 0) continue;
        const CP::ControlLayout* best = nullptr;
        int bestOverlap = 0;
        for (const CP::ControlLayout& label : layout.controls) {
            if (label.kind != ControlKind::Label || label.text == nullptr || label.x + label.w > field.x) continue;
            const int overlap = std::min(label.y + label.h, field.y + field.h) - std::max(label.y, field.y);
            if (overlap > bestOverlap) {
                best = &label;
                bestOverlap = overlap;
            }
        }
        auto* edit = frame->findChild<QLineEdit*>(QStringLiteral("control%1").arg(field.id));
        if (best == nullptr || edit == nullptr) continue;
        QString name = QCoreApplication::translate("Dialog", best->text).trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        edit->setAccessibleName(name);
    }
}

}  // namespace

QWidget* CPDialog::Impl::ensureWidget(QWidget* parent, bool modal) {
    if (widget != nullptr) {
        const bool isModal = qobject_cast<QDialog*>(widget.data()) != nullptr;
        if (widget->parentWidget() == parent && isModal == modal) return widget;
        delete widget.data();
    }
    for (auto& entry : controls) entry.second.widget = nullptr;
    if (layout == nullptr) {
        widget = modal ? new QDialog(parent) : new QWidget(parent);
        return widget;
    }

    const QFont font = CP::internal::layoutFont(*layout);
    base = CP::internal::baseUnits(font);
    QWidget* frame = nullptr;
    if (modal) {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
        if (layout->frame == CP::DialogFrame::Caption)
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        else
            flags |= Qt::FramelessWindowHint;
        auto* dialog = new ModalDialog(*this, parent, flags);
        dialog->setSizeGripEnabled(false);
        dialog->setWindowTitle(layout->title ? QCoreApplication::translate("Dialog", layout->title) : QString());
        frame = dialog;
    } else {
        auto* panel = new PanelFrame(parent);
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setLineWidth(1);
        panel->setAutoFillBackground(true);  // lies over the picture
        frame = panel;
    }
    frame->setObjectName(QString::fromUtf8(layout->name ? layout->name : ""));
    frame->setFont(font);
    frame->setFixedSize(CP::internal::dialogSize(*layout, base));

    QWidget* previous = nullptr;
    for (const CP::ControlLayout& entry : layout->controls) {
        QWidget* control = makeControl(entry, frame, modal);
        control->setObjectName(QStringLiteral("control%1").arg(entry.id));
        control->setGeometry(CP::internal::controlRect(entry, base));
        if (entry.id != 0) {
            Control& bound = controls[entry.id];
            bound.widget = control;
            CP::internal::applyControlText(control, bound.text);
            if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setReadOnly(bound.readOnly);
        } else if (entry.text != nullptr) {
            CP::internal::applyControlText(control, entry.text);
        }
        const int id = entry.id;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QObject::connect(button, &QPushButton::clicked, button, [this, id] { press(id); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(control); edit != nullptr && id != 0) {
            // The field's text is kept here too, so it is readable whatever becomes of
            // the widgets.
            QObject::connect(edit, &QLineEdit::textChanged, edit,
                             [this, id](const QString& text) { controls[id].text = text.toStdString(); });
        }
        if (takesFocus(control)) {
            if (previous != nullptr) QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
    nameFieldsByTheirLabels(*layout, frame);
    widget = frame;
    return frame;
}

QWidget* CPDialog::Impl::firstFocusControl() const {
    if (widget == nullptr) return nullptr;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && w->isEnabled() && takesFocus(w)) return w;
    }
    return nullptr;
}
