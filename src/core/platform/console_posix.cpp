#include "core/platform/console.h"

namespace zarvel::platform {

void useParentConsole() {} // the program keeps the terminal it was started from

} // namespace zarvel::platform
