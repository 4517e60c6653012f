#pragma once
/// A label (a word-wrapped one, where it counts) that keeps the height it needs at a width
/// while its text, font and margins stay. A layout asks a word-wrapped label for its height at a width several times
/// whenever anything in it changes size (a figure's new text beside it at a drag step), and
/// QLabel lays its text out anew for every question; the answers are the same, so the window
/// is laid out exactly as before, without the text layouts.
#include <QLabel>

namespace ocul::explore {

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString& text = QString(), QWidget* parent = nullptr);
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Kept {
        int width = -1, height = 0;
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0, indent = 0;
        bool wrap = false;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool operator==(const Kept&) const = default;
    };
    Kept now(int width) const;
    /// The last widths asked for (a layout and its scroll area ask at a few in turn).
    static constexpr int kKept = 4;
    mutable Kept kept_[kKept];
    mutable int next_ = 0;
};

}  // namespace ocul::explore
