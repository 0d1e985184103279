#pragma once

#include "windows/setup/PrintPreview.h"

// The pane of the mailing-labels print: the labels' font size.
class LabelsPreview : public PrintPreview {
    Q_OBJECT
public:
    explicit LabelsPreview(App& app, QWidget* parent = nullptr);
};
