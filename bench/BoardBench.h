#pragma once

class App;

// The all-events board of the loaded tournament (the draws window loaded),
// made afresh each run: built, shown and painted as its window shows it
// ("build_board: N ms"), then painted whole into an image
// ("board_render_whole: N ms"). Returns non-zero when the board was not built.
int benchAllEventsBoard(App& app);
