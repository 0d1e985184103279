#pragma once

#include "windows/setup/PrintPreview.h"

class QCheckBox;

// The pane of the events-list print: its shading and font size.
class EventsListPreview : public PrintPreview {
    Q_OBJECT
public:
    explicit EventsListPreview(App& app, QWidget* parent = nullptr);

    // What the window's load does to the pane.
    void placeOverTabs();
    // Ticked only by a stored 1; anything else shows it unticked.
    void showStoredShading();

    void onShadingToggled();

    QCheckBox* shadingBox = nullptr;
};
