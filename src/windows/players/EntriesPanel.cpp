/*
 * Shows a player's event entries in a grid of slots and turns the user's choices into changes of
 * the stored record. Data flows one way: showEntered gets a view of the record and showSlot paints
 * it, while the handlers change the record and then have the window show the player again, so a
 * box ends up with what was stored rather than what was picked. Partner lists are left empty when
 * a slot is painted and are filled by listPartners on first use. Code that hides slot controls
 * notes beforehand which one has the keyboard, because hiding it makes Qt move the focus on.
 */
#include "windows/players/EntriesPanel.h"

#include "shell/App.h"
#include "tournament/draws/PartnerJoin.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/ListKeys.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

using namespace FormLayout;

namespace {

// The open list wide enough for the longest text of its second column,
// however narrow the box ("Men's Singles" and "Men's Doubles" both read
// whole).
void fitViewWidth(QTableView* view, const QComboBox* combo, const QStandardItemModel* model) {
    // Measures with the view's own font, since that is the font the list is drawn in.
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int r = 0; r < model->rowCount(); ++r)
        if (const QStandardItem* item = model->item(r, 1))
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    // The cell's own margins, the frame, and a scroll bar when the list scrolls.
    const int margins = 4 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // The row limit is read from the combo at this moment, so showSlot and listPartners set the
    // number of drop-down rows before they fit the width.
    const int scrollBar = model->rowCount() > combo->maxVisibleItems()
                              ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                              : 0;
    // With a first column of 40 pixels, a widest text of 100, a focus margin of 3 (4 * 3 + 8 =
    // 20), a frame of 1 and no scroll bar, the minimum is 40 + 100 + 20 + 2 = 162. An empty model
    // gives a widest text of 0 and leaves just the other parts.
    view->setMinimumWidth(view->columnWidth(0) + widest + margins + 2 * view->frameWidth() +
                          scrollBar);
}

// The list's width follows its texts once the list has been made.
void fitListWidth(DropCombo* combo, const QStandardItemModel* model) {
    // Until the table view exists the cast gives null and nothing happens; the callback in
    // giveTwoColumns does the first fit itself.
    if (auto* view = qobject_cast<QTableView*>(combo->view()))
        fitViewWidth(view, combo, model);
}

// A drop-down whose list shows two columns (the first also in the box),
// made when the list first drops down.
void giveTwoColumns(DropCombo* combo, QStandardItemModel* model, int firstWidthTwips) {
    // The model is set at once, ahead of the view, so that rows can be added and an item selected
    // before the list has ever dropped down.
    combo->setModel(model);
    combo->setViewOnFirstDrop([combo, model, firstWidthTwips] {
        auto* view = new QTableView(combo);
        view->verticalHeader()->hide();
        view->horizontalHeader()->hide();
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setShowGrid(false);
        view->setModel(model);
        // The column exists only after setModel, and fitViewWidth below reads its width, so this
        // line has to stay between the two.
        view->setColumnWidth(0, tw(firstWidthTwips));
        view->horizontalHeader()->setStretchLastSection(true);
        fitViewWidth(view, combo, model);
        return view;
    });
}

// Makes one list row. The number goes into the user role of the first column, which is where the
// handlers read it through currentData, so the shown text is not parsed back. The model that the
// row is appended to takes ownership of both items.
QList<QStandardItem*> row(const QString& first, const QString& second, int number) {
    auto* a = new QStandardItem(first);
    a->setData(number, Qt::UserRole);
    return {a, new QStandardItem(second)};
}

} // namespace

