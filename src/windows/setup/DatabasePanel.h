#pragma once

#include <QWidget>

class App;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The database tab of the set-up window: opening a saved tournament
// database or returning to the default one, the file in use, and the
// choices of the mailing labels, stored at once.
class DatabasePanel : public QWidget {
    Q_OBJECT
public:
    explicit DatabasePanel(App& app, QWidget* parent = nullptr);

    // What the window's load puts into the panel, one step each.
    void showDatabaseInUse();
    void showLabelOptions();

    void onOpenDatabaseClicked();
    void onReturnToDefaultClicked();
    void onAddCountryToLabelsToggled();
    void onAddLogoToLabelsToggled();

    QFrame* databaseFrame = nullptr;
    QPushButton* openDatabaseButton = nullptr;
    QPushButton* returnToDefaultButton = nullptr;
    QLabel* databaseInUseLabel = nullptr;
    QCheckBox* labelsAddCountryBox = nullptr;
    QCheckBox* labelsAddLogoBox = nullptr;

private:
    void build();
    void wireHandlers();
    void storeLabelOption(const QCheckBox* box, int row, int field);

    App& app_;
};
