// Planted for the check of the layers: one include breaks them, a layer
// above reached by a path that starts in place.
#include "./ui/Dialogs.h"
#include "./tournament/store/Rows.h"
