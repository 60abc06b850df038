#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

// Keeps what is allocated while it lives out of the leak check of sanitized builds (elsewhere it does
// nothing). Mesa's GL driver keeps a few allocations for the life of the process and unloads its own
// code before the check runs, so they would show as leaks of an unknown module; only the driver's
// start and stop and the renderer's GL calls are wrapped in this, so the game's own leaks are still
// caught.
class LeakCheckPause {
public:
    LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

} // namespace app
