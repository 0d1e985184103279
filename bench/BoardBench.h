#pragma once

class App;

// The all-events board of the loaded tournament (the draws window loaded):
// built and painted whole, made afresh each run. Prints "build_board: N ms";
// returns non-zero when the board was not built.
int benchAllEventsBoard(App& app);
