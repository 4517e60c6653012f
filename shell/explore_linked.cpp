// The analysis windows linked into the same program (the tests and benchmarks): every call
// goes straight to them.
#include "shell/explore_access.h"

namespace ocul {

const explore::Module* exploreModuleIfLoaded() { return ocul_explore_module(); }

const explore::Module* exploreModule() { return ocul_explore_module(); }

}  // namespace ocul
