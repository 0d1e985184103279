// Planted for the check of the layers: two includes break them.
#include "app/MainWindow.h"
#include "shell/App.h"
#include "windows/courts/CourtBox.h"
#include "windows/draws/DrawArea.h"
