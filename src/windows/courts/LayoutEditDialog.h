#pragma once

#include <QWidget>

class App;
class FillBoxPanel;
class IndicatorColoursPanel;
class TabNamesPanel;

// The small window through which the layout editing of the courts window
// asks for values ("Status Items to Display"): one of three panels at a
// time, for the label colours, the tab names, or the finishing of a new box.
// It closes only through its panels' buttons and Escape; Enter runs the fill
// panel's OK once that is shown, and on the tab names and the colours Enter
// is OK and Escape Cancel; on the fill panel Escape takes the new box out.
class LayoutEditDialog : public QWidget {
    Q_OBJECT
public:
    enum class Panel { Colours, TabNames, Fill };

    LayoutEditDialog(App& app, QWidget* parent);

    // Shows the panel with its caption, the other two hidden.
    void showPanel(Panel panel);
    Panel shownPanel() const { return shown_; }
    // Closes and deletes the dialog.
    void finish();

    IndicatorColoursPanel* coloursPanel = nullptr;
    TabNamesPanel* tabNamesPanel = nullptr;
    FillBoxPanel* fillPanel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
    Panel shown_ = Panel::Fill;
    bool finishing_ = false;
};
