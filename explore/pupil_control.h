#pragma once
/// The analyses' one pupil (pupilDiameter) as a control: a slider in half millimetres from
/// kSmallestPupil to kLargestPupil with its diameter in words. Moving it sets pupilDiameter
/// and announces SceneChange::Pupil; every window that shows the pupil uses this control, so
/// they all set and show the same value.
#include <QWidget>

class QLabel;
class QSlider;

namespace ocul::explore {

class PupilControl : public QWidget {
    Q_OBJECT
public:
    PupilControl();
    /// Shows pupilDiameter (clamped to the slider's range) without announcing anything;
    /// returns the diameter shown, in mm.
    double sync();
    QSlider* slider() const { return slider_; }

private:
    QSlider* slider_ = nullptr;
    QLabel* text_ = nullptr;
};

/// The pupil as the analyses use it: pupilDiameter clamped to [kSmallestPupil, kLargestPupil].
double shownPupil();
/// "3.0 mm".
std::string pupilText(double diameter);

}  // namespace ocul::explore
