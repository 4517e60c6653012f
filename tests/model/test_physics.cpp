// Snell's law and the geometry of every traced crossing, checked from the stored points
// alone: directions are the differences of successive points, normals run from the circle
// centre to the crossing.
#include "model_fixture.h"

namespace ocul::testing {
namespace {

constexpr double kOnSurface = 1e-9;  // a crossing's distance from its circle, mm
constexpr double kSnell = 1e-9;      // |n_in sin α - n_out sin β|

struct Vec {
    double x, y;
};

Vec unit(double dx, double dy) {
    const double len = std::hypot(dx, dy);
    return {dx / len, dy / len};
}

/// sin of the signed angle from the normal n to the direction d (both unit vectors).
double sinFromNormal(Vec n, Vec d) { return n.x * d.y - n.y * d.x; }

struct Crossing {
    const char* surface;
    double px, py;    // point before
    double cx, cy;    // the crossing
    double qx, qy;    // point after
    double centre, radius;
    double nIn, nOut;
};

/// Checks the crossing lies on its circle and the tangential component is conserved.
void checkCrossing(const Crossing& c, const std::string& where) {
    EXPECT_NEAR(std::hypot(c.cx - c.centre, c.cy), c.radius, kOnSurface) << where << " " << c.surface;
    const Vec normal = unit(c.cx - c.centre, c.cy);
    const Vec in = unit(c.cx - c.px, c.cy - c.py);
    const Vec out = unit(c.qx - c.cx, c.qy - c.cy);
    const double sinIn = sinFromNormal(normal, in);
    // Where sin β would reach 1 the trace clamps (total reflection is not modelled).
    if (std::fabs(sinIn * c.nIn / c.nOut) >= 1.0) return;
    EXPECT_NEAR(c.nIn * sinIn, c.nOut * sinFromNormal(normal, out), kSnell) << where << " " << c.surface;
    EXPECT_GT(out.x, 0.0) << where << " " << c.surface << ": the ray keeps running towards +x";
}

struct Situation {
    double x0, y0, power;
};

void PrintTo(const Situation& s, std::ostream* os) {
    *os << "object (" << s.x0 << ", " << s.y0 << "), " << s.power << " dpt";
}

class Physics : public ModelTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(Physics, RefractionObeysSnellAndCrossingsLieOnTheSurfaces) {
    const Situation s = GetParam();
    if (s.power != 0) chooseGlass(s.power);
    placeObject(s.x0, s.y0);
    int traced = 0;
    for (int i = 0; i < 5; ++i) {
        if (rayBlocked(i)) continue;
        ++traced;
        const std::string where = "ray " + std::to_string(i);
        // Start of the straight piece that reaches the cornea.
        double sx = a[0][i], sy = b[0][i];
        if (dpt != 0) {
            checkCrossing({"glass front", a[0][i], b[0][i], ag[0][i], bg[0][i], ag[1][i], bg[1][i],
                           xg[0], rg, n[0], ng}, where);
            checkCrossing({"glass back", ag[0][i], bg[0][i], ag[1][i], bg[1][i], a[1][i], b[1][i],
                           xg[1], rg, ng, n[0]}, where);
            sx = ag[1][i];
            sy = bg[1][i];
        }
        checkCrossing({"cornea", sx, sy, a[1][i], b[1][i], a[2][i], b[2][i], x[0], r[0], n[0], n[1]},
                      where);
        checkCrossing({"lens front", a[1][i], b[1][i], a[2][i], b[2][i], a[3][i], b[3][i], x[1], r[1],
                       n[1], n[2]}, where);
        checkCrossing({"lens back", a[2][i], b[2][i], a[3][i], b[3][i], a[4][i], b[4][i], x[2], r[2],
                       n[2], n[3]}, where);
        // The retina point is the end of the last straight piece, on the unstretched circle.
        EXPECT_NEAR(std::hypot(a[4][i] - x[3], b[4][i]), r[3], kOnSurface) << where << " retina";
    }
    EXPECT_GT(traced, 0) << "every situation of the table lets at least one ray through";
}

INSTANTIATE_TEST_SUITE_P(
    ObjectPointsAndGlasses, Physics,
    ::testing::Values(Situation{-40, 0, 0}, Situation{-40, 3, 0}, Situation{-40, -8, 0},
                      Situation{-25, 0, 0}, Situation{-25, 10, 0}, Situation{-100, 4, 0},
                      Situation{-1000, 0, 0}, Situation{-40, 0, 3}, Situation{-40, 5, 3},
                      Situation{-40, 0, -3}, Situation{-30, -6, -3}, Situation{-40, 2, 9},
                      Situation{-40, -2, -9}, Situation{-60, 1, 0.5}, Situation{-40, 0, -0.5}),
    [](const ::testing::TestParamInfo<Situation>& info) {
        auto part = [](double value) {
            std::string text = std::to_string(int(std::lround(value * 10)));
            if (text[0] == '-') text[0] = 'm';
            return text;
        };
        return "x" + part(info.param.x0) + "_y" + part(info.param.y0) + "_dpt" + part(info.param.power);
    });

TEST_F(ModelTest, SnellHoldsWithOtherIndices) {
    n[1] = 1.5;
    n[2] = 1.2;
    n[3] = 1.7;
    ng = 1.9;
    chooseGlass(4.0);
    placeObject(-40.0, 2.0);
    for (int i = 0; i < 5; ++i) {
        if (rayBlocked(i)) continue;
        const std::string where = "ray " + std::to_string(i);
        checkCrossing({"glass front", a[0][i], b[0][i], ag[0][i], bg[0][i], ag[1][i], bg[1][i], xg[0],
                       rg, n[0], ng}, where);
        checkCrossing({"cornea", ag[1][i], bg[1][i], a[1][i], b[1][i], a[2][i], b[2][i], x[0], r[0],
                       n[0], n[1]}, where);
        checkCrossing({"lens front", a[1][i], b[1][i], a[2][i], b[2][i], a[3][i], b[3][i], x[1], r[1],
                       n[1], n[2]}, where);
        checkCrossing({"lens back", a[2][i], b[2][i], a[3][i], b[3][i], a[4][i], b[4][i], x[2], r[2],
                       n[2], n[3]}, where);
    }
}

}  // namespace
}  // namespace ocul::testing
