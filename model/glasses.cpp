// The program-wide forms of the glass shape and power (pure forms in model/eye.h).
#include "model/glasses.h"

#include "model/eye.h"
#include "model/state_values.h"

namespace ocul {

void glassesShape() { storeSpectacles(shaped(currentSpectacles())); }

double glassesPower() { return backComputedPower(currentSpectacles()); }

}  // namespace ocul
