// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Screen changes as a player sees them: starts a program under the current
// X display, plays a script of synthetic clicks and keys (the X test
// extension), and after each one reads the whole screen back (MIT-SHM) until
// it has not changed for a while. Reports, per named step, how long the
// screen took to settle and how many intermediate frames it showed on the
// way (any screen content between the one before and the one it settles on).
//
// Usage: change_probe [--frames=DIR] SCRIPT -- PROGRAM [ARGS...]
// SCRIPT lines (# starts a comment):
//   click NAME X Y    left click at X,Y of the active window
//   key NAME KEYSYM   press and release a key (an X keysym name: 1, Return)
// Either may end with SX SY RRGGBB: the step is done once the screen's
// pixel SX,SY shows that colour, and its time is when it first did (the
// wait for it outlasts a screen that stays still meanwhile).
// A NAME of "-" does the step without reporting it.
// Prints one line per name: calls; median, p90 and max settle ms; and over
// all its calls the intermediate frames and, of those, the stale ones: frames in which the screen
// has begun to change while a hundredth of it or more still shows what was there before where the
// settled screen differs (a window shown before it is drawn, a form uncovered before it is drawn, a
// window moved before its content). A button's pressed look before the change begins is an
// intermediate frame, not a stale one; so is the window manager redrawing the frames it had around
// windows before the step and still has after it (title bars, borders: read from the X server),
// which it does when the keyboard moves from one window to another.
// With --frames, every frame of every reported step is also saved in DIR as
// NN-NAME-K.ppm (K 0 the screen before the input, the last the settled one),
// with NN-NAME.txt saying when each was read, to look at what the
// intermediate frames show.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A change smaller than this many pixels is a text cursor blinking, not a
// screen change.
constexpr long minChangedPixels = 40;
// The screen has settled once it shows no change for this long.
constexpr auto quiet = std::chrono::milliseconds(300);
constexpr auto giveUp = std::chrono::seconds(5);

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole screen, read through shared memory: a fraction of a millisecond.
class ScreenReader {
public:
    explicit ScreenReader(Display* display)
        : display_(display)
    {
        const int s = DefaultScreen(display);
        image_ =
            XShmCreateImage(display, DefaultVisual(display, s), DefaultDepth(display, s), ZPixmap,
                            nullptr, &shm_, DisplayWidth(display, s), DisplayHeight(display, s));
        shm_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * image_->height,
                            IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~ScreenReader()
    {
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    int width() const { return image_->bytes_per_line / 4; }
    int height() const { return image_->height; }

    // The pixel at x, y of the screen last grabbed.
    uint32_t at(int x, int y) const
    {
        return pixels_[std::size_t(y) * std::size_t(image_->bytes_per_line / 4) + std::size_t(x)];
    }

    // The screen as it is now, as 32-bit pixels.
    const std::vector<uint32_t>& grab()
    {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, 0, 0, AllPlanes);
        const auto* data = reinterpret_cast<const uint32_t*>(image_->data);
        pixels_.assign(data, data + std::size_t(image_->bytes_per_line / 4) * image_->height);
        return pixels_;
    }

private:
    Display* display_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
    std::vector<uint32_t> pixels_;
};

long changedPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    if (std::memcmp(a.data(), b.data(), a.size() * 4) == 0)
        return 0;
    long changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        changed += (a[i] & 0xffffffu) != (b[i] & 0xffffffu);
    return changed;
}

using Frame = std::vector<uint32_t>;

struct Settled {
    double ms = 0;             // from the input to the last change
    int intermediate = 0;      // frames shown before the last one
    int stale = 0;             // of those, frames showing old content where the last differs
    std::vector<Frame> frames; // the one before the input, each change, the last
    std::vector<double> times; // when each frame was read, ms after the input
};

// Where on the screen the window manager's frames are, around the windows
// it manages: title bars and borders, which it redraws when the keyboard
// moves from one window to another.
using Mask = std::vector<bool>;

// Pixels of `frame`, outside the mask, that still show `before` where
// `last` shows something else: a window's place on the screen before its
// content is drawn.
long stalePixels(const Frame& before, const Frame& frame, const Frame& last, const Mask& skip)
{
    long stale = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const uint32_t f = frame[i] & 0xffffffu;
        stale += !skip[i] && f == (before[i] & 0xffffffu) && f != (last[i] & 0xffffffu);
    }
    return stale;
}

// Pixels outside the mask where the two frames differ.
long changedOutside(const Frame& a, const Frame& b, const Mask& skip)
{
    long changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        changed += !skip[i] && (a[i] & 0xffffffu) != (b[i] & 0xffffffu);
    return changed;
}