EntriesPanel::EntriesPanel(App& app, PlayerWindow& window, QWidget* parent)
    : QFrame(parent), app_(app), window_(window) {
    dressAsPanel(this, QString(), 180, 6180, 11715, 3735, app_.shared.panelColour);
    const QString headings[] = {"Event No.", "0 = None", "Partner", "EVENTS ENTERED", "Event Name"};
    const int lefts[] = {120, 1080, 2520, 5160, 9105};
    // The first heading gets 1080 - 120 = 960 units and so stops where the second starts. The
    // fourth gets 3000, ending at 8160, short of the fifth at 9105.
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(headings[i], this);
        if (i == 3) {
            colourText(l, QColor(0xff, 0, 0));
            l->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        } else {
            colourText(l, QColor(0, 0, 0xff));
        }
        // Each heading up to the next one's place at most.
        place(l, lefts[i], 120, i == 0 ? lefts[1] - lefts[0] : i == 3 ? 3000 : 1400, 360);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    colourText(line, QColor(0, 0, 0xff));
    place(line, 0, 480, 11700, 30);
    for (size_t s = 0; s < SlotCount; ++s) {
        // Rows stand 480 units apart: slot 0 at 660, slot 1 at 1140, slot 5 at 3060, which still
        // lies inside the panel's height of 3735.
        const int top = 660 + 480 * static_cast<int>(s);
        // A copy for the lambdas below, which capture it by value, so the controls of one row keep
        // reporting that row's slot after the loop has moved on.
        const int slot = static_cast<int>(s);
        eventModels_[s] = new QStandardItemModel(0, 2, this);
        eventCombos[s] = combo(this, 240, top, 1095,
                               QStringLiteral("Select the event this player has entered into."));
        giveTwoColumns(eventCombos[s], eventModels_[s], 500);
        ListKeys::attach(eventCombos[s]);
        partnerModels_[s] = new QStandardItemModel(0, 2, this);
        partnerCombos[s] =
            combo(this, 1860, top, 3315, QStringLiteral("Select the partner for this event."));
        giveTwoColumns(partnerCombos[s], partnerModels_[s], 1800);
        ListKeys::attach(partnerCombos[s]);
        withdrawButtons[s] =
            button(this, QStringLiteral("Delete"), 5700, top, 1755, 315,
                   QStringLiteral("Click to delete this event from the selected player."));
        auto* name = edit(this, 7860, top, 3315, QStringLiteral("The event name."));
        name->setReadOnly(true);
        // Tab passes over the name, which cannot be edited, while a click can still put the cursor
        // in it.
        name->setFocusPolicy(Qt::ClickFocus);
        name->setText(EventEntries::NoEvent);
        eventNameEdits[s] = name;
        // Both stay hidden until showSlot finds that the slot's entry calls for them.
        partnerCombos[s]->hide();
        withdrawButtons[s]->hide();
        // A choice by mouse or by keyboard alike.
        connect(eventCombos[s], &QComboBox::activated, this, [this, slot] { onEventChosen(slot); });
        connect(partnerCombos[s], &QComboBox::activated, this,
                [this, slot] { onPartnerChosen(slot); });
        connect(withdrawButtons[s], &QPushButton::clicked, this,
                [this, slot] { onWithdrawClicked(slot); });
    }
}

// ---------------------------------------------------------------------------
// Showing

QWidget* EntriesPanel::buttonWithKeyboard() const {
    // Has to be asked before anything is hidden, as afterwards the focus is already elsewhere. The
    // event lists are not looked for: they stay visible when slots are shown again.
    QWidget* focus = window()->focusWidget();
    for (size_t s = 0; s < SlotCount; ++s)
        if (focus && (focus == withdrawButtons[s] || focus == partnerCombos[s]))
            return focus;
    return nullptr;
}

// Takes what buttonWithKeyboard returned before the slots changed. Null means that none of those
// controls had the keyboard, and a control that is still visible keeps it; either way nothing is
// done.
void EntriesPanel::keyboardOffTheLists(QWidget* had) {
    if (!had || had->isVisible())
        return;
    // Only while the keyboard is still in the slots, where Qt put it.
    QWidget* focus = window()->focusWidget();
    // A focus outside this panel was put there on purpose or is harmless here, so it is left; no
    // focus at all also sends the keyboard home.
    if (focus && !isAncestorOf(focus))
        return;
    window_.takeKeyboardHome();
}

QStringList EntriesPanel::showEntered(int playerRow) {
    QWidget* had = buttonWithKeyboard();
    // A scope guard, so that the check runs at the early return as well as at the end, when the
    // slots have their final visibility.
    const auto keyboard = qScopeGuard([this, had] { keyboardOffTheLists(had); });
    if (playerRow < 0 || !app_.session.isOpen()) {
        clear();
        return {};
    }
    // The partner lists are worked out when they are opened.
    const EventEntries::EntriesView view = EventEntries::entriesView(
        app_.session.players(), app_.session.entryFees(), app_.session.settings().eventCount(),
        playerRow, Partners::Listing::BoxOnly);
    for (int s = 0; s < SlotCount; ++s)
        showSlot(s, view.slotViews[static_cast<size_t>(s)], view.allowed);
    return view.ageEvents;
}

