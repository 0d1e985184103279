#pragma once

#include "windows/setup/PrintPreview.h"

class PrintOptionsPanel;

// The pane of the events list: its print options (shading, font size and
// borders, each stored at once and the list built again), the preview and
// its buttons.
class EventsListPreview : public PrintPreview {
    Q_OBJECT
public:
    explicit EventsListPreview(App& app, QWidget* parent = nullptr);

    // What the window's load does: the stored options shown, their defaults
    // written where needed.
    void showStoredOptions();
    // Builds the list and shows the pane, unless the window is loading.
    void openList();

    PrintOptionsPanel* options = nullptr;

protected:
    PageDocument buildDocument() override;
    bool zoomsToPageWidth() const override { return true; }
    bool discardsOnCancel() const override { return false; }
};