// A point of the screen that shows a colour once a step is done.
struct Mark {
    int x = -1, y = -1;
    uint32_t colour = 0;
    bool given() const { return x >= 0; }
};

// Watches the screen from `start` until it is quiet, beginning from `before`;
// with a mark, until the mark shows too (however long it takes to come, up
// to giveUp), and then `ms` is when it first showed.
Settled watch(ScreenReader& screen, const std::vector<uint32_t>& before, Clock::time_point start,
              const Mark& mark = {})
{
    Settled result;
    std::vector<Frame>& frames = result.frames;
    frames.push_back(before);
    result.times.push_back(0);
    auto lastChange = start;
    std::optional<double> marked;
    while ((Clock::now() - lastChange < quiet || (mark.given() && !marked)) &&
           Clock::now() - start < giveUp) {
        const std::vector<uint32_t>& now = screen.grab();
        if (changedPixels(frames.back(), now) >= minChangedPixels) {
            lastChange = Clock::now();
            result.ms = msSince(start);
            frames.push_back(now);
            result.times.push_back(result.ms);
        }
        if (mark.given() && !marked && (screen.at(mark.x, mark.y) & 0xffffffu) == mark.colour)
            marked = msSince(start);
    }
    if (marked)
        result.ms = *marked;
    return result;
}

// Counts the intermediate frames of a change and, of those, the stale ones;
// the window manager's frames (`decoration`) are left out of the latter.
void classify(Settled& settled, const Mask& decoration)
{
    const std::vector<Frame>& frames = settled.frames;
    const Frame& before = frames.front();
    const long hundredth = long(before.size() / 100);
    for (std::size_t n = 1; n + 1 < frames.size(); ++n) {
        ++settled.intermediate;
        settled.stale += changedOutside(before, frames[n], decoration) >= hundredth &&
                         stalePixels(before, frames[n], frames.back(), decoration) >= hundredth;
    }
}

// Writes the frames of one step as binary PPM files in the folder, and a
// line for each in NN-NAME.txt: its number, when it was read and how many
// pixels it changed.
void saveFrames(const std::string& folder, int step, const std::string& name,
                const Settled& settled, int width, int height)
{
    const std::vector<Frame>& frames = settled.frames;
    char index[96];
    std::snprintf(index, sizeof index, "/%02d-%.30s.txt", step, name.c_str());
    std::ofstream list(folder + index);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        list << k << ' ' << settled.times[k] << " ms "
             << (k ? changedPixels(frames[k - 1], frames[k]) : 0) << " pixels\n";
        char file[96];
        std::snprintf(file, sizeof file, "/%02d-%.30s-%zu.ppm", step, name.c_str(), k);
        std::ofstream out(folder + file, std::ios::binary);
        out << "P6\n" << width << ' ' << height << "\n255\n";
        std::vector<char> row(std::size_t(width) * 3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t p = frames[k][std::size_t(y) * std::size_t(width) + std::size_t(x)];
                row[std::size_t(x) * 3] = char(p >> 16);
                row[std::size_t(x) * 3 + 1] = char(p >> 8);
                row[std::size_t(x) * 3 + 2] = char(p);
            }
            out.write(row.data(), std::streamsize(row.size()));
        }
    }
}

// The top-left corner, on the screen, of the window the window manager
// calls active.
bool activeOrigin(Display* display, int& x, int& y)
{
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) != Success ||
        !data || count == 0) {
        return false;
    }
    const Window window = *reinterpret_cast<Window*>(data);
    XFree(data);
    Window child;
    return window &&
           XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
}

// The window managed windows' frames, less the windows themselves: for each
// window in _NET_CLIENT_LIST that is on the screen, its ancestor below the
// root (the frame) less its own area.
Mask decorations(Display* display, int width, int height)
{
    Mask mask(std::size_t(width) * std::size_t(height), false);
    const Window root = DefaultRootWindow(display);
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, list, 0, 1024, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) != Success ||
        !data)
        return mask;
    const std::vector<Window> clients(reinterpret_cast<Window*>(data),
                                      reinterpret_cast<Window*>(data) + count);
    XFree(data);
    const auto mark = [&](int x, int y, int w, int h, bool value) {
        for (int row = std::max(0, y); row < std::min(height, y + h); ++row) {
            for (int col = std::max(0, x); col < std::min(width, x + w); ++col)
                mask[std::size_t(row) * std::size_t(width) + std::size_t(col)] = value;
        }
    };
    for (const Window client : clients) {
        XWindowAttributes own{};
        if (!XGetWindowAttributes(display, client, &own) || own.map_state != IsViewable)
            continue;
        Window frame = client;
        for (;;) {
            Window parentRoot, parent;
            Window* children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(display, frame, &parentRoot, &parent, &children, &n))
                break;
            if (children)
                XFree(children);
            if (parent == root || parent == None)
                break;
            frame = parent;
        }
        XWindowAttributes outer{};
        int cx = 0, cy = 0;
        Window child;
        if (frame == client || !XGetWindowAttributes(display, frame, &outer) ||
            !XTranslateCoordinates(display, client, root, 0, 0, &cx, &cy, &child))
            continue;
        mark(outer.x, outer.y, outer.width + 2 * outer.border_width,
             outer.height + 2 * outer.border_width, true);
        mark(cx, cy, own.width, own.height, false);
    }
    return mask;
}