// Paints one slot from its view: the event list is rebuilt and the stored event selected, then the
// name, the partner box and the Delete button follow.
void EntriesPanel::showSlot(int slot, const EventEntries::SlotView& view,
                            const std::vector<EventEntries::EventChoice>& allowed) {
    const auto s = static_cast<size_t>(slot);
    QStandardItemModel* events = eventModels_[s];
    events->removeRows(0, events->rowCount());
    // Event 0 is put in first, so index 0 stands for no event; selectFirstItems and the test for
    // event 0 below rely on this.
    events->appendRow(row(QStringLiteral("0"), QString(), 0));
    int current = -1;
    for (const EventEntries::EventChoice& c : allowed) {
        // The row count before the append is the index the new row will get. With events 3 and 7
        // allowed and 7 stored, the list is 0, 3, 7 and current becomes 2.
        if (c.event == view.event)
            current = events->rowCount();
        events->appendRow(row(QString::number(c.event), c.name, c.event));
    }
    if (view.event == 0)
        current = 0;
    // An entry no longer offered (its event or the player changed since) is
    // still shown as stored.
    if (current < 0) {
        // With 3 and 7 allowed but 9 stored, 9 is added as a fourth row and current becomes 3.
        // Without it the index would stay -1 and the box would show no event although one is
        // stored.
        current = events->rowCount();
        events->appendRow(row(QString::number(view.event), view.name, view.event));
    }
    eventCombos[s]->setCurrentIndex(current);
    // Four rows open a list of four; fifteen open a list of ten.
    eventCombos[s]->setDropDownRows(std::min(events->rowCount(), 10));
    fitListWidth(eventCombos[s], events);

    QLineEdit* name = eventNameEdits[s];
    name->setText(view.name);
    const SharedState& shared = app_.shared;
    // No event takes precedence over a repeated one, so empty slots are not highlighted as repeats
    // of each other.
    WidgetColours::setBackColour(name, view.event == 0 ? shared.noEventColour
                                       : view.repeated ? shared.eventNameHighlightColour
                                                       : 0x00FFFFFF);

    const Partners::PartnerBox& box = view.partner;
    QStandardItemModel* partners = partnerModels_[s];
    // Removes the partners offered for the record shown before. The box gets its text directly, as
    // there is no list item yet to take it from.
    partners->removeRows(0, partners->rowCount());
    DropCombo* partner = partnerCombos[s];
    partner->setBoxText(box.text);
    // The filler holds the slot but no player row; listPartners looks up the shown row when it
    // runs. A hidden partner box gets a null filler, so the one from an earlier showing does not
    // remain.
    if (box.visible)
        partner->fillWhenUsed([this, slot] { return fillPartnerList(slot); });
    else
        partner->fillWhenUsed(nullptr);
    partner->setVisible(box.visible);
    withdrawButtons[s]->setVisible(view.canWithdraw);
}

// The answer is the guard's. An early return in listPartners, which leaves the list empty, is not
// reported to it.
bool EntriesPanel::fillPartnerList(int slot) {
    return app_.guardHandler(QStringLiteral("Player CheckPartners Routine."),
                             [&] { listPartners(slot); });
}

void EntriesPanel::listPartners(int slot) {
    const auto s = static_cast<size_t>(slot);
    QStandardItemModel* partners = partnerModels_[s];
    // Emptied before the checks, so that an early return leaves no partners of another player on
    // offer.
    partners->removeRows(0, partners->rowCount());
    if (!app_.session.isOpen() || !window_.playersAtHand())
        return;
    const int playerRow = window_.shownRow();
    if (playerRow < 0 || playerRow >= app_.session.players().rowCount())
        return;
    const Table& players = app_.session.players();
    const std::vector<Partners::Item> items = Partners::partnerItems(
        players, app_.session.entryFees(), playerRow, slot, NamesakeMarks(players));
    for (const Partners::Item& item : items) {
        // A tab separates the two columns; an item without one gets an empty second column,
        // because value(1) gives an empty string when the part is missing.
        const QStringList columns = item.text.split(QLatin1Char('\t'));
        partners->appendRow(row(columns.value(0), columns.value(1), item.number));
    }
    DropCombo* partner = partnerCombos[s];
    // Selects the first item, or index -1 when there are no partners to offer.
    partner->setCurrentIndex(partners->rowCount() > 0 ? 0 : -1);
    partner->setDropDownRows(Partners::dropDownRows(static_cast<int>(items.size())));
    fitListWidth(partner, partners);
}

