#pragma once

#include <functional>

class Session;

// The schedule printouts of the compiled schedule: the time grid of all
// matches (print_all_matches) and all players sorted on time with their
// later knock-out matches (print_players_by_time), each built as a page
// document. `timed` gives the median of runs of a body; 1 after an error
// line when a printout is not what it should be.
int benchSchedulePrintouts(const Session& session,
                           const std::function<double(int, const std::function<void()>&)>& timed,
                           const std::function<void(const char*, double)>& report);
