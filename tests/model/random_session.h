#pragma once
// A fixed-seed random session of user actions on the program-wide model: object moves, lens
// and retina drags, glasses of every menu power, and indices from the setup dialog, plausible
// and odd. Shared by the tests that compare the trace's outputs bit for bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>

#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/trace.h"

namespace ocul::testing {

inline constexpr double kMenuPowers[] = {0.0,  0.5,  1.0,  1.5,  2.0,  3.0,  4.5,  6.0,  9.0,
                                         -0.5, -1.0, -2.0, -3.0, -4.5, -6.0, -7.5, -9.0};

/// FNV-1a over the bits of doubles: equal only when every bit is.
class BitHash {
public:
    void add(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int k = 0; k < 8; ++k) {
            hash_ ^= (bits >> (8 * k)) & 0xFFu;
            hash_ *= 0x100000001B3ull;
        }
    }
    template <std::size_t N>
    void add(const double (&values)[N]) {
        for (double v : values) add(v);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

/// Every output of the last trace the program uses: ray points, glass crossings, which rays
/// are stopped (their points sit on the object point), the blur area, and the working values.
inline void hashTraceOutputs(BitHash& hash) {
    for (const auto& row : a) hash.add(row);
    for (const auto& row : b) hash.add(row);
    for (const auto& row : ag) hash.add(row);
    for (const auto& row : bg) hash.add(row);
    for (int i = 0; i < 5; ++i) {
        bool stopped = true;
        for (int k = 1; k < 5; ++k) stopped = stopped && a[k][i] == a[0][i] && b[k][i] == b[0][i];
        hash.add(stopped ? 1.0 : 0.0);
    }
    hash.add(f());
    hash.add(m);
    hash.add(alpha);
    hash.add(beta);
    hash.add(mg);
    hash.add(alphag);
    hash.add(betag);
    hash.add(v);
    hash.add(r);
    hash.add(x);
    hash.add(tFactor);
}

/// One random user action on the program-wide model, followed by the recomputation the
/// program makes after it. Plausible values most of the time, odd ones now and then.
class RandomSession {
public:
    explicit RandomSession(std::uint64_t seed) : gen_(seed) {}

    void step() {
        switch (std::uniform_int_distribution<int>(0, 5)(gen_)) {
            case 0:  // the setup dialog
                for (double& nk : n) nk = index();
                ng = index();
                glassesShape();
                eyeCalculation();
                rayCalculation();
                break;
            case 1:  // a glass from the menus
                dpt = kMenuPowers[std::uniform_int_distribution<int>(0, int(std::size(kMenuPowers)) - 1)(gen_)];
                glassesShape();
                eyeCalculation();
                rayCalculation();
                break;
            case 2: {  // a lens drag step
                double y = 0;
                if (accommodationAccepts(uniform(-6.0, 6.0), &y)) accommodate(y);
                break;
            }
            case 3: {  // a retina drag step
                const double mouseX = uniform(18.0, 30.0);
                if (eyeLengthAccepts(mouseX)) {
                    stretchEye(mouseX);
                    rayCalculation();
                }
                break;
            }
            default:  // an object drag step, near or far
                a0 = unit() < 0.2 ? -uniform(25.0, 5000.0) : uniform(-60.0, -25.0);
                b0 = uniform(-25.0, 25.0) * (unit() < 0.2 ? 0.0 : 1.0);
                rayCalculation();
                break;
        }
    }

private:
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    double index() {
        static constexpr double odd[] = {0.0, -1.5, 1e-300, 0.5, 1e200, INFINITY, NAN, 1.0, 3.0};
        if (unit() < 0.1) return odd[std::uniform_int_distribution<int>(0, int(std::size(odd)) - 1)(gen_)];
        return uniform(1.0, 1.8);
    }

    std::mt19937_64 gen_;
};

}  // namespace ocul::testing
