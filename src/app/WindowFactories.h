#pragma once

class Windows;

// Registers the factory of every main window the program has; the registry
// makes each from it on first touch.
void registerWindows(Windows& windows);
