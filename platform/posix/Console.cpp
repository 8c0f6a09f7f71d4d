#include "platform/platform.h"

namespace plat {

// A POSIX program writes to the terminal it was started from as it is.
void useStartingConsole() {}

SystemFamily systemFamily() { return SystemFamily::Posix; }

}  // namespace plat
