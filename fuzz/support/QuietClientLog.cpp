// Linked into the client's fuzz targets: the client logs a line for every
// input it refuses, which would be most of a run's time and all of its output.
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleThreshold(engine::LogLevel::Exception);
    return 0;
}
