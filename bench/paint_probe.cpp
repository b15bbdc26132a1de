// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Starts a program under the current X display and reports, in one line,
// how long it took until a screen pixel showed the expected colour, its
// peak resident memory at that moment, and (optionally) the CPU it then
// used while left idle for a number of seconds.
//
// Usage: paint_probe X Y RRGGBB IDLE_SECONDS [--libraries=FILE] -- PROGRAM [ARGS...]
// Prints: startup_ms=... peak_rss_kib=... idle_cpu_percent=...
// With --libraries, also writes to FILE the shared libraries the program had
// mapped when the colour showed, one a line, sorted.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

unsigned long pixelAt(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffffu;
    XDestroyImage(image);
    return pixel;
}

long statusField(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// User plus system time of the process, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // After the command come the state (field 3) ... utime (14), stime (15).
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            utime = std::stol(field);
        if (n == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

// The shared objects in the process's memory map, by file name.
std::set<std::string> mappedLibraries(pid_t pid)
{
    std::set<std::string> names;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            names.insert(line.substr(slash + 1));
    }
    return names;
}

} // namespace

int main(int argc, char* argv[])
{
    std::string librariesFile;
    int program = 5;
    if (argc > program && std::string(argv[program]).rfind("--libraries=", 0) == 0)
        librariesFile = argv[program++] + std::strlen("--libraries=");
    if (argc < program + 2 || std::string(argv[program]) != "--") {
        std::fprintf(stderr,
                     "usage: %s X Y RRGGBB IDLE_SECONDS [--libraries=FILE] -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    ++program;
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const unsigned long want = std::strtoul(argv[3], nullptr, 16);
    const int idleSeconds = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    // The program measured before may still be leaving the screen.
    const auto waitStart = Clock::now();
    while (pixelAt(display, x, y) == want && Clock::now() - waitStart < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (pixelAt(display, x, y) == want) {
        std::fprintf(stderr, "the pixel already shows the colour\n");
        return 2;
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[program], argv + program);
        _exit(127);
    }
    while (pixelAt(display, x, y) != want) {
        if (Clock::now() - start > std::chrono::seconds(20) || waitpid(child, nullptr, WNOHANG))
            return 1;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long rss = statusField(child, "VmHWM");
    if (!librariesFile.empty()) {
        std::ofstream out(librariesFile);
        for (const std::string& name : mappedLibraries(child))
            out << name << '\n';
    }
    double idle = 0;
    if (idleSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long t0 = cpuTicks(child);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        idle = 100.0 * double(cpuTicks(child) - t0) / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("startup_ms=%.2f peak_rss_kib=%ld idle_cpu_percent=%.3f\n", ms, rss, idle);
    XCloseDisplay(display);
    return 0;
}
