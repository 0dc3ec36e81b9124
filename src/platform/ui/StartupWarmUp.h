#pragma once

#include <thread>

// Two slow steps before the first paint, begun on threads of their own while the program opens
// its database and builds its first windows:
// - the system's font configuration, which the first text laid out needs;
// - the connection to the session bus, over which the first toolbar button asks whether an
//   assistive technology is listening (where the desktop has no bus running, finding that out
//   takes a failed start of one).
// Both are kept once for the process and may be asked for from any thread: when the window
// asks before a thread is done, it waits for the same result or makes its own.
class StartupWarmUp {
public:
    StartupWarmUp();
    // Waits for the threads.
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread m_fonts;
    std::thread m_bus;
};
