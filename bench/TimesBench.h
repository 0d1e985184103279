#pragma once

#include <functional>

class App;

// The figures of the times window: every player's matches played and to
// play, and the courts playing now and next, each built into its page
// document from the tables. False when a report did not come out whole.
bool benchTimes(App& app, const std::function<double(int, const std::function<void()>&)>& medianMs,
                const std::function<void(const char*, double)>& report);
