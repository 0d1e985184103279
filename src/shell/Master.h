#pragma once

#include <QMainWindow>
#include <QTimer>

class App;
class Player;
class QMdiArea;
class QMdiSubWindow;

// The frame window: holds every main window as a child, starts the program
// and runs the one-minute court clock.
class Master : public QMainWindow {
    Q_OBJECT
public:
    explicit Master(App& app, QWidget* parent = nullptr);
    ~Master() override;

    // The start-up sequence; false when the program must end (the user has
    // been told why).
    bool MDIForm_Load();
    // One tick of the court clock.
    void Timer1_Timer();

    static bool FileExists(const QString& fileName);

    QMdiArea* mdiArea() const { return mdi_; }
    Player* player() const;
    QMdiSubWindow* playerSubWindow() const;
    QTimer Timer1;
    // The help file registered at start-up, "" when there is none.
    QString helpFile;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
    QMdiArea* mdi_;
};
