#pragma once
namespace ocul {
/// Cross-section of the spectacle glass, outlined, cornered with markers and filled.
void drawGlasses();
}  // namespace ocul
