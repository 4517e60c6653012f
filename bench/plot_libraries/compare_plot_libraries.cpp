// QCustomPlot against Qt Charts for the Defocus Curve window, on the offscreen platform:
// six curves of 301 points on a logarithmic blur axis in an 800 x 500 plot.
//  - full update: new points for every curve, the plot drawn and repainted;
//  - mark step: one vertical mark moved and repainted (QCustomPlot: the mark on a buffered
//    layer of its own; Qt Charts: a two-point line series);
//  - SVG export through QSvgGenerator: size, texts kept as text, lines kept as vectors.
// Prints the medians of 200 steps and writes the SVG and PNG files into the current folder.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kCurves = 6, kPoints = 301, kSteps = 200, kWidth = 800, kHeight = 500;

struct Curves {
    QVector<double> x;
    QVector<double> y[kCurves];
    /// V-shaped curves whose minima shift a little with every step.
    explicit Curves(int step) : x(kPoints) {
        for (int c = 0; c < kCurves; ++c) y[c].resize(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            x[i] = -40 + 0.2 * i;
            for (int c = 0; c < kCurves; ++c) y[c][i] = 1e-5 + 1e-3 * std::pow(x[i] + 3 * c + 0.01 * step, 2);
        }
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeMs(const std::function<void()>& step) {
    QElapsedTimer t;
    t.start();
    step();
    return double(t.nsecsElapsed()) / 1e6;
}

void reportSvg(const char* name, const QByteArray& svg, double ms) {
    std::printf("%-12s SVG export %.1f ms, %lld bytes, %lld <text>, %lld <polyline>, %lld <path>, %lld <image>\n",
                name, ms, (long long)svg.size(), (long long)svg.count("<text"), (long long)svg.count("<polyline"),
                (long long)svg.count("<path"), (long long)svg.count("<image"));
    QFile file(QString::fromLatin1(name) + QStringLiteral(".svg"));
    if (file.open(QIODevice::WriteOnly)) file.write(svg);
}

QByteArray svgOf(const std::function<void(QSvgGenerator&)>& paint, double& ms) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kWidth, kHeight));
    generator.setViewBox(QRect(0, 0, kWidth, kHeight));
    ms = timeMs([&] { paint(generator); });
    return buffer.data();
}

QPen curvePen(int c) { return QPen(QColor::fromHsv(c * 50, 255, 200), 2, c % 2 ? Qt::DashLine : Qt::SolidLine); }

void customPlot() {
    QCustomPlot plot;
    plot.resize(kWidth, kHeight);
    plot.yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    plot.xAxis2->setVisible(true);
    plot.legend->setVisible(true);
    for (int c = 0; c < kCurves; ++c) {
        plot.addGraph()->setName(QStringLiteral("curve %1").arg(c));
        plot.graph(c)->setPen(curvePen(c));
    }
    plot.addLayer(QStringLiteral("mark"), plot.layer(QStringLiteral("main")), QCustomPlot::limAbove);
    QCPLayer* layer = plot.layer(QStringLiteral("mark"));
    layer->setMode(QCPLayer::lmBuffered);
    auto* mark = new QCPItemStraightLine(&plot);
    mark->setLayer(layer);
    plot.show();
    QApplication::processEvents();

    std::vector<double> full, step;
    for (int s = 0; s < kSteps; ++s) {
        const Curves curves(s);
        full.push_back(timeMs([&] {
            for (int c = 0; c < kCurves; ++c) plot.graph(c)->setData(curves.x, curves.y[c], true);
            plot.xAxis->setRange(-40, 20);
            plot.yAxis->setRange(1e-5, 10);
            plot.replot(QCustomPlot::rpImmediateRefresh);
        }));
    }
    for (int s = 0; s < kSteps; ++s) {
        step.push_back(timeMs([&] {
            const double x = -25 + 0.1 * s;
            mark->point1->setCoords(x, 1e-4);
            mark->point2->setCoords(x, 1e-3);
            layer->replot();
            plot.repaint();
        }));
    }
    std::printf("%-12s full update %.2f ms, mark step %.3f ms\n", "QCustomPlot", median(full), median(step));
    double ms = 0;
    const QByteArray svg = svgOf(
        [&](QSvgGenerator& generator) {
            QCPPainter painter(&generator);
            plot.toPainter(&painter, kWidth, kHeight);
        },
        ms);
    reportSvg("QCustomPlot", svg, ms);
    plot.savePng(QStringLiteral("QCustomPlot.png"));
}

void qtCharts() {
    auto* chart = new QChart;
    auto* x = new QValueAxis;
    auto* y = new QLogValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QLineSeries* series[kCurves];
    for (int c = 0; c < kCurves; ++c) {
        series[c] = new QLineSeries;
        series[c]->setName(QStringLiteral("curve %1").arg(c));
        series[c]->setPen(curvePen(c));
        chart->addSeries(series[c]);
        series[c]->attachAxis(x);
        series[c]->attachAxis(y);
    }
    auto* mark = new QLineSeries;
    chart->addSeries(mark);
    mark->attachAxis(x);
    mark->attachAxis(y);
    x->setRange(-40, 20);
    y->setRange(1e-5, 10);
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(kWidth, kHeight);
    view.show();
    QApplication::processEvents();

    std::vector<double> full, step;
    for (int s = 0; s < kSteps; ++s) {
        const Curves curves(s);
        full.push_back(timeMs([&] {
            for (int c = 0; c < kCurves; ++c) {
                QList<QPointF> points;
                points.reserve(kPoints);
                for (int i = 0; i < kPoints; ++i) points.append(QPointF(curves.x[i], curves.y[c][i]));
                series[c]->replace(points);
            }
            QApplication::processEvents();  // the scene takes the new points
            view.viewport()->repaint();
        }));
    }
    for (int s = 0; s < kSteps; ++s) {
        step.push_back(timeMs([&] {
            const double at = -25 + 0.1 * s;
            mark->replace(QList<QPointF>{{at, 1e-4}, {at, 1e-3}});
            QApplication::processEvents();
            view.viewport()->repaint();
        }));
    }
    std::printf("%-12s full update %.2f ms, mark step %.3f ms\n", "Qt Charts", median(full), median(step));
    double ms = 0;
    const QByteArray svg = svgOf(
        [&](QSvgGenerator& generator) {
            QPainter painter(&generator);
            view.render(&painter);
        },
        ms);
    reportSvg("QtCharts", svg, ms);
    view.grab().save(QStringLiteral("QtCharts.png"));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    customPlot();
    qtCharts();
    return 0;
}
