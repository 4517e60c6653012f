// The letter chart's place in What the Eye Sees.
#include "model/chart_place.h"

#include "model/exercise.h"

namespace ocul {

ChartPlace chartPlace = ChartPlace::Figure;

namespace {

constexpr struct {
    ChartPlace place;
    const char* name;
} kNames[] = {{ChartPlace::Figure, "figure"}, {ChartPlace::Distance, "distance"}, {ChartPlace::Reading, "reading"}};

}  // namespace

const char* chartPlaceName(ChartPlace place) {
    for (const auto& entry : kNames)
        if (entry.place == place) return entry.name;
    return "figure";
}

std::optional<ChartPlace> chartPlaceNamed(std::string_view name) {
    for (const auto& entry : kNames)
        if (name == entry.name) return entry.place;
    return std::nullopt;
}

double chartVergence(ChartPlace place, double objectX) {
    switch (place) {
        case ChartPlace::Distance: return kExerciseChartVergence;
        case ChartPlace::Reading: return kReadingChartVergence;
        case ChartPlace::Figure: break;
    }
    return 1000.0 / objectX;
}

ChartPlace currentChartPlace() { return exercise ? ChartPlace::Distance : chartPlace; }

}  // namespace ocul
