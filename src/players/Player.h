#pragma once

#include <QWidget>

class App;

// The player window "Player and Entry Data": the first window the frame shows.
class Player : public QWidget {
    Q_OBJECT
public:
    explicit Player(App& app, QWidget* parent = nullptr);

    // The window's load: opens the database session; false when the program
    // must end.
    bool Form_Load();

private:
    App& app_;
};
