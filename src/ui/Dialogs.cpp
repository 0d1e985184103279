/*
 * Gives the program's questions two ways of being answered. QtDialogs opens real Qt boxes over its
 * parent widget and translates their results. ScriptedDialogs opens none: it records each request
 * in shown, runs the work already posted and, for messages and file dialogs, a hook, then takes
 * the next reply from a queue or falls back to a fixed one. In both, an Opened object lives
 * exactly as long as the box counts as up, and keepingAnswer() supplies the cautious answer for
 * questions asked before a loss.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {
// Used for the real boxes only: the scripted ones record the title as it was given, so an empty
// one stays empty there.
QString shownTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Corvane") : title;
}

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Exclamation:
        return QMessageBox::Warning;
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The agreeing answer: Yes where the box has a Yes button, Ok otherwise. The scripted dialogs fall
// back on it when no reply is queued.
Dialogs::Answer firstAnswer(Dialogs::Buttons b) {
    return (b == Dialogs::Buttons::YesNo || b == Dialogs::Buttons::YesNoCancel)
               ? Dialogs::Answer::Yes
               : Dialogs::Answer::Ok;
}
} // namespace

// The answer that refuses, as far as the buttons allow: No for Yes/No, Cancel wherever there is a
// Cancel button, and Ok when it is the only one. The real box makes it the default button and the
// scripted one its Enter answer, so both change together here.
Dialogs::Answer Dialogs::keepingAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

Dialogs::Answer QtDialogs::message(const QString& title, const QString& text, Buttons buttons,
                                   Icon icon) {
    return showBox(title, text, buttons, icon, false);
}

Dialogs::Answer QtDialogs::askBeforeLoss(const QString& title, const QString& text, Buttons buttons,
                                         Icon icon) {
    return showBox(title, text, buttons, icon, true);
}

Dialogs::Answer QtDialogs::detailedMessage(const QString& title, const QString& text,
                                           const QString& details, Buttons buttons, Icon icon) {
    // The details travel to showBox() through this member, because message() has no parameter for
    // them.
    details_ = details;
    const Answer a = message(title, text, buttons, icon);
    details_.clear();
    return a;
}

Dialogs::Answer QtDialogs::showBox(const QString& title, const QString& text, Buttons buttons,
                                   Icon icon, bool keepingDefault) {
    QMessageBox box(parent_);
    box.setWindowTitle(shownTitle(title));
    box.setText(text);
    // The details open in a scrolling box of their own below the text.
    if (!details_.isEmpty())
        box.setDetailedText(std::exchange(details_, QString()));
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Without this Qt chooses the default button itself. Here Enter must not agree to the loss, so
    // Yes/No defaults to No and the boxes with Cancel to Cancel; a lone Ok needs no choice.
    if (keepingDefault) {
        switch (keepingAnswer(buttons)) {
        case Answer::Cancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Answer::No:
            box.setDefaultButton(QMessageBox::No);
            break;
        case Answer::Ok:
        case Answer::Yes:
            break;
        }
    }
    // Made just before exec() and released on return, whichever answer is given.
    const Opened opened(*this);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result counts as Cancel, even for a box that had no Cancel button, so callers that
    // offer only Yes and No should act on Yes rather than on "not No".
    default:
        return Answer::Cancel;
    }
}

bool QtDialogs::messageWithAction(const QString& title, const QString& text,
                                  const QString& actionButton, Icon icon) {
    QMessageBox box(parent_);
    box.setWindowTitle(shownTitle(title));
    box.setText(text);
    box.setIcon(boxIcon(icon));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* action = box.addButton(actionButton, QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    // Neither an Ok nor an action button is a natural way out for Qt, so the escape button is
    // named. Closing the box then counts as Ok and does not start the action.
    box.setEscapeButton(ok);
    const Opened opened(*this);
    box.exec();
    // The button itself is compared, since the value exec() returns for a custom button has no
    // fixed meaning.
    return box.clickedButton() == action;
}

QString QtDialogs::openFile(const QString& title, const QString& folder, const QString& filter,
                            const QString& initialName) {
    // Folder "/data" with name "cup.dat" starts at "/data/cup.dat"; without a name the dialog
    // starts in the folder.
    QString start = initialName.isEmpty() ? folder : folder + QLatin1Char('/') + initialName;
    const Opened opened(*this);
    // A cancelled dialog gives an empty string, which callers must test before using it as a path.
    return QFileDialog::getOpenFileName(parent_, shownTitle(title), start, filter);
}

QString QtDialogs::saveFile(const QString& title, const QString& folder, const QString& filter,
                            const QString& initialName) {
    QString start = initialName.isEmpty() ? folder : folder + QLatin1Char('/') + initialName;
    const Opened opened(*this);
    return QFileDialog::getSaveFileName(parent_, shownTitle(title), start, filter);
}

std::optional<QString> QtDialogs::input(const QString& title, const QString& prompt,
                                        const QString& initial) {
    bool ok = false;
    const Opened opened(*this);
    QString s =
        QInputDialog::getText(parent_, shownTitle(title), prompt, QLineEdit::Normal, initial, &ok);
    // The flag is what tells a cancelled box from an empty text that was accepted: the first gives
    // nullopt, the second an empty string.
    if (!ok)
        return std::nullopt;
    return s;
}

std::optional<QColor> QtDialogs::colour(const QColor& initial) {
    const Opened opened(*this);
    QColor c = QColorDialog::getColor(initial, parent_);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

Dialogs::Answer ScriptedDialogs::message(const QString& title, const QString& text, Buttons buttons,
                                         Icon icon) {
    return answerMessage(title, text, QString(), buttons, icon, firstAnswer(buttons));
}

Dialogs::Answer ScriptedDialogs::detailedMessage(const QString& title, const QString& text,
                                                 const QString& details, Buttons buttons,
                                                 Icon icon) {
    return answerMessage(title, text, details, buttons, icon, firstAnswer(buttons));
}

Dialogs::Answer ScriptedDialogs::askBeforeLoss(const QString& title, const QString& text,
                                               Buttons buttons, Icon icon) {
    return answerMessage(title, text, QString(), buttons, icon, keepingAnswer(buttons));
}

// All scripted messages but those with an action button come here. The callers differ only in the
// details and in enterAnswer, what Enter would give: the agreeing answer for a plain message, the
// keeping one before a loss.
Dialogs::Answer ScriptedDialogs::answerMessage(const QString& title, const QString& text,
                                               const QString& details, Buttons buttons, Icon icon,
                                               Answer enterAnswer) {
    // Recorded before the hook runs, so the hook finds this message already as the last one shown.
    shown.push_back({QStringLiteral("message"), title, text, buttons, icon, enterAnswer, details});
    {
        const Opened opened(*this);
        runPostedWork();
        if (whileMessageShown)
            whileMessageShown();
    }
    // The queue is read only after the posted work and the hook have run, so a message they show
    // takes its reply first, and the hook may still queue one for this message. With nothing
    // queued, a Yes/No asked before a loss gives No when answerAsEnter is set and Yes when it is
    // not.
    if (answers.empty())
        return answerAsEnter ? enterAnswer : firstAnswer(buttons);
    // The reply is not checked against the buttons offered; a script must queue one that fits.
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedDialogs::messageWithAction(const QString& title, const QString& text,
                                        const QString& actionButton, Icon icon) {
    shown.push_back({QStringLiteral("message"), title, text, Buttons::Ok, icon});
    // Filled by this method alone, so its positions do not match those in shown.
    actionButtons << actionButton;
    {
        const Opened opened(*this);
        runPostedWork();
        if (whileMessageShown)
            whileMessageShown();
    }
    if (answers.empty())
        return false;
    const Answer a = answers.front();
    answers.pop_front();
    // Shares the queue of the other messages: a queued Yes stands for the action button, and any
    // other reply, or none, for Ok.
    return a == Answer::Yes;
}

QString ScriptedDialogs::openFile(const QString& title, const QString&, const QString&,
                                  const QString&) {
    shown.push_back(
        {QStringLiteral("open"), title, QString(), Buttons::OkCancel, Icon::None, Answer::Ok});
    {
        const Opened opened(*this);
        runPostedWork();
        if (whileFileDialogShown)
            whileFileDialogShown();
    }
    // Opening and saving draw on the same queue of files, so names must be queued in the order the
    // dialogs come up. An empty queue acts as a cancelled dialog.
    if (files.empty())
        return QString();
    QString f = files.front();
    files.pop_front();
    return f;
}

QString ScriptedDialogs::saveFile(const QString& title, const QString&, const QString&,
                                  const QString&) {
    shown.push_back(
        {QStringLiteral("save"), title, QString(), Buttons::OkCancel, Icon::None, Answer::Ok});
    {
        const Opened opened(*this);
        runPostedWork();
        if (whileFileDialogShown)
            whileFileDialogShown();
    }
    if (files.empty())
        return QString();
    QString f = files.front();
    files.pop_front();
    return f;
}

std::optional<QString> ScriptedDialogs::input(const QString& title, const QString& prompt,
                                              const QString&) {
    shown.push_back(
        {QStringLiteral("input"), title, prompt, Buttons::OkCancel, Icon::None, Answer::Ok});
    {
        const Opened opened(*this);
        runPostedWork();
    }
    if (inputs.empty())
        return std::nullopt;
    // Each queued entry is itself optional: an empty one scripts a cancel at that point while
    // later entries still wait. The swap takes the value out before its place is popped.
    std::optional<QString> v;
    v.swap(inputs.front());
    inputs.pop_front();
    return v;
}

std::optional<QColor> ScriptedDialogs::colour(const QColor&) {
    shown.push_back({QStringLiteral("colour"), QString(), QString(), Buttons::OkCancel, Icon::None,
                     Answer::Ok});
    {
        const Opened opened(*this);
        runPostedWork();
    }
    // An empty queue and a queued nullopt both read as a cancelled dialog.
    if (colours.empty())
        return std::nullopt;
    std::optional<QColor> v;
    v.swap(colours.front());
    colours.pop_front();
    return v;
}

void ScriptedDialogs::runPostedWork() {
    // A real box runs an event loop of its own while it is up: the work
    // already posted (a step waiting for the event loop's next turn, a
    // queued call) runs in it, inside the box. The stand-in delivers that
    // work once before it answers. The timers and the window system's
    // events, which a real box meets as long as it stays up, are the test's
    // to run.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents();
}

// Copies, in the order shown, of the entries of kind "message", those with an action button
// included; file, text and colour requests are left out.
std::vector<ScriptedDialogs::Shown> ScriptedDialogs::messages() const {
    std::vector<Shown> out;
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("message"))
            out.push_back(s);
    return out;
}

QStringList ScriptedDialogs::titles() const {
    QStringList out;
    for (const Shown& s : messages())
        out << s.title;
    return out;
}
