// Planted for the check of the layers: two includes break them.
#include "../tournament/store/Rows.h"
#include <qt6/QtWidgets/QWidget>
#include <QtCore/QString>
