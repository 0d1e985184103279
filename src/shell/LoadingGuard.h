#pragma once

struct SharedState;

// Keeps the change handlers that test the loading flag still while code fills
// a window's controls: the flag is raised for the guard's life and lowered
// again however the scope is left (a return, an exception), so that it can
// never stay raised by accident and leave every handler deaf.
//
// By default the flag gets back the value it had, so that fills nest. A fill
// whose end is the end of the loading state (a player's record shown, a new
// player written, the club list edited, the windows filled again from another
// file) leaves the flag lowered whatever it was before.
class LoadingGuard {
public:
    enum class Afterwards { Restore, NotLoading };

    explicit LoadingGuard(SharedState& shared, Afterwards afterwards = Afterwards::Restore);
    // The same for a window's own flag.
    explicit LoadingGuard(bool& flag, Afterwards afterwards = Afterwards::Restore);
    ~LoadingGuard();
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    bool& flag_;
    bool after_;
};
