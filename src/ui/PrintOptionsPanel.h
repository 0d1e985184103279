#pragma once

#include "tournament/reports/ListPrintOptions.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class Dialogs;
class Session;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The print options of a report window: "Shading", the font size and the
// "Borders" buttons. Each change is stored at once in its setting (one
// guarded write), then told by a signal so that the window builds its list
// again. The options are shown as stored when the window loads.
class PrintOptionsPanel : public QWidget {
    Q_OBJECT
public:
    // The names of the handlers in the error box.
    struct Routines {
        QString shading;
        QString border;
        // "" stores the font size quietly, reporting no failure.
        QString fontSize = QString();
    };
    // `loading` is the program's flag that a window is being filled: no
    // change is stored then.
    PrintOptionsPanel(Session& session, Dialogs& dialogs, const bool& loading,
                      const ListPrintOptions::Fields& fields, const Routines& routines,
                      QWidget* parent);

    // Gives the stored options their defaults where needed and shows them;
    // call inside the window's load, which guards the writes.
    void showStored();
    // Lays the options out one under the other, at twip places in the
    // panel: the font size with its label, "Shading", and the "Borders"
    // group of `bordersHeight` with its buttons in the order given (border
    // positions, top to bottom).
    struct ColumnPlaces {
        int fontSizeTop;
        int shadingTop;
        int bordersTop;
        int bordersHeight;
        std::array<int, ListPrintOptions::BorderButtons> borderOrder;
    };
    void placeInColumn(const ColumnPlaces& places);
    // The options as the controls show them.
    ListPrintOptions::Choice choice() const;

    // Whether a shading or border change may be stored now (the lists
    // window: only while there are players).
    std::function<bool()> mayStore;

    void onShadingToggled();
    void onFontSizeChosen();
    void onBorderClicked(int button);

    QLabel* fontSizeLabel = nullptr;
    QCheckBox* shadingBox = nullptr;
    QComboBox* fontSizeList = nullptr;
    QGroupBox* bordersGroup = nullptr;
    std::array<QRadioButton*, ListPrintOptions::BorderButtons> borderButtons{};

signals:
    // Shading or border stored.
    void changed();
    // A font size chosen (and stored).
    void fontSizeChanged();

private:
    bool acting() const;

    Session& session_;
    Dialogs& dialogs_;
    const bool& loading_;
    ListPrintOptions::Fields fields_;
    Routines routines_;
    QButtonGroup* borderGroup_ = nullptr;
};
