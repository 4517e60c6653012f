// The pretended screen size of tests of the program.
#include "platform/testing.h"

#include "platform/internal/canvas_impl.h"

namespace CP::internal {
int screenOverrideWidth = 0;
int screenOverrideHeight = 0;
}  // namespace CP::internal

namespace CP::testing {
void overrideScreenSize(int w, int h) {
    const bool valid = w > 0 && h > 0;
    CP::internal::screenOverrideWidth = valid ? w : 0;
    CP::internal::screenOverrideHeight = valid ? h : 0;
}
}  // namespace CP::testing
