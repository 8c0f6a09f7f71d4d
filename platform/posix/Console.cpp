#include "platform/platform.h"

#include <csignal>

namespace plat {

// A POSIX program writes to the terminal it was started from as it is.
void useStartingConsole() {}

// SIGPIPE's default ends the process at the first write into a closed pipe,
// and the audio and X libraries write to standard error on their own.
void ignoreClosedOutput() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace plat
