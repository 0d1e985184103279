#pragma once

class App;

// Gathers the matches still to play of every event, as the draw colouring
// stored them in each event's block, into Globals::MatchesToPlay.
void gatherMatchesToPlay(App& app);
