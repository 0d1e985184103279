#pragma once

#include <functional>

class App;

// The draws window on the loaded tournament (the player window loaded, its
// windows behind made): its load (draws_window_load), the choosing of an
// event (choose_event), the all-events board (BoardBench) and a round-robin
// score typed (record_rr_result). Returns 0, or 1 when a figure's work was
// not done. With `rounds` over 1 the load and the choosing are timed that
// many times over (for profiling them), the rest once.
int benchDrawsWindow(App& app, int players,
                     double (*medianMs)(int runs, const std::function<void()>& body),
                     void (*report)(const char* name, double ms), int rounds = 1);

// The same alone, on the generated tournament of `players` players, as the
// program loads it: for comparing two builds by turns, or for profiling
// (`--draws N [ROUNDS]`).
int benchDrawsAlone(int players, int rounds,
                    double (*medianMs)(int runs, const std::function<void()>& body),
                    void (*report)(const char* name, double ms));
