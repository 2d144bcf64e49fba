// Start-up: from starting the process to its main window being mapped on the display, for the
// program against the bare framework window app built beside it. Each start runs in a network
// namespace of its own (`unshare -n`), so nothing the program does at start-up reaches a network,
// and with a data folder of its own, kept between starts as a user's would be.
#include "support/ZBenchmarkRatios.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <juce_core/juce_core.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
constexpr double startDeadlineSeconds = 60.0;

// Watches the display for top-level windows being mapped.
class MapWatcher
{
public:
    MapWatcher() : display(XOpenDisplay(nullptr))
    {
        if (display != nullptr)
        {
            // Windows come and go while they are watched: an error about one already gone arrives
            // later than the call that caused it, so none of them may end the benchmark.
            XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
            XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
            XFlush(display);
        }
    }
    ~MapWatcher()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
    bool zisOpen() const { return display != nullptr; }

    void zdiscardPendingEvents()
    {
        XSync(display, False);
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
        }
    }

    // Waits until a window of that title is mapped; false at the deadline. The framework names its
    // window after mapping it, so the name is watched on every new top-level window too.
    bool zwaitForWindow(const char* title, std::chrono::steady_clock::time_point deadline)
    {
        std::set<Window> mapped;
        const int fd = ConnectionNumber(display);
        for (;;)
        {
            while (XPending(display) > 0)
            {
                XEvent event;
                XNextEvent(display, &event);
                Window window = 0;
                if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display))
                {
                    window = event.xcreatewindow.window;
                    XSelectInput(display, window, PropertyChangeMask);
                }
                else if (event.type == MapNotify)
                {
                    window = event.xmap.window;
                    mapped.insert(window);
                }
                else if (event.type == PropertyNotify)
                {
                    window = event.xproperty.window;
                }
                if (window != 0 && mapped.count(window) != 0 && hasTitle(window, title))
                    return true;
            }
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero())
                return false;
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
            timeval timeout{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            select(fd + 1, &readable, nullptr, nullptr, &timeout);
        }
    }

private:
    bool hasTitle(Window window, const char* title)
    {
        // The framework writes the name as UTF8_STRING, which XFetchName does not answer; the
        // titles here are plain ASCII, so the bytes compare as they stand.
        XTextProperty name{};
        const bool same = XGetWMName(display, window, &name) != 0 && name.value != nullptr && name.format == 8 &&
                          std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title;
        if (name.value != nullptr)
            XFree(name.value);
        XSync(display, False);
        return same;
    }

    Display* display;
};

// Starts the program in a network namespace of its own with the data folder; the process id, or -1.
// Spawned rather than forked: the framework's threads may hold locks a forked child would wait on.
pid_t startProgram(const char* program, const juce::File& dataFolder)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0)
            environment.emplace_back(*entry);
    environment.push_back("XDG_DATA_HOME=" + dataFolder.getFullPathName().toStdString());
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::string unshare = "unshare", option = "-n", path = program;
    char* argv[] = {unshare.data(), option.data(), path.data(), nullptr};
    // The benchmark's own output stays readable.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "unshare", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed != 0 ? -1 : pid;
}

void stopProgram(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// One start to the mapped window; false (and the reason in the state) when the window never came.
bool timeStart(benchmark::State& state, MapWatcher& watcher, const char* program, const char* title,
               const juce::File& dataFolder, double& seconds)
{
    watcher.zdiscardPendingEvents();
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = startProgram(program, dataFolder);
    if (pid < 0)
    {
        state.SkipWithError("cannot start the program");
        return false;
    }
    const bool shown =
        watcher.zwaitForWindow(title, started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(startDeadlineSeconds)));
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    stopProgram(pid);
    if (!shown)
        state.SkipWithError((juce::String("no window \"") + title +
                             "\" within the deadline (is unshare "
                             "allowed here?)")
                                .toRawUTF8());
    return shown;
}

void runStarts(benchmark::State& state, const char* program, const char* title)
{
    MapWatcher watcher;
    if (!watcher.zisOpen())
    {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const juce::File dataFolder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zerazav_bench_start", "");
    dataFolder.createDirectory();
    // A first start, not timed, makes the files a first start makes.
    double seconds = 0;
    if (timeStart(state, watcher, program, title, dataFolder, seconds))
        for (auto _ : state)
        {
            if (!timeStart(state, watcher, program, title, dataFolder, seconds))
                break;
            state.SetIterationTime(seconds);
        }
    dataFolder.deleteRecursively();
}

void StartUp_Program(benchmark::State& state)
{
    runStarts(state, ZBENCH_PROGRAM_PATH, "Tarnet Zerazav");
}
BENCHMARK(StartUp_Program)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void StartUp_BareWindow(benchmark::State& state)
{
    runStarts(state, ZBENCH_BARE_WINDOW_PATH, "Bare window");
}
BENCHMARK(StartUp_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

const ZBenchmarkRatio startUpRatio{"start-up: program vs bare framework window", "StartUp_Program",
                                   "StartUp_BareWindow", 1.5};
} // namespace
