#pragma once

#include <QWidget>

class App;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The database tab of the set-up window: saving the default tournament
// database under another name, opening a saved one, deleting the copy open,
// returning to the default one, compacting the open one; the file in use;
// the choices of the mailing labels, stored at once, and the button that
// opens their preview. The file handlers run outside any action: they work
// on whole files and tell their own outcome.
class DatabasePanel : public QWidget {
    Q_OBJECT
public:
    explicit DatabasePanel(App& app, QWidget* parent = nullptr);

    // What the window's load puts into the panel, one step each.
    void showDatabaseInUse();
    void showLabelOptions();

    void onSaveDatabaseClicked();
    void onOpenDatabaseClicked();
    void onDeleteDatabaseClicked();
    void onCompactClicked();
    void onReturnToDefaultClicked();
    void onAddCountryToLabelsToggled();
    void onAddLogoToLabelsToggled();

    QFrame* databaseFrame = nullptr;
    QPushButton* saveDatabaseButton = nullptr;
    QPushButton* openDatabaseButton = nullptr;
    QPushButton* deleteDatabaseButton = nullptr;
    QPushButton* returnToDefaultButton = nullptr;
    QPushButton* compactButton = nullptr;
    QLabel* databaseInUseLabel = nullptr;
    QCheckBox* labelsAddCountryBox = nullptr;
    QCheckBox* labelsAddLogoBox = nullptr;
    QPushButton* previewLabelsButton = nullptr;

signals:
    // The database was saved under another name.
    void saved();
    // The labels' preview is asked for.
    void labelsWanted();

private:
    void saveDatabase();
    void deleteDatabase();
    void compactDatabase();
    void build();
    void wireHandlers();
    void storeLabelOption(const QCheckBox* box, int row, int field);

    App& app_;
};
