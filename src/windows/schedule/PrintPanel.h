#pragma once

#include "platform/PageTable.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/schedule/SchedulePrint.h"
#include "tournament/schedule/SchedulePrintOptions.h"

#include <QFrame>
#include <array>

class App;
class DropCombo;
class PagePreview;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ScheduleWindow;

// The print panel of the pre-scheduling window, over its tabs: the preview
// of a schedule printout or of the event statistics page, and beside it the
// choice of what to print and the page options, each stored in the
// schedule table shown the moment it changes, after which the printout is
// built again.
class PrintPanel : public QFrame {
    Q_OBJECT
public:
    PrintPanel(App& app, ScheduleWindow& window, QWidget* parent);

    // The stored options put back into the controls, the defaults written
    // into the records that hold none; builds nothing. The caller's action
    // holds the writes.
    void restore();
    // The table's part of restore() for a panel not made yet: the stored
    // options read, the defaults written, a stored index naming no button
    // told. `duplexTicked` is the duplex box's state.
    static SchedulePrintOptions::Options readStored(App& app, bool duplexTicked);
    // The controls' part: the options read shown.
    void showOptions(const SchedulePrintOptions::Options& o);

    // What the printout prints: the last choice made in the list (the
    // first item until one is made), and the schedule (0 automatic, 310
    // manual).
    const HighlightLists::Item& chosen() const { return chosen_; }
    SchedulePrint::Kind kind() const { return kind_; }
    int offset() const { return offset_; }
    // The request the next printout is built from.
    SchedulePrint::Request request() const;

    // Handlers.
    void onChoiceActivated(int index);
    void onDayTextEdited();
    void onDayTextEntered();
    void onSortClicked(int button);
    void onShadingClicked();
    void onFontSizeChosen(int row);
    void onBorderClicked(int button);
    void onDuplexClicked();
    void onDuplexSideClicked();
    void onIfWinClicked();
    void onPlayedClicked();
    void onFinishedClicked();
    // "PRINT" on the automatic (false) or the manual (true) schedule tab.
    void onPrintScheduleClicked(bool manual);
    void onPrintReportClicked();
    void onCancelClicked();
    // "Print Event Statistics" on the set-up tab.
    void onStatisticsClicked();

    // Builds the schedule printout and shows it with the panel.
    void printSchedule();

    QLabel* choiceCaption = nullptr;
    DropCombo* choiceList = nullptr;
    QLabel* dayTextCaption = nullptr;
    QLineEdit* dayTextBox = nullptr;
    QGroupBox* sortFrame = nullptr;
    QRadioButton* sortPlayerButton = nullptr;
    QRadioButton* sortTimeButton = nullptr;
    QGroupBox* duplexFrame = nullptr;
    QCheckBox* duplexBox = nullptr;
    QRadioButton* verticalButton = nullptr;
    QRadioButton* horizontalButton = nullptr;
    QCheckBox* ifWinBox = nullptr;
    QCheckBox* shadingBox = nullptr;
    QCheckBox* playedBox = nullptr;
    QCheckBox* finishedBox = nullptr;
    QGroupBox* borderFrame = nullptr;
    // "None", "Box Colums", "Columns", "Top Bottom", "All", "All Rows"; the
    // third and fourth are never shown.
    std::array<QRadioButton*, 6> borderButtons{};
    // The font size, stored and restored; no printout reads it, and the
    // printouts keep it hidden.
    QLabel* fontSizeCaption = nullptr;
    DropCombo* fontSizeList = nullptr;
    QPushButton* wholePageButton = nullptr;
    QPushButton* pageWidthButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* printButton = nullptr;
    // The preview of the printout, made at its first use (the panel is
    // shown only to print).
    PagePreview* preview();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void wireHandlers();
    PagePreview* preview_ = nullptr;
    // Stores one option as its own action; a failed store is told and the
    // caller goes on.
    void store(SchedulePrintOptions::Record record, const QVariant& value, const QString& routine);
    // Stores an option, then builds the printout.
    void storeAndPrint(SchedulePrintOptions::Record record, const QVariant& value,
                       const QString& routine);
    // Shows the panel in front; true when it was closed before.
    bool showPanel();
    // Hides the panel, the keyboard back where it was opened from.
    void closePanel();
    // The controls of the schedule printout shown, or hidden for the
    // statistics page.
    void showScheduleOptions(bool shown);
    void showDuplexSides();
    SchedulePrintOptions::Options options() const;
    static QString shownText(const HighlightLists::Item& item);

    App& app_;
    ScheduleWindow& window_;
    HighlightLists::Item chosen_;
    QString choiceText_;
    SchedulePrint::Kind kind_ = SchedulePrint::AllMatches;
    int offset_ = 0;
    bool restoring_ = false;
    // The border of the printout before, kept when no border is chosen.
    PageTable::Border border_ = PageTable::Border::None;
};
