// Planted for the check of the layers: one include breaks them.
#include "ui/Dialogs.h"
#include "windows/draws/DrawsWindow.h"
