#pragma once

#include "windows/setup/PrintPreview.h"

class DropCombo;
class QPlainTextEdit;

// The pane of the mailing labels: their font size, stored at once and the
// labels built again, and the note on the label sheet the page is made for.
class LabelsPreview : public PrintPreview {
    Q_OBJECT
public:
    explicit LabelsPreview(App& app, QWidget* parent = nullptr);

    // What the window's load does to the font-size list.
    void fillFontSizes();
    void showStoredFontSize();
    void fitDropDownHeight();

    void onFontSizeChosen();

    DropCombo* fontSizeList = nullptr;
    QPlainTextEdit* sheetNote = nullptr;

protected:
    PageDocument buildDocument() override;
    bool zoomsToPageWidth() const override { return false; }
    bool discardsOnCancel() const override { return true; }
};
