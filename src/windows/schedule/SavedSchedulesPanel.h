#pragma once

#include <QFrame>

class App;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ScheduleWindow;

// The panel for saved schedules: save the current schedule under a name,
// open a saved one (for time changes and printing only), go back to the
// current one, delete a saved one. Its list offers only the saved
// schedules of the file and cannot be typed into. Opened, it holds the
// window, the keyboard on its list; closed, the keyboard is back on the
// button it was opened from. A bar button is refused while a name is typed
// and not saved.
class SavedSchedulesPanel : public QFrame {
    Q_OBJECT
public:
    SavedSchedulesPanel(App& app, ScheduleWindow& window, QWidget* parent = nullptr);

    // Lists the saved schedules of the file, none chosen.
    void fill();
    // The listed name chosen; empty when none.
    QString chosenName() const;

    // Handlers.
    void onSaveClicked();
    void onOpenClicked();
    void onCurrentClicked();
    void onDeleteClicked();
    void onCancelClicked();
    // A double-click on the list, or on a name of its open list.
    void onListDoubleClicked();

    QLabel* instructions = nullptr;
    QComboBox* scheduleList = nullptr;
    QPushButton* currentButton = nullptr;
    QPushButton* openButton = nullptr;
    QLineEdit* nameEdit = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNoneChosen(const QString& action);
    // A name typed and not saved refuses the bar, telling why.
    bool refusesBar();

    App& app_;
    ScheduleWindow& window_;
};
