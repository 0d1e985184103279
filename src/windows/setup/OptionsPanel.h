#pragma once

#include "tournament/store/TournamentSettings.h"

#include <QWidget>
#include <array>

class App;
class QCheckBox;
class QFrame;
class QRadioButton;

// The "Defaults and Allowances" tab of the set-up window: the option boxes,
// each stored in its option row at once, and the player-list style with the
// markers beside the style the automatic choice took.
class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    // The option boxes are indexed as the option rows they store.
    static constexpr int OptionCount = 16;
    static constexpr int CaptionedOptions = 10; // the others are hidden
    static constexpr int LoadedOptions = 15;    // the load ticks boxes 0 to 14
    static constexpr int TimedCheckInOption = TournamentSettings::TimedCheckIn;
    static constexpr int HelpInBrowserOption = TournamentSettings::HelpInBrowserOption;
    // Events with no entries and no matches to play shown in the draws window.
    static constexpr int EmptyEventsOption = 3;
    // The list-style buttons are indexed as the styles they store.
    static constexpr int ListStyleCount = 4;
    static constexpr int AutoSelectStyle = 0;

    // `loading` is the set-up window's flag that it is being filled.
    OptionsPanel(App& app, const bool& loading, QWidget* parent = nullptr);

    // The boxes ticked from the stored option flags, and the button of the
    // stored list style; stores nothing.
    void showStoredOptions();
    // The button of the style ticked, without storing it.
    void showListStyle(int style);
    // The marker beside the style the automatic choice took (0 none).
    void showStyleMarker(int style);

    void onOptionToggled();
    void onListStyleChosen(int style);

    QFrame* optionsFrame = nullptr;
    std::array<QCheckBox*, OptionCount> optionBoxes{};
    QFrame* listStyleFrame = nullptr;
    std::array<QRadioButton*, ListStyleCount> listStyleButtons{};
    // Beside the buttons of styles 1 to 3; Auto Select has none.
    std::array<QFrame*, ListStyleCount> styleMarkers{};

private:
    void build();
    void wireHandlers();

    App& app_;
    const bool& loading_;
    // True while the boxes are ticked from the table: their handler stores
    // nothing then.
    bool fillingOptions_ = false;
};
