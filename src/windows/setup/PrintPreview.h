#pragma once

#include "tournament/setup/SetupSettings.h"

#include <QFrame>
#include <QString>

class App;
class DropCombo;

// A pane of a print over the set-up window's tabs, hidden until that print
// shows it, with the print's font-size list, whose position is the setting
// stored at once.
class PrintPreview : public QFrame {
    Q_OBJECT
public:
    // What the window's load does to the font-size list.
    void fillFontSizes();
    void showStoredFontSize();
    void fitDropDownHeight();

    void onFontSizeChosen();

    DropCombo* fontSizeList = nullptr;

protected:
    // The pane at its place; `routine` names the font-size handler in the
    // error box.
    PrintPreview(App& app, const SetupSettings::Rule& fontSizeRule, const QString& routine,
                 QWidget* parent);
    // The font-size list and its caption at their places.
    void buildFontSizeList(int left, int top, int captionLeft, int captionTop);

    App& app_;

private:
    SetupSettings::Rule fontSizeRule_;
    QString fontSizeRoutine_;
};
