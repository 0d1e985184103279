#pragma once

#include "windows/setup/PrintPreview.h"

class PrintOptionsPanel;

// The pane of the events list: its print options (shading, font size and
// borders, each stored at once and the list built again), the preview and
// its buttons.
class EventsListPreview : public PrintPreview {
    Q_OBJECT
public:
    // `loading` is the set-up window's flag that it is being filled.
    EventsListPreview(App& app, const bool& loading, QWidget* parent = nullptr);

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

private:
    const bool& loading_;
};
