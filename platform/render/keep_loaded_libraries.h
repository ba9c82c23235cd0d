#pragma once

namespace sg {

// In sanitizer builds: keeps every shared library loaded so far in memory until the process
// ends, so that LeakSanitizer's report at exit can name the graphics driver's frames (a driver
// unloaded at shutdown shows as "<unknown module>", which no suppression can match). Does
// nothing in other builds.
void KeepLoadedLibrariesForLeakReports();

}  // namespace sg
