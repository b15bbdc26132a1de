// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Counts the X round trips a program makes and what makes them: loaded with
// LD_PRELOAD, it stands in front of libxcb's three ways of waiting for the X
// server (a reply, a checked request's error, and through them every Xlib
// reply) and notes, for each wait, how long it took and the Qt functions
// that asked, read off the call stack.
//
// A program that knows it is there (screen_bench) names the phase it is in
// (a handler's name) through roundTripPhase(); waits are counted per phase
// and cause. At exit the table goes to the file ROUND_TRIPS_REPORT names, if
// set: one line per phase and cause, with the count and the milliseconds
// spent waiting.
//
// Usage: LD_PRELOAD=build-bench/bench/libround_trips.so ROUND_TRIPS_REPORT=FILE PROGRAM
#include <xcb/xcb.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Waits {
    long count = 0;
    double ms = 0;
};

// Every wait, and at exit the report of them.
struct Tally {
    Tally() = default;
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally();

    std::mutex mutex;
    std::string phase = "outside any phase";
    long total = 0;
    std::map<std::pair<std::string, std::string>, Waits> causes;
    // Taken at load and removed from the environment, so that the programs
    // this one starts (Qt starts a D-Bus session for itself) neither count
    // nor overwrite the report.
    std::string report = takeReportPath();

private:
    static std::string takeReportPath()
    {
        const char* path = std::getenv("ROUND_TRIPS_REPORT");
        std::string taken = path ? path : "";
        unsetenv("ROUND_TRIPS_REPORT");
        unsetenv("LD_PRELOAD");
        return taken;
    }
} tallied;

Tally& tally()
{
    return tallied;
}

// A function's name without its parameters, or its library's.
std::string functionAt(void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info))
        return "?";
    if (!info.dli_sname) {
        const char* file = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
        return std::string(file ? file + 1 : "?") + " (inside)";
    }
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : info.dli_sname;
    return name.substr(0, name.find('('));
}

bool inXLibraries(void* address)
{
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname &&
           (std::strstr(info.dli_fname, "libxcb") || std::strstr(info.dli_fname, "libX11") ||
            std::strstr(info.dli_fname, "round_trips"));
}

// The two callers nearest the wait outside the X libraries, "<" between;
// a wait for nothing but the server's attention (Qt's sync) says so.
std::string cause()
{
    void* frames[20];
    const int depth = backtrace(frames, 20);
    std::string text;
    int named = 0;
    for (int i = 1; i < depth && named < 2; ++i) {
        if (inXLibraries(frames[i]))
            continue;
        const std::string name = functionAt(frames[i]);
        if (named == 0 && name == "QXcbConnection::sync") {
            text = "sync in ";
            continue;
        }
        text += (named ? " < " : "") + name;
        ++named;
    }
    return text;
}

thread_local bool waiting = false;

template <class Wait> auto counted(Wait wait)
{
    if (waiting)
        return wait();
    waiting = true;
    const std::string why = cause();
    const auto start = std::chrono::steady_clock::now();
    auto result = wait();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    {
        Tally& t = tally();
        const std::lock_guard lock(t.mutex);
        Waits& w = t.causes[{t.phase, why}];
        ++w.count;
        w.ms += ms;
        ++t.total;
    }
    waiting = false;
    return result;
}

template <class Function> Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

Tally::~Tally()
{
    FILE* out = report.empty() ? nullptr : std::fopen(report.c_str(), "w");
    if (!out)
        return;
    std::vector<std::pair<std::pair<std::string, std::string>, Waits>> rows(causes.begin(),
                                                                            causes.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first.first != b.first.first ? a.first.first < b.first.first
                                              : a.second.count > b.second.count;
    });
    std::fprintf(out, "%ld round trips\n", total);
    for (const auto& [key, w] : rows)
        std::fprintf(out, "%s\t%ld\t%.2f ms\t%s\n", key.first.c_str(), w.count, w.ms,
                     key.second.c_str());
    std::fclose(out);
}

} // namespace

extern "C" {

// The waits so far, in every phase.
__attribute__((visibility("default"))) long roundTripCount()
{
    Tally& t = tally();
    const std::lock_guard lock(t.mutex);
    return t.total;
}

// The phase the following waits are counted in; null: outside any phase.
__attribute__((visibility("default"))) void roundTripPhase(const char* phase)
{
    Tally& t = tally();
    const std::lock_guard lock(t.mutex);
    t.phase = phase ? phase : "outside any phase";
}

__attribute__((visibility("default"))) void*
xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e)
{
    static const auto next =
        real<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>(
            "xcb_wait_for_reply");
    return counted([&] { return next(c, request, e); });
}

__attribute__((visibility("default"))) void*
xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e)
{
    static const auto next =
        real<void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**)>("xcb_wait_for_reply64");
    return counted([&] { return next(c, request, e); });
}

__attribute__((visibility("default"))) xcb_generic_error_t*
xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    static const auto next =
        real<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
    return counted([&] { return next(c, cookie); });
}

} // extern "C"
