// Planted for the check of the layers: one include breaks them, from a
// topic that has no rank.
#include "tournament/store/Rows.h"
#include <QString>
