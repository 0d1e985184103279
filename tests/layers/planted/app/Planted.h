// Planted for the check of the layers: none breaks them.
#include "platform/Cell.h"
#include "windows/draws/DrawsWindow.h"
