#include "ui/platform.h"

namespace zarvel::ui {

void applyPlatformStyle() {} // Qt's choice for the desktop (Fusion on most)

} // namespace zarvel::ui
