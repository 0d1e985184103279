// Planted for the check of the layers: one include breaks them, the
// schedule takes from the matches above it (a cycle with the matches).
#include "tournament/draws/DrawMaking.h"
#include "tournament/matches/CourtCalls.h"
