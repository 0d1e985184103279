// Planted for the check of the layers: one include breaks them.
#include "../tournament/store/Rows.h"
