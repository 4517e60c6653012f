#pragma once
namespace ocul {
void drawRays1();  ///< draws the five rays in lineColor, then the axes and the figure
void drawRays0();  ///< erases them and the figure: their pixels get the kept scene's back
}  // namespace ocul
