#pragma once
/// The 36 glasses commands of the two glasses menus. Every command is one instance of
/// insertGlasses<Row, Sign>: the power comes from row Row of layouts::glassesItems, the
/// same table the menu items are built from, so a power, its item text and its item
/// numbers cannot drift apart.
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "model/state.h"
#include "shell/layouts.h"
#include "shell/oculwind.h"

namespace ocul {

using GlassesCommand = void (*)();

/// Number of powers in each glasses menu.
inline constexpr std::size_t glassesRows = std::extent_v<decltype(layouts::glassesItems)>;

/// Puts the glass of row Row in front of the eye: convex for Sign = +1, concave for -1.
/// Only dpt changes; glDist, ng and the view stay as they are.
template <std::size_t Row, int Sign>
void insertGlasses() {
    static_assert(Row < glassesRows && (Sign == 1 || Sign == -1));
    dpt = Sign * layouts::glassesItems[Row].power;  // exactly +-0.5 ... +-9.0
    glCalcAndNewSit();
}

namespace detail {
template <int Sign, std::size_t... Row>
constexpr std::array<GlassesCommand, sizeof...(Row)> glassesCommands(std::index_sequence<Row...>) {
    return {&insertGlasses<Row, Sign>...};
}
}  // namespace detail

/// The commands of the convex and the concave menu, in the row order of glassesItems.
inline constexpr auto convexCommands = detail::glassesCommands<+1>(std::make_index_sequence<glassesRows>());
inline constexpr auto concaveCommands = detail::glassesCommands<-1>(std::make_index_sequence<glassesRows>());

// The commands by name: insLense<power × 10> and insLenseM<power × 10>.
inline constexpr GlassesCommand insLense05 = convexCommands[0];
inline constexpr GlassesCommand insLense10 = convexCommands[1];
inline constexpr GlassesCommand insLense15 = convexCommands[2];
inline constexpr GlassesCommand insLense20 = convexCommands[3];
inline constexpr GlassesCommand insLense25 = convexCommands[4];
inline constexpr GlassesCommand insLense30 = convexCommands[5];
inline constexpr GlassesCommand insLense35 = convexCommands[6];
inline constexpr GlassesCommand insLense40 = convexCommands[7];
inline constexpr GlassesCommand insLense45 = convexCommands[8];
inline constexpr GlassesCommand insLense50 = convexCommands[9];
inline constexpr GlassesCommand insLense55 = convexCommands[10];
inline constexpr GlassesCommand insLense60 = convexCommands[11];
inline constexpr GlassesCommand insLense65 = convexCommands[12];
inline constexpr GlassesCommand insLense70 = convexCommands[13];
inline constexpr GlassesCommand insLense75 = convexCommands[14];
inline constexpr GlassesCommand insLense80 = convexCommands[15];
inline constexpr GlassesCommand insLense85 = convexCommands[16];
inline constexpr GlassesCommand insLense90 = convexCommands[17];

inline constexpr GlassesCommand insLenseM05 = concaveCommands[0];
inline constexpr GlassesCommand insLenseM10 = concaveCommands[1];
inline constexpr GlassesCommand insLenseM15 = concaveCommands[2];
inline constexpr GlassesCommand insLenseM20 = concaveCommands[3];
inline constexpr GlassesCommand insLenseM25 = concaveCommands[4];
inline constexpr GlassesCommand insLenseM30 = concaveCommands[5];
inline constexpr GlassesCommand insLenseM35 = concaveCommands[6];
inline constexpr GlassesCommand insLenseM40 = concaveCommands[7];
inline constexpr GlassesCommand insLenseM45 = concaveCommands[8];
inline constexpr GlassesCommand insLenseM50 = concaveCommands[9];
inline constexpr GlassesCommand insLenseM55 = concaveCommands[10];
inline constexpr GlassesCommand insLenseM60 = concaveCommands[11];
inline constexpr GlassesCommand insLenseM65 = concaveCommands[12];
inline constexpr GlassesCommand insLenseM70 = concaveCommands[13];
inline constexpr GlassesCommand insLenseM75 = concaveCommands[14];
inline constexpr GlassesCommand insLenseM80 = concaveCommands[15];
inline constexpr GlassesCommand insLenseM85 = concaveCommands[16];
inline constexpr GlassesCommand insLenseM90 = concaveCommands[17];

}  // namespace ocul
