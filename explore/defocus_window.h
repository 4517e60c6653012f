#pragma once
/// The Defocus Curve window: the blur of a point on the axis against its vergence for the
/// lens as it is, relaxed and roundest (through the glasses and without them), the far and
/// near point with the range of clear vision between them, and the figure as a moving mark.
/// The curves come from model/defocus_curve.h; the plot is a QCustomPlot, which nothing
/// outside this window includes.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

#include "explore/analysis_window.h"
#include "model/defocus_curve.h"

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QCPGraph;
class QCPItemLine;
class QCPItemRect;
class QCPItemText;
class QCPItemTracer;
class QCPLayer;
class QLabel;
class QMenu;
class QMouseEvent;

namespace ocul::explore {

class DefocusWindow : public AnalysisWindow {
    Q_OBJECT
public:
    /// The five rays' blur area, their full spread on the retina, or the pupil's blur (the
    /// point spread's 80 % diameter in arcmin for the analyses' pupil).
    enum class Blur { Area, Diameter, Pupil };

    /// A window of its own; with an owner, its tool window, kept above it by the window manager.
    explicit DefocusWindow(QWidget* owner = nullptr);

    /// Follows one change of the scene: an object move only moves the figure's mark (one
    /// layer of the plot is drawn again), a change of the eye or the glasses fetches the
    /// curves (the cache traces those that changed) and draws the whole plot; the pupil's
    /// blur settles when a drag of the lens or the retina ends.
    void followChange(SceneChange change);
    void follow(SceneChange change) override;
    /// Reads the whole scene again.
    void refresh() override;

    void showBlur(Blur blur);
    void zoomToClearVision(bool zoom);

    /// The exports, each written whole or not at all; false with the system's reason.
    bool saveCsv(const QString& path, QString* reason = nullptr) const;
    bool savePng(const QString& path, QString* reason = nullptr);
    bool saveSvg(const QString& path, QString* reason = nullptr);
    void copyToClipboard();
    /// Its curves and marks 3 px wide in darker colours, its labels in the window's font.
    void styleForProjector(bool on) override;

    // What the window shows, for tests and benchmarks.
    const std::vector<DefocusCurve>& curves() const { return curves_; }
    int visibleCurves() const;
    QString curveName(int curve) const;
    /// The points of a shown curve as plotted: (vergence, blur shown).
    QVector<QPointF> plottedPoints(int curve) const;
    /// The figure's mark: (vergence, blur area) and its label.
    QPointF figureMark() const { return mark_; }
    QString figureText() const;
    /// The texts of the plot's shown items (the far, near and figure labels).
    QStringList shownItemTexts() const;
    /// The far and near point lines (the ends of the shaded range), in D.
    QPointF clearVision() const;
    /// The plot's vergence range, nearer end first.
    QPointF vergenceRange() const;
    /// The pixel of a plotted point within the window, for a hover.
    QPoint pixelOf(double vergence, double blur) const;
    QWidget* plotWidget() const;
    /// The readout below the plot (what a pointer over a curve, or the arrow keys in the
    /// plot, read).
    QString readText() const;
    /// Reads a shown curve at a sample as the arrow keys do (curve as in curveName, sample
    /// of model/defocus_curve.h).
    void readAt(int curve, int sample);
    /// How often the whole plot, the figure's layer alone, and the current lens's curves'
    /// layer alone (with the figure's) were drawn again.
    int fullReplots() const { return fullReplots_; }
    int markReplots() const { return markReplots_; }
    int lensReplots() const { return lensReplots_; }
    /// The plot as the screen shows it, drawn from its layers' buffers.
    QImage shownPlot() const;
    /// How many pupil blur curves the window's cache has traced.
    int pupilCurvesTraced() const { return pupilCache_.curvesTraced(); }

protected:
    void beginPrint(qreal dpr) override;
    void endPrint() override;

protected:
    /// The curve read last, the figure's mark and the range of clear vision, in words.
    QString readout() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPlot();
    /// The text of a curve's sample, as the readout shows it.
    QString sampleText(std::size_t graph, int sample) const;
    /// The arrow keys in the plot: Left and Right along the curve (with Shift ten samples),
    /// Up and Down to the next shown curve.
    bool readByKey(int key, bool shift);
    void updateCurves();
    void setCurveData(std::size_t graph);
    bool followLensStep();
    void updateMarks();
    void updateRange();
    void moveFigureMark();
    /// The far and near point's labels on the side of their lines that keeps them within the axes.
    void keepMarkLabelsInside();
    /// The vergence axis's label fitted to the plot's width.
    void fitVergenceLabel(int plotWidth);
    void hover(QMouseEvent* event);
    /// The plotted value of a blur area and the rays' full spread (mm) in the blur shown.
    double shown(double area, double spread) const;

    QCustomPlot* plot_ = nullptr;
    QString vergenceLabel_;  ///< the vergence axis's label on one line
    QComboBox* blurChoice_ = nullptr;
    QCheckBox* zoom_ = nullptr;
    QLabel* hover_ = nullptr;
    QLabel* note_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<QCPGraph*> graphs_;
    std::vector<QCPGraph*> layerGraphs_;  ///< the graphs on the current lens's layer
    QCPItemRect* clearRange_ = nullptr;
    QCPItemLine* farLine_ = nullptr;
    QCPItemLine* nearLine_ = nullptr;
    QCPItemText* farLabel_ = nullptr;
    QCPItemText* nearLabel_ = nullptr;
    QCPItemLine* figureLine_ = nullptr;
    QCPItemTracer* figureDot_ = nullptr;
    QCPItemText* figureLabel_ = nullptr;
    QCPLayer* figureLayer_ = nullptr;
    QCPLayer* currentLayer_ = nullptr;

    /// The pupil's blur as plotted (no point where no light passes) and read at a vergence
    /// from the current lens's curve.
    static double shownPupilBlur(double diameter);
    double pupilBlurAt(double vergence) const;
    QCPItemTracer* readDot_ = nullptr;  ///< the sample the keys read
    int readCurve_ = 0, readSample_ = -1;  ///< -1: the keys have read nothing yet

    DefocusCurveCache cache_;
    PupilBlurCache pupilCache_;
    std::vector<std::vector<double>> pupilBlur_;  ///< per curve, while the pupil's blur is shown
    bool segmentCurves_ = false;  ///< the current lens's layer drawn segment by segment (a lens drag's steps)
    bool pupilPending_ = false;                   ///< a drag changed the eye: the pupil's blur waits for its end
    std::vector<DefocusCurve> curves_;
    Blur blur_ = Blur::Area;
    double far_ = 0, near_ = 0;
    QPointF mark_;
    double markSpread_ = 0;  ///< mm, the full spread of the five rays at the figure's mark
    int fullReplots_ = 0, markReplots_ = 0, lensReplots_ = 0;
};

/// The open window, or nullptr (for tests and benchmarks).
DefocusWindow* defocusWindow();

}  // namespace ocul::explore
