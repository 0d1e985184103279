#pragma once

#include <QWidget>

class App;
class DropCombo;
class QFrame;
class QLineEdit;
class QPushButton;

// The "Events Setup" tab of the set-up window: the number of events, the
// event shown and each of its fields, the number of courts and the
// tournament days, each change written into EntryFees at once (the numbers
// and dates when their typing ends, a number as a number; a refused one
// keeps the value stored before, and a box left as it was shown writes
// nothing); and the player window's grade list that follows the events'
// grades.
class EventsPanel : public QWidget {
    Q_OBJECT
public:
    // `loading` is the set-up window's flag that it is being filled.
    EventsPanel(App& app, const bool& loading, QWidget* parent = nullptr);

    // What the window's load puts into the panel, one step each.
    void fillCodeLists();
    void showNumberOfEvents();
    void showTournamentDates();
    void showNumberOfDays();
    void showNumberOfCourts();
    // The selector lists the stored number of events, the first selected.
    void showStoredEvents();
    // The event of the selector's index chosen, the first where the
    // selector holds no such event.
    void selectEvent(int index);
    void fitDropDownHeights();

    // The selected event's values put into its boxes, with the defaults of
    // its empty fields written first.
    void showChosenEvent();

    // Handlers of the boxes and lists.
    void onNumberOfEventsEdited();
    void onEventNameEdited();
    void onEventFeeEdited();
    void onEventTypeChosen();
    void onAgeCutOffDateEdited();
    void onRoundFormatChosen();
    void onFinalFormatChosen();
    void onDrawTypeChosen();
    void onEventGradeEdited();
    void onMatchMinutesEdited();
    void onNumberOfCourtsEdited();
    void onStartDateEdited();
    void onEntryCutOffDateEdited();
    void onNumberOfDaysEdited();

    QFrame* eventsFrame = nullptr;
    QLineEdit* numberOfEventsEdit = nullptr;
    DropCombo* eventSelector = nullptr;
    QLineEdit* eventNameEdit = nullptr;
    QLineEdit* eventFeeEdit = nullptr;
    DropCombo* eventTypeList = nullptr;
    QLineEdit* ageCutOffDateEdit = nullptr;
    DropCombo* roundFormatList = nullptr;
    DropCombo* finalFormatList = nullptr;
    DropCombo* drawTypeList = nullptr;
    QLineEdit* eventGradeEdit = nullptr;
    QLineEdit* matchMinutesEdit = nullptr;
    QLineEdit* numberOfCourtsEdit = nullptr;
    QPushButton* eventsListButton = nullptr;

    QFrame* tournamentDaysFrame = nullptr;
    QLineEdit* startDateEdit = nullptr;
    QLineEdit* entryCutOffDateEdit = nullptr;
    QLineEdit* numberOfDaysEdit = nullptr;

signals:
    // The events list's print is asked for.
    void eventsListWanted();

private:
    void build();
    void wireHandlers();
    // The event row of the selected item of the selector; -1 when none.
    int selectedEventRow() const;
    void fillEventSelector(int events);
    // The pattern of every field handler: nothing while the window fills its
    // boxes or with no event selected; else the body writes the field of the
    // selected event under the routine's guard.
    template <typename Body> void storeEventField(const char* routine, Body body);
    // A code list's choice: its position is the code the event stores.
    void storeChosenCode(const char* routine, DropCombo* list, int field);
    // A tournament date of the settings row, stored once the box holds an
    // acceptable date (or nothing), and not while the window fills its boxes.
    void storeTournamentDate(const char* routine, QLineEdit* box, int field);

    App& app_;
    const bool& loading_;
    // True while the selected event's values are put into its boxes: their
    // handlers store nothing then.
    bool showingEvent_ = false;
};
