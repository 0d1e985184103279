// Planted for the check of the layers: the tournament library takes no
// header of Qt Widgets or Qt PrintSupport, however it is written; two
// includes break this.
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include "QtPrintSupport/QPrinter"
#include "tournament//./store/Rows.h"
