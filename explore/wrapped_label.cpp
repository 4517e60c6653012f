// The word-wrapped label's kept heights.
#include "explore/wrapped_label.h"

#include <QEvent>

namespace ocul::explore {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

WrappedLabel::Kept WrappedLabel::now(int width) const {
    Kept k;
    k.width = width;
    k.text = text();
    k.font = font();
    k.margins = contentsMargins();
    k.margin = margin();
    k.indent = indent();
    k.wrap = wordWrap();
    k.alignment = alignment();
    k.format = textFormat();
    return k;
}

int WrappedLabel::heightForWidth(int width) const {
    Kept asked = now(width);
    for (const Kept& k : kept_) {
        asked.height = k.height;
        if (k == asked) return k.height;
    }
    asked.height = QLabel::heightForWidth(width);
    kept_[next_] = asked;
    next_ = (next_ + 1) % kKept;
    return asked.height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    // A new style or screen may change what the text needs beyond the font's metrics.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) for (Kept& k : kept_) k = Kept{};
    QLabel::changeEvent(event);
}

}  // namespace ocul::explore
