#pragma once

#include "platform/ReadStamps.h"
#include "shell/ChildWindow.h"
#include "tournament/reports/ReportPrint.h"
#include "tournament/reports/TimesChoices.h"
#include "ui/ListPreview.h"

#include <QString>
#include <QTimer>
#include <array>

class App;
class NavBar;
class PrintOptionsPanel;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

// The times window ("Times & Match Reports"): the director picks one of the
// five reports, narrows it by match type and by sex, sets the print options,
// and looks at the report in the preview before printing it. Every choice
// is stored at once (one guarded write) and the report built afresh from
// the tables; the window opens again with the choices it was left with.
// The report shown is built again from the file as it stands when what it
// was built from changed: when the director comes back to it, and while it
// is in front, at the page and place the director was reading.
class TimesWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit TimesWindow(App& app, QWidget* parent = nullptr);

    bool load() override;

    // How long after loading the first report is built.
    static constexpr int FirstBuildDelayMs = 20;

    int chosenReport() const { return report_; }
    int sexFilter() const { return sex_; }
    // The sex button shown chosen.
    int markedSex() const { return marked_; }
    // The chosen report's caption as the title prints it, its first part.
    const QString& reportTitle() const { return title_; }
    TimesChoices::Ticks ticks() const;
    // Whether the window's own code is setting its controls.
    bool busy() const { return busy_; }

    // Handlers.
    void onFirstBuildTimeout();
    void onReportChosen(int report);
    void onTypeClicked(int box);
    void onSexPressed(int sex);
    void onNavBarPressed(int index);

    NavBar* navBar = nullptr;
    std::array<QCheckBox*, 3> typeBoxes{};    // "Singles", "Doubles", "Mixed Doubles"
    std::array<QPushButton*, 3> sexButtons{}; // "All", "Men", "Women"
    std::array<QRadioButton*, TimesChoices::ReportCount> reportButtons{}; // by report number
    PrintOptionsPanel* optionsPanel = nullptr;
    ListPreview* preview = nullptr;
    QTimer firstBuildTimer{this};

private:
    void buildWindow();
    void markSex(int sex);
    // Stores one choice as one guarded write.
    void store(const QString& routine, int field, int value);
    // Builds the chosen report into the preview, from its first page or
    // where the report shown before stood.
    void buildReport(ListPreview::Place place = ListPreview::Place::FirstPage);

    App& app_;
    bool busy_ = false;
    int report_ = TimesChoices::CourtsNowAndNext;
    int sex_ = TimesChoices::AllPlayers;
    int marked_ = TimesChoices::AllPlayers;
    QString title_;
    QButtonGroup* reportGroup_ = nullptr;
    // The frame keeps the border style from one report to the next.
    ReportPrint frame_;
    // What the report shown was built from, as it stood then; whether a
    // report was built yet.
    ReadStamps builtFrom_;
    // The report shown (the window's one part, ChildWindow::refresh) built
    // again when what it was built from changed.
    void followFile();
    bool built_ = false;
};
