// The reference for OCUL's start-up figures: the least a Qt Widgets program does to show a
// window of the size of OCUL's main drawing area, painted once in OCUL's background colour.
// It quits once the first paint has reached the screen; with --stay it keeps running, so
// that its idle CPU and its memory can be read like OCUL's. With --text it also writes one
// line of text, which makes Qt load fontconfig and a font as every window with text does.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class PaintedOnce : public QWidget {
public:
    PaintedOnce(bool stay, bool text) : stay_(stay), text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 0));
        if (text_) {
            p.setFont(QFont("Arial", 8));
            p.drawText(20, 40, "x-coord -40.0");
        }
        if (!stay_ && !painted_) {
            // Queued: runs after the backing store has been flushed to the screen.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        painted_ = true;
    }

private:
    bool stay_;
    bool text_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    bool stay = false, text = false;
    for (int i = 1; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
        text = text || std::strcmp(argv[i], "--text") == 0;
    }
    QApplication app(argc, argv);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    PaintedOnce w(stay, text);
    w.setWindowTitle("OCUL reference window");
    // The main window's drawing area: the same truncations of the screen size.
    w.setFixedSize(static_cast<int>(screen.width() * 0.9),
                   static_cast<int>(screen.height() * 0.666666667));
    w.move(0, 0);
    w.show();
    return app.exec();
}
