// Part of every program of the sanitized build. The graphics driver keeps some memory in its globals for good; were it
// unloaded with the last window, the leak checker would lose sight of those and report them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
