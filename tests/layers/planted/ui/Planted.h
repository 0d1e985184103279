// Planted for the check of the layers: one include breaks them.
#include "shell/App.h"
#include "tournament/store/Rows.h"
#include <QtWidgets/QWidget>
#include <QtPrintSupport/QPrinter>
