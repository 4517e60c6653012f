// The trace's outputs over a long random session, pinned bit for bit: any change of the order
// of operations, of which variable a value is read from, or of the working values shows here.
#include <gtest/gtest.h>

#include "random_session.h"
#include "start_model.h"

namespace ocul::testing {
namespace {

// Recorded with the program-wide trace on x86-64 glibc (its atan, sin and cos; see DESIGN.md).
constexpr std::uint64_t kSessionHash = 0xa48ca0f17c6eae78ull;

TEST(TraceReference, TenThousandRandomStatesReproduceBitForBit) {
    startModel();
    RandomSession session(0x0C011u);
    BitHash hash;
    int withGlasses = 0, stretched = 0, stretchedWithGlasses = 0, notFinite = 0;
    for (int k = 0; k < 10000; ++k) {
        session.step();
        hashTraceOutputs(hash);
        withGlasses += dpt != 0;
        stretched += tFactor != 1;
        stretchedWithGlasses += dpt != 0 && tFactor != 1;
        notFinite += !std::isfinite(f());
    }
    // The session must visit the hard cases, not only the start eye.
    EXPECT_GT(withGlasses, 2000);
    EXPECT_GT(stretched, 2000);
    EXPECT_GT(stretchedWithGlasses, 1000);
    EXPECT_GT(notFinite, 100);
    EXPECT_EQ(hash.value(), kSessionHash) << std::hex << hash.value();
}

}  // namespace
}  // namespace ocul::testing
