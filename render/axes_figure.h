#pragma once
namespace ocul {
void coordSystem();  ///< the optical axis, the vertical axis through x = 0 and the tick
void humanBeeing();  ///< the stick figure at (a[0][0], b[0][0]) in the current pen colour
}  // namespace ocul
