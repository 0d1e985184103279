// Planted for the check of the layers: none breaks them, the matches take
// from the schedule below them.
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/store/Session.h"
#include "tournament/matches/CourtCalls.h"