struct Step {
    std::string kind, name, keysym;
    int x = 0, y = 0;
    Mark done;
};

std::vector<Step> readScript(const char* path)
{
    std::vector<Step> steps;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        Step step;
        if (!(words >> step.kind >> step.name))
            continue;
        if (step.kind == "click")
            words >> step.x >> step.y;
        else
            words >> step.keysym;
        std::string colour;
        if (words >> step.done.x >> step.done.y >> colour)
            step.done.colour = uint32_t(std::stoul(colour, nullptr, 16));
        else
            step.done = {};
        steps.push_back(step);
    }
    return steps;
}

// Puts the pointer where a click step clicks, so that the widget under it
// has shown it is under the pointer before the click is timed.
bool pointAt(Display* display, const Step& step)
{
    if (step.kind != "click")
        return true;
    int x = 0, y = 0;
    if (!activeOrigin(display, x, y))
        return false;
    XTestFakeMotionEvent(display, -1, x + step.x, y + step.y, CurrentTime);
    XFlush(display);
    return true;
}

bool perform(Display* display, const Step& step)
{
    if (step.kind == "click") {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    } else {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(step.keysym.c_str()));
        if (!code)
            return false;
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
    return true;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

// Starts the program, plays the steps and prints the figures.
int run(Display* display, const std::vector<Step>& steps, char** program,
        const std::string& framesFolder)
{
    ScreenReader screen(display);
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    // Start-up: wait for the first screen to be up and still.
    const std::vector<uint32_t> empty = screen.grab();
    watch(screen, empty, Clock::now());
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, int> intermediate, stale;
    std::vector<std::string> order;
    int status = 0;
    int reported = 0;
    for (const Step& step : steps) {
        const bool pointed = pointAt(display, step);
        watch(screen, screen.grab(), Clock::now());
        Mask decoration = decorations(display, screen.width(), screen.height());
        const std::vector<uint32_t> before = screen.grab();
        const auto start = Clock::now();
        if (!pointed || !perform(display, step)) {
            std::fprintf(stderr, "could not do %s %s\n", step.kind.c_str(), step.name.c_str());
            status = 1;
            break;
        }
        Settled settled = watch(screen, before, start, step.done);
        const Mask afterwards = decorations(display, screen.width(), screen.height());
        // The frames there before and after: a new window's title bar over
        // old content is part of what is measured.
        for (std::size_t i = 0; i < decoration.size(); ++i)
            decoration[i] = decoration[i] && afterwards[i];
        classify(settled, decoration);
        if (step.name == "-")
            continue;
        if (!times.count(step.name))
            order.push_back(step.name);
        times[step.name].push_back(settled.ms);
        intermediate[step.name] += settled.intermediate;
        stale[step.name] += settled.stale;
        if (!framesFolder.empty())
            saveFrames(framesFolder, reported, step.name, settled, screen.width(), screen.height());
        ++reported;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    for (const std::string& name : order) {
        const std::vector<double>& t = times[name];
        std::printf("%-22s %5zu %9.1f %9.1f %9.1f %6d %6d\n", name.c_str(), t.size(),
                    percentile(t, 0.5), percentile(t, 0.9), *std::max_element(t.begin(), t.end()),
                    intermediate[name], stale[name]);
    }
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    int script = 1;
    std::string framesFolder;
    if (argc > 1 && std::string(argv[1]).rfind("--frames=", 0) == 0)
        framesFolder = argv[script++] + std::strlen("--frames=");
    if (argc < script + 3 || std::string(argv[script + 1]) != "--") {
        std::fprintf(stderr, "usage: %s [--frames=DIR] SCRIPT -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::vector<Step> steps = readScript(argv[script]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display))
        return 2;
    const int status = run(display, steps, argv + script + 2, framesFolder);
    XCloseDisplay(display);
    return status;
}
