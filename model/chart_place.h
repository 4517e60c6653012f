#pragma once
/// Where What the Eye Sees stands its letter chart: at the figure's distance, at 6 m (distance
/// acuity, as an eye chart is read) or at 40 cm (reading). Kept in scenes; during an exercise
/// the chart stands at the exercise's 6 m whatever the choice.
#include <optional>
#include <string_view>

namespace ocul {

enum class ChartPlace { Figure, Distance, Reading };

/// The chart at 40 cm, as a vergence in D.
inline constexpr double kReadingChartVergence = -2.5;

/// The choice of the program (user-interface thread only); the start is at the figure.
extern ChartPlace chartPlace;

/// The names in scene files: "figure", "distance", "reading".
const char* chartPlaceName(ChartPlace place);
std::optional<ChartPlace> chartPlaceNamed(std::string_view name);

/// The chart's vergence (D) for a place and the figure's x (mm, a0).
double chartVergence(ChartPlace place, double objectX);
/// The place the chart stands at now: the exercise's 6 m while one runs, else chartPlace.
ChartPlace currentChartPlace();

}  // namespace ocul
