#pragma once

#include "tournament/courts/CourtsSettings.h"

#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The tab-names panel of the layout dialog: a box for the caption of each
// of the five tabs, left to right.
class TabNamesPanel : public QFrame {
    Q_OBJECT
public:
    explicit TabNamesPanel(QWidget* parent);

    void start(const std::array<QString, CourtsSettings::Tabs>& captions);
    // The captions as typed.
    std::array<QString, CourtsSettings::Tabs> names() const;

    std::array<QLineEdit*, CourtsSettings::Tabs> nameEdits{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
