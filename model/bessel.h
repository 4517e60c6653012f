#pragma once
/// The Bessel function of the first kind of order 0, J0, fast enough for the Hankel sums of
/// the diffraction point spread (millions of values per picture): a table of J0 and J1 = −J0'
/// at steps of 1/16, read by cubic Hermite interpolation (error below 2e-8), and Hankel's
/// asymptotic expansion beyond the table. Pure; the table (1.5 MB) is built once, on first
/// use, from the standard library's cylindrical Bessel functions (about 0.1 s).
#include <cmath>
#include <cstddef>

namespace ocul {

/// The largest argument the table covers; beyond it the asymptotic expansion is used.
inline constexpr double kBesselTableEnd = 6000.0;
inline constexpr double kBesselStepsPerUnit = 16.0;

/// Hankel's expansion, for large x.
double asymptoticJ0(double x);

/// J0 read from the table: get one with besselJ0Table() and call it in the inner loops.
struct BesselJ0 {
    const double* j0;  ///< J0(k h), h = 1 / kBesselStepsPerUnit
    const double* j1;  ///< J1(k h)

    double operator()(double x) const {
        x = std::fabs(x);
        if (!(x < kBesselTableEnd)) return std::isfinite(x) ? asymptoticJ0(x) : 0.0;
        const double s = x * kBesselStepsPerUnit;
        const std::size_t k = std::size_t(s);
        const double f = s - double(k);
        // Cubic Hermite on [k h, (k + 1) h]: the values J0 and the slopes −J1 (times h).
        constexpr double h = 1.0 / kBesselStepsPerUnit;
        const double y0 = j0[k], y1 = j0[k + 1];
        const double d0 = -j1[k] * h, d1 = -j1[k + 1] * h;
        const double f2 = f * f, f3 = f2 * f;
        return y0 * (2 * f3 - 3 * f2 + 1) + d0 * (f3 - 2 * f2 + f) + y1 * (-2 * f3 + 3 * f2) + d1 * (f3 - f2);
    }
};

/// The table, built on first use (thread-safe).
BesselJ0 besselJ0Table();

/// J0(x) for any finite x (J0 is even).
inline double besselJ0(double x) { return besselJ0Table()(x); }

}  // namespace ocul