// Unlike clear, this also cuts the event lists down to the single item 0, so no event of the
// player shown before can be picked.
void EntriesPanel::showNoEvents() {
    QWidget* had = buttonWithKeyboard();
    const auto keyboard = qScopeGuard([this, had] { keyboardOffTheLists(had); });
    for (size_t s = 0; s < SlotCount; ++s) {
        QStandardItemModel* events = eventModels_[s];
        events->removeRows(0, events->rowCount());
        events->appendRow(row(QStringLiteral("0"), QString(), 0));
        eventCombos[s]->setCurrentIndex(0);
        partnerCombos[s]->hide();
        withdrawButtons[s]->hide();
        eventNameEdits[s]->setText(EventEntries::NoEvent);
        WidgetColours::setBackColour(eventNameEdits[s], app_.shared.noEventColour);
    }
}

// Leaves the rows of the event lists in place and just goes back to their first item.
void EntriesPanel::clear() {
    QWidget* had = buttonWithKeyboard();
    const auto keyboard = qScopeGuard([this, had] { keyboardOffTheLists(had); });
    for (size_t s = 0; s < SlotCount; ++s) {
        partnerCombos[s]->hide();
        withdrawButtons[s]->hide();
        eventNameEdits[s]->setText(EventEntries::NoEvent);
        WidgetColours::setBackColour(eventNameEdits[s], app_.shared.noEventColour);
    }
    selectFirstItems();
}

void EntriesPanel::selectFirstItems() {
    // An empty list is passed over. Selecting by index does not emit activated, so no entry is
    // changed in the records.
    for (DropCombo* event : eventCombos)
        if (event->count() > 0)
            event->setCurrentIndex(0);
}

void EntriesPanel::hidePartners() {
    for (DropCombo* partner : partnerCombos)
        partner->hide();
}

