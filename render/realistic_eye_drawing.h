#pragma once
/// The realistic eye's cross-section (model/navarro_outline.h) in the colours and pens of the
/// classic eye's: the globe and the aqueous and vitreous in the eye's colours, the cornea with
/// its thickness and the lens in the lens's, the iris and the ciliary muscles as the classic
/// eye's muscles, the lens handle's discs at the equator and, in the magnified view, the
/// retina's grab disc. Drawn into the kept scene by drawEye.
namespace ocul {
void drawRealisticEye();
}  // namespace ocul
