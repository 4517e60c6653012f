// The table of J0, and Hankel's expansion beyond it.
#include "model/bessel.h"

#include <vector>

namespace ocul {

namespace {

struct Table {
    std::vector<double> j0;
    Table() {
        const std::size_t count = std::size_t(kBesselTableEnd * kBesselStepsPerUnit) + 2;
        j0.resize(count);
        for (std::size_t k = 0; k < count; ++k) j0[k] = std::cyl_bessel_j(0.0, double(k) / kBesselStepsPerUnit);
    }
};

}  // namespace

double asymptoticJ0(double x) {
    // J0(x) = sqrt(2 / (π x)) (P cos χ − Q sin χ), χ = x − π/4, P = 1 − 9 / (128 x²),
    // Q = −1 / (8 x) + 75 / (1024 x³): error of order x^(−9/2).
    const double inv = 1.0 / x;
    const double p = 1.0 - 9.0 / 128.0 * inv * inv;
    const double q = -0.125 * inv + 75.0 / 1024.0 * inv * inv * inv;
    const double chi = x - 0.78539816339744831;
    return std::sqrt(0.63661977236758134 * inv) * (p * std::cos(chi) - q * std::sin(chi));
}

BesselJ0 besselJ0Table() {
    static const Table t;
    return {t.j0.data()};
}

}  // namespace ocul
