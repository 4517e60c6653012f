#pragma once
/// The Bessel function of the first kind of order 0, J0, fast enough for the Hankel sums of
/// the diffraction point spread (tens of thousands to millions of values per spread): a
/// table of J0 at steps of 1/32, read by linear interpolation (error at most h²/8 |J0''| ≤
/// 1.2e-4, far below what a picture or an 80 % diameter shows), and Hankel's asymptotic
/// expansion beyond the table. Pure; the table (1.5 MB) is built once, on first use, from
/// the standard library's cylindrical Bessel function (about 0.1 s).
#include <cmath>
#include <cstddef>

namespace ocul {

/// The largest argument the table covers; beyond it the asymptotic expansion is used.
inline constexpr double kBesselTableEnd = 6000.0;
inline constexpr double kBesselStepsPerUnit = 32.0;

/// Hankel's expansion, for large x.
double asymptoticJ0(double x);

/// J0 read from the table: get one with besselJ0Table() and call it in the inner loops.
struct BesselJ0 {
    const double* j0;  ///< J0(k h), h = 1 / kBesselStepsPerUnit

    double operator()(double x) const {
        x = std::fabs(x);
        if (!(x < kBesselTableEnd)) return std::isfinite(x) ? asymptoticJ0(x) : 0.0;
        const double s = x * kBesselStepsPerUnit;
        const std::size_t k = std::size_t(s);
        const double f = s - double(k);
        return j0[k] + (j0[k + 1] - j0[k]) * f;
    }
};

/// The table, built on first use (thread-safe).
BesselJ0 besselJ0Table();

/// J0(x) for any finite x (J0 is even).
inline double besselJ0(double x) { return besselJ0Table()(x); }

}  // namespace ocul
