#include "wheels/wheel_menu.h"

namespace lotto49 {

void runWheelMenu(App& app) { (void)app; }

}  // namespace lotto49
