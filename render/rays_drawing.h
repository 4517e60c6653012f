#pragma once
namespace ocul {
void drawRays1();  ///< draws the five rays in lineColor, then the axes and the figure
void drawRays0();  ///< erases them by painting each segment in the colour of its region
}  // namespace ocul
