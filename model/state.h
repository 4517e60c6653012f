#pragma once
/// The eye model: the program-wide variables every part of OCUL reads or changes.
///
/// Conventions (see DESIGN.md): world millimetres, y upward, light runs towards +x,
/// the cornea vertex is the origin. Surface index k: 0 cornea, 1 lens front,
/// 2 lens back, 3 retina. Medium index k: 0 outside, 1 aqueous humour, 2 lens,
/// 3 vitreous body. Ray point k: 0 object point, 1 cornea, 2 lens front,
/// 3 lens back, 4 retina. Ray index i = 0..4, aimed at the cornea height (i - 2) * 1.5.
///
/// There is exactly one copy of the model. Functions without arguments operate on it
/// directly; no Qt or other view type is ever included here.
///
/// Non-finite values: the refractive indices come from a dialog that accepts any
/// readable number, so a variable may become NaN or infinite (for instance ng = 1 with a
/// glass gives rg = 0). No model operation fails or loops forever on such values; callers
/// that draw test each coordinate with std::isfinite() and skip what is not finite.
#include <cstdint>

namespace ocul {

// --- Surfaces -----------------------------------------------------------------------
extern double x[4];   ///< mm, x of the centre of surface circle k (on the optical axis)
extern double r[4];   ///< mm, radius of surface circle k; r[0] = 7.0 fixed
extern double xr;     ///< mm, x of the rear vertex of the unstretched retina (eye length), 24.0
extern double u;      ///< mm, x of the lens edge, where the two lens circles meet (fixed after start-up)
extern double v;      ///< mm, half-height of the lens at its edge (u, ±v)
extern double w;      ///< mm, half-height of the eye outline at x = u (cornea meets retina at (u, ±w))
extern double l[3];   ///< mm, l[1], l[2]: arc lengths of the lens surfaces, vertex to edge; l[0] unused

// --- Media --------------------------------------------------------------------------
extern double n[4];   ///< refractive index of medium k: 1.0, 1.336, 1.38, 1.336 at start
extern double ng;     ///< refractive index of the spectacle glass, 1.523 at start
extern char nValue[4][10];  ///< the default n[k] as "%3.4f" text; never changes after start-up
extern char ngValue[10];    ///< the default ng as "%3.4f" text; never changes after start-up

// --- Object point and rays ----------------------------------------------------------
extern double a0, b0;       ///< mm, the object point; (-40.0, 0.0) at start
extern double a[5][5];      ///< mm, a[k][i]: x of point k of ray i
extern double b[5][5];      ///< mm, b[k][i]: y of point k of ray i
extern double ag[2][5];     ///< mm, x where ray i crosses the glass front (0) and back (1) surface
extern double bg[2][5];     ///< mm, y of those crossings; meaningful only while dpt != 0

// --- Working values of the ray trace (hold ray 4's values after a trace) -------------
extern double m[4];         ///< slope dy/dx of the ray in medium k
extern double alpha[3];     ///< rad, angle of incidence at surface k
extern double beta[3];      ///< rad, angle of refraction at surface k
extern double mg[3];        ///< slope before (0), inside (1) and behind (2) the glasses
extern double alphag[2];    ///< rad, angle of incidence at the glass front (0) and back (1)
extern double betag[2];     ///< rad, angle of refraction there

// --- Glasses ------------------------------------------------------------------------
extern double xg[2];        ///< mm, x of the centres of the glass front (0) and back (1) circles
extern double rg;           ///< mm, radius of both glass surfaces
extern double dpt;          ///< dioptres, power of the glasses; 0 = none, > 0 convex, < 0 concave
extern double glDist;       ///< mm, distance of the glasses' mid-plane in front of the cornea, 7.5

// --- Retina stretch -----------------------------------------------------------------
extern double tFactor;      ///< horizontal stretch of the retina about x[3]; 1 = unstretched
extern double maxFactor;    ///< tFactor stays strictly between 1 / maxFactor and maxFactor, 1.3

// --- Presbyopia (set only by the presbyopic eye of the Explore menu) --------------------
extern double presbyopicLimit;  ///< mm, smallest lens edge height the lens drag reaches; 0: none

// --- What the Explore menu adds to the scene (off and 6 mm at start) ---------------------
extern bool showFarNearMarks;   ///< the far and near point marked on the optical axis
extern bool showCardinalMarks;  ///< the cardinal points marked on the optical axis
extern double pupilDiameter;    ///< mm, the pupil of the analyses that trace a dense fan (2-6)
/// The Abbe number of the spectacle glass in the wave-optics views (What the Eye Sees sets it;
/// kept for the program's run, 58.6 at start: the crown glass of n 1.523).
extern double glassAbbeNumber;

// --- Views (owned by the view commands; start values set by initGlobalVars) ---------
extern double xleft, xright, ybottom, ytop;            ///< mm, the main window's view
extern double xleftOld, xrightOld, ybottomOld, ytopOld; ///< mm, the saved view
extern bool normalView;     ///< true: normal view; false: magnified (lens and retina grabbable)
extern double xleft2, xright2, ybottom2, ytop2;        ///< world window of the numeric window

// --- Colours: RGB in the colour-reference layout (red bits 0-7, green 8-15, blue 16-23)
extern std::uint32_t backColor;     ///< 128,128,0: main background, air
extern std::uint32_t lenseColor;    ///< 0,255,255: lens and ciliary muscles
extern std::uint32_t eyeColor;      ///< 255,0,255: eye outline, aqueous humour and vitreous body
extern std::uint32_t glassesColor;  ///< 128,128,128: glasses
extern std::uint32_t lineColor;     ///< 0,0,0: rays and axes
extern std::uint32_t backColor2;    ///< 255,255,0: background of the numeric window

/// The colour-reference value of an RGB triple.
constexpr std::uint32_t rgb(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

/// Start values of the model, the view bounds of both windows and the default index texts.
void initGlobalVars();
/// Sets the six colours.
void makeColors();

}  // namespace ocul
