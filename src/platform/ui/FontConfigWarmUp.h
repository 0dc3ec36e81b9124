#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the program opens its
// database and builds its first windows: the first text laid out needs that configuration, and
// reading it is the longest single step before the first paint. Fontconfig keeps one
// configuration for the process; should the first text come before the thread is done, it
// reads its own and fontconfig keeps one of the two.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    // Waits for the thread.
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread m_reader;
};
