#pragma once

#include "windows/setup/PrintPreview.h"

class DropCombo;
class QPlainTextEdit;

// The pane of the mailing labels: their font size, stored at once and the
// labels built again, and the note on the label sheet the page is made for.
class LabelsPreview : public PrintPreview {
    Q_OBJECT
public:
    // `loading` is the set-up window's flag that it is being filled.
    LabelsPreview(App& app, const bool& loading, QWidget* parent = nullptr);

    // What the window's load does to the font-size list.
    void fillFontSizes();
    void showStoredFontSize();
    void fitDropDownHeight();

    void onFontSizeChosen();
    // Builds the labels and shows the pane; with nobody on the mailing list
    // says so instead, and shows no empty page.
    void openLabels();

    // The title of the box that says nobody is on the mailing list.
    static inline const QString NoLabelsTitle = QStringLiteral("No Labels");

    DropCombo* fontSizeList = nullptr;
    QPlainTextEdit* sheetNote = nullptr;

protected:
    PageDocument buildDocument() override;
    bool zoomsToPageWidth() const override { return false; }
    bool discardsOnCancel() const override { return true; }

private:
    // Tells that nobody is on the mailing list; false when somebody is.
    bool tellNoneListed();
    const bool& loading_;
};
