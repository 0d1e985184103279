// Planted for the check of the layers: one include breaks them.
#include <QString>
#include <ui/Dialogs.h>
