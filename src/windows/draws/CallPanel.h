#pragma once

#include "tournament/matches/CourtCalls.h"

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

class App;
class Dialogs;
class QComboBox;
class QLabel;
class QPushButton;

// The panel on which a match chosen on a draw is given its court: its
// heading says whether the match is called to play next or now, it shows the
// event, the game-set rule and the two entries, and lists the courts free
// for the call. Its buttons call the match (printing its match card, or not)
// or cancel (Escape too); the two that call are enabled only while a court
// is chosen.
class CallPanel : public QFrame {
    Q_OBJECT
public:
    // Its size, in twips.
    static constexpr int WidthTwips = 2292;
    static constexpr int HeightTwips = 6915;

    explicit CallPanel(QWidget* parent = nullptr);

    struct Contents {
        bool next = true;
        QString eventTitle;
        QString eventName;
        QString ruleText;
        QString firstEntry;
        QString secondEntry;
        std::vector<int> courts; // the free courts, in the order they are offered
    };
    // Fills the panel and shows it in front, the first court chosen and the
    // court list holding the keyboard.
    void open(const Contents& contents);
    // Hides the panel; what it showed stays until the next opening.
    void close();

    // Whether the panel calls its match next (else now).
    bool callsNext() const { return next_; }
    // The court chosen in the list, 0 when none is.
    int chosenCourt() const;
    // The text of the chosen court's item, "" when none is chosen.
    QString chosenCourtItem() const;

    // Whether the panel stands to the left of the winner's box it calls: on a
    // sheet of 16 lines or more, beside the boxes of the last rounds, which
    // stand near the sheet's right edge. `sheetCode` is the code of the
    // sheet's first round, `winnerCode` that of the winner's box.
    static bool opensLeft(int sheetCode, int winnerCode);

    // The court chosen in the list changed.
    void onCourtChosen();

    // The courts free for a call in the slot, in the order they are offered.
    // A tournament whose courts were never laid out gets a box for each court
    // of Setup's number of courts first (DefaultCourts), so that a match can
    // be called before the layout is drawn.
    static std::vector<int> freeCourts(App& app, CourtCalls::Slot slot);
    // Asked when no court is free for the call: true to go on with the panel
    // open (and an empty list), false to give the call up.
    static bool goOnWithoutCourts(Dialogs& dialogs);
    // Makes the call the panel shows as one guarded action: why it cannot be
    // made now is told, with nothing written and the panel left open for
    // another court; otherwise it is written.
    enum class Outcome { Refused, Failed, Made };
    static Outcome makeCall(App& app,
                            const std::function<std::optional<CourtCalls::Refusal>()>& refusal,
                            const std::function<void()>& commit);

    QLabel* heading = nullptr;
    QLabel* eventTitle = nullptr;
    QLabel* eventName = nullptr;
    QLabel* ruleText = nullptr;
    QLabel* firstEntry = nullptr;
    QLabel* versus = nullptr;
    QLabel* secondEntry = nullptr;
    QLabel* courtCaption = nullptr;
    QComboBox* courtList = nullptr;
    QPushButton* printAndCallButton = nullptr;
    QPushButton* callButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    // A call button was pressed: with the match card printed, or not.
    void callPressed(bool printCard);
    void cancelPressed();

private:
    bool next_ = true;
};
