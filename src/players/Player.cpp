/*
 * Titles the player window and passes startupOpen's result on as its load's.
 */
#include "players/Player.h"

#include "shell/App.h"
#include "shell/StartupOpen.h"

Player::Player(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setWindowTitle(QStringLiteral("Player and Entry Data"));
}

bool Player::Form_Load() { return startupOpen(app_); }
