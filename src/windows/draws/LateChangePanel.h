#pragma once

#include "tournament/draws/DrawRecords.h"

#include <QFrame>
#include <QPointer>

class App;
class DrawsWindow;
class QLabel;

// What the add and the delete panel share: their place over the draws
// window, their two-line title, their closing and their refusals.
class LateChangePanel : public QFrame {
    Q_OBJECT
public:
    LateChangePanel(App& app, DrawsWindow& window);

    bool isOpen() const { return !isHidden(); }
    // Hides the panel and frees the knock-out partner buttons, nothing else.
    virtual void close();

    QLabel* titleLabel = nullptr;

protected:
    // Shows the panel in front with its title (lines joined by CR LF).
    void present(const QString& title);
    // Hides the panel and tells why; the panel's work stops there.
    void refuse(const QString& title, const QString& text);
    // The kind of entry of an event's sheets, by its category.
    DrawRecords::EntryKind entryKindOf(int event) const;
    // The courts layout is built again when next shown.
    void unloadCourts();

    App& app_;
    DrawsWindow& window_;

private:
    // The control that had the keyboard when the panel opened.
    QPointer<QWidget> focusBefore_;
};
