#pragma once
/// Accessible roles, texts and values for the Qt widgets of explore/'s windows, on the same
/// interfaces as the drawing areas (platform/accessible.h): a readout is a read-only Text that
/// AT-SPI clients read and hear change (a text update), a slider may read as a Value in its
/// own unit, and a window reads as a frame or a dialog.
class QAbstractSlider;
class QString;
class QWidget;

namespace CP {

enum class WindowRole { Frame, Dialog };

/// The role the window's accessible interface has (a plain widget's would be a "filler").
void setAccessibleWindowRole(QWidget* window, WindowRole role);

/// Gives the widget a read-only Text (its children stay its accessible children).
void makeAccessibleReadout(QWidget* widget);
/// Sets a readout's text; with `announce`, listening screen readers are told that it changed.
void setReadoutText(QWidget* readout, const QString& text, bool announce);
/// The text set last.
QString readoutText(const QWidget* readout);
/// How often a readout was announced (for tests).
int readoutAnnouncements(const QWidget* readout);

/// The slider's accessible Value is its position times `scale` (half millimetres shown as
/// millimetres), its value text that number with `unit`.
void setAccessibleSliderScale(QAbstractSlider* slider, double scale, const char* unit);

}  // namespace CP
