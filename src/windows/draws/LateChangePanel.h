#pragma once

#include "tournament/draws/DrawRecords.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>

class App;
class DrawsWindow;
class PanelList;
class QLabel;
class QPushButton;

// What the add and the delete panel share: their frame over the draws
// window with its two-line title, its lists and buttons, the modes in which
// they work, their opening on a knock-out draw or a round-robin sheet, their
// closing, their refusals and what follows a change. Each panel says what
// its frame reads and does the work of its own modes.
//
// In the entry mode the panel works on a whole entry of a sheet; in the
// partner mode on a pair and one of its players; a sheet of pairs first
// offers the choice of the two (the choosing mode); a knock-out draw of
// pairs knows only the partner mode.
class LateChangePanel : public QFrame {
    Q_OBJECT
public:
    // The texts that tell the panels apart, and where the button that makes
    // the change stands (in twips).
    struct Frame {
        QString entryCaption, entryTip;
        QString pairCaption, pairTip;
        QString playerCaption, playerTip;
        QString changeCaption, changeTip;
        int changeLeft = 0, changeWidth = 0;
        QString partnerModeCaption, partnerModeTip;
        QString entryModeCaption, entryModeTip;
        // The title's first line on a knock-out draw, and on a sheet of
        // singles, doubles and mixed doubles.
        QString knockoutHeading;
        QString singlesHeading, doublesHeading, mixedHeading;
        // Whether the panel adds to the draw (else it deletes): the other
        // knock-out partner button is held back while it is open.
        bool adds = true;
        // The routine named when a mode or the change fails.
        QString routine;
    };

    LateChangePanel(App& app, DrawsWindow& window, const Frame& frame);

    // "Add Partner" or "Delete Partner" of the knock-out sheet of the event.
    void openForKnockout(int event);
    // "Add Player/Entry" or "Delete Player/Entry" of a round-robin sheet of
    // the event.
    void openForSheet(int event, int sheet);

    bool isOpen() const { return !isHidden(); }
    // Hides the panel and frees the knock-out partner buttons, nothing else.
    virtual void close();

    // Handlers.
    void onCancelClicked();
    void onChangeClicked();
    void onPartnerModeClicked();
    void onEntryModeClicked();

    QLabel* titleLabel = nullptr;
    // The entries of the entry mode; the pairs of the partner mode (those
    // that lack a member when adding, whole ones when deleting) and the
    // players that can join the chosen pair or be taken out of it.
    QLabel* entryLabel = nullptr;
    QLabel* pairLabel = nullptr;
    QLabel* playerLabel = nullptr;
    PanelList* entryList = nullptr;
    PanelList* pairList = nullptr;
    PanelList* playerList = nullptr;
    QPushButton* cancelButton = nullptr;
    // "Add Selected" or "Delete/Forfeit Selected".
    QPushButton* changeButton = nullptr;
    QPushButton* partnerModeButton = nullptr;
    QPushButton* entryModeButton = nullptr;

protected:
    enum class Mode { Choosing, Partner, Entry };

    // What a panel does of its own as it opens, after the event, the sheet
    // and, on a sheet, the kind of entry are set.
    virtual void prepareToOpen() {}
    // Fills the partner mode's lists on a knock-out draw, the panel shown.
    virtual void fillForKnockout() = 0;
    // The work of the modes on a sheet, their controls shown.
    virtual void startPartnerMode() = 0;
    virtual void startEntryMode() = 0;
    // The user chose in the list of entries or of pairs.
    virtual void onEntryChosen();
    virtual void onPairChosen() = 0;
    // The change of each mode, made for the chosen items.
    virtual void changeEntry() = 0;
    virtual void changePartner() = 0;

    // Shows only the controls of a mode.
    void showMode(Mode mode);
    Mode mode() const { return mode_; }
    // The change button is offered when the mode has all it needs chosen.
    void updateChangeButton();
    // Hides the panel and tells why; the panel's work stops there.
    void refuse(const QString& title, const QString& text);
    // Closes the panel and makes a change as one action; the draw is shown
    // again as the change left it, or, failed, as it was.
    void makeChange(const QString& routine, const std::function<void()>& change);
    // The games a forfeit gives each opponent of the sheet: those of a set
    // the sheet shows, or, shown none, its own or its format's.
    std::optional<int> forfeitGames() const;

    App& app_;
    DrawsWindow& window_;
    bool knockout_ = false;
    int event_ = 0;
    int sheet_ = 0;
    DrawRecords::EntryKind kind_ = DrawRecords::Singles;

private:
    void clearLists();
    // Shows the panel in front with its title (lines joined by CR LF).
    void present(const QString& title);
    // The kind of entry of an event's sheets, by its category.
    DrawRecords::EntryKind entryKindOf(int event) const;

    Frame frame_;
    Mode mode_ = Mode::Choosing;
};
