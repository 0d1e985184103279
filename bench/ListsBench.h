#pragma once

#include <functional>

class App;

// The figures of the lists window: the players' entries list and the mixed
// players and partners list, each built into its page document.
void benchLists(App& app, const std::function<double(int, const std::function<void()>&)>& medianMs,
                const std::function<void(const char*, double)>& report);