// Covers the event lists alone; the partner and Delete handlers test for a new player being added
// themselves.
void EntriesPanel::setSlotsEnabled(bool enabled) {
    for (DropCombo* event : eventCombos)
        event->setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Changing

namespace {
// Whatever is not OkCancel becomes a plain OK box.
Dialogs::Buttons buttonsOf(const Notice& notice) {
    return notice.buttons == Notice::Buttons::OkCancel ? Dialogs::Buttons::OkCancel
                                                       : Dialogs::Buttons::Ok;
}
} // namespace

// The result lets a caller run a change and stop on its message in one condition, as onEventChosen
// does.
bool EntriesPanel::tell(const std::optional<Notice>& notice) {
    if (!notice)
        return false;
    app_.dialogs().message(notice->title, notice->text, buttonsOf(*notice));
    return true;
}

bool EntriesPanel::takesChoices() {
    // Made while the record shown still loads, a choice was made among the
    // slots of the record shown before: it is not taken, and the record's
    // own slots come as stored.
    if (app_.shared.recordLoading) {
        window_.finishRecordLoading();
        return false;
    }
    // The slots are painted again only if there is a stored record to paint from: not while a new
    // player is added, while players are awaited, or when there are none. The choice is refused in
    // each of these cases.
    if (app_.shared.loading || window_.addingNew() || !window_.playersAtHand()) {
        // Never a choice shown and not kept: the slots show what is stored.
        if (!window_.addingNew() && !window_.playersWaiting() && window_.hasPlayers())
            app_.quietly([&] { window_.refreshEnteredEvents(); });
        return false;
    }
    return true;
}

void EntriesPanel::onEventChosen(int slot) {
    if (!takesChoices())
        return;
    DropCombo* combo = eventCombos[static_cast<size_t>(slot)];
    const int event = combo->currentData(Qt::UserRole).toInt();
    // Noted before the change, so that showAgain can name the same player by number whatever
    // happens in between.
    const int number = app_.shared.shownPlayerNumber;
    std::optional<Notice> shared;
    // A message from changeSlot ends the step early but does not make the guard fail, so stored
    // can be true then. Nothing more is told in that case, because shared is still empty.
    const bool stored = app_.guard(QStringLiteral("Player EventNo SelChange Routine."), [&] {
        Table& players = app_.session.players();
        const int row = window_.shownRow();
        const int field = EventEntries::slotField(slot);
        // The event the slot held is read from the stored record.
        const int before = players.toInt(row, field);
        if (tell(EventEntries::changeSlot(players, app_.session.entryFees(),
                                          app_.session.settings().eventCount(), row, slot, event)))
            return;
        // Picking the event the slot already held changes nothing, so the partner notice is looked
        // up only if, say, a stored 3 has become 7.
        if (players.toInt(row, field) != before)
            shared =
                EventEntries::sharedPartnerNotice(players, app_.session.entryFees(), row, slot);
    });
    // Runs after a refusal or a failure too, which puts the box back to the stored event.
    window_.showAgain(number);
    // Told once the entry is stored and shown.
    if (stored)
        tell(shared);
}

void EntriesPanel::onPartnerChosen(int slot) {
    if (!takesChoices())
        return;
    DropCombo* combo = partnerCombos[static_cast<size_t>(slot)];
    // With no current item the data is invalid and toInt gives 0, which the next test also stops.
    const int partner = combo->currentData(Qt::UserRole).toInt();
    if (partner == 0)
        return; // "To Be Entered": nothing is chosen
    const int number = app_.shared.shownPlayerNumber;
    const QString routine = QStringLiteral("Player DoublesName SelChange Routine.");
    // Players standing in a made draw of the kind are joined in the draws
    // window, with the draw; a partner still shared with another event is
    // not let go unasked. The records are read under the guard, the
    // question asked after it.
    std::optional<LateChanges::Refusal> inADraw;
    std::optional<Notice> warning;
    // The two results exclude each other: the warning is worked out only when the draw does not
    // refuse the choice. If the reading fails, the slot is painted as stored and nothing is
    // changed.
    if (!app_.guardHandler(routine, [&] {
            inADraw =
                PartnerJoin::recordsAloneRefusal(app_.session, window_.shownRow(), slot, partner);
            if (!inADraw)
                warning = Partners::choiceWarning(app_.session.players(), app_.session.entryFees(),
                                                  window_.shownRow(), slot, partner);
        })) {
        window_.showAgain(number);
        return;
    }
    if (inADraw) {
        app_.dialogs().message(inADraw->title, inADraw->text, Dialogs::Buttons::Ok);
        window_.showAgain(number);
        return;
    }
    // Cancel leaves the record alone but still paints the slot again, since the box already shows
    // the partner that was picked. Without a warning the change goes ahead unasked.
    if (warning && app_.dialogs().askBeforeLoss(warning->title, warning->text,
                                                buttonsOf(*warning)) == Dialogs::Answer::Cancel) {
        window_.showAgain(number);
        return;
    }
    // The shown row is asked for again here instead of being kept from before the question.
    app_.guard(routine, [&] {
        tell(Partners::choosePartner(app_.session.players(), app_.session.entryFees(),
                                     window_.shownRow(), slot, partner));
    });
    window_.showAgain(number);
}

void EntriesPanel::onWithdrawClicked(int slot) {
    // A click on Delete leaves no unsaved choice in a box, so the early returns here need no
    // repainting, unlike those for the lists.
    if (window_.addingNew() || !window_.playersAtHand())
        return;
    const int number = app_.shared.shownPlayerNumber;
    const QString routine = QStringLiteral("Player DoublesChange Click Routine.");
    // The records are read under the guard, the question asked after it.
    std::optional<Notice> warning;
    // No warning means no withdrawal: the entry is removed only after a question has been put and
    // not cancelled.
    if (!app_.guardHandler(routine,
                           [&] {
                               warning = EventEntries::withdrawWarning(app_.session.players(),
                                                                       app_.session.entryFees(),
                                                                       window_.shownRow(), slot);
                           }) ||
        !warning)
        return;
    if (app_.dialogs().askBeforeLoss(warning->title, warning->text, buttonsOf(*warning)) ==
        Dialogs::Answer::Cancel)
        return;
    // Withdrawing is a change of the slot to event 0, the same rule that runs when 0 is picked in
    // the event list, so any message it gives is shown the same way.
    app_.guard(routine, [&] {
        tell(EventEntries::changeSlot(app_.session.players(), app_.session.entryFees(),
                                      app_.session.settings().eventCount(), window_.shownRow(),
                                      slot, 0));
    });
    window_.showAgain(number);
}
