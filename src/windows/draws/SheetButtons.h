#pragma once

#include <QObject>

class QPushButton;
class QWidget;

// The buttons of one round-robin sheet: the switch between this sheet alone
// and all sheets, and the sheet's four buttons that cancel a result entry,
// add an entry, print the sheet and delete an entry.
class SheetButtons : public QObject {
    Q_OBJECT
public:
    explicit SheetButtons(QWidget* sheetPanel);

    QPushButton* showButton = nullptr;
    QPushButton* cancelResultButton = nullptr;
    QPushButton* addEntryButton = nullptr;
    QPushButton* printSheetButton = nullptr;
    QPushButton* deleteEntryButton = nullptr;
};
