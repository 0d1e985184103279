#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Every message box, input box, file dialog and colour dialog of the program
// goes through this interface: the real one shows Qt dialogs, the scripted one
// records what would have been shown and answers as a test tells it.
class Dialogs {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Exclamation, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;

    // The line break within a message's text.
    static inline const QString LineBreak = QStringLiteral("\r\n");

    // An empty title shows the program's name, as the platform did.
    virtual Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;
    // A message with a longer account the user opens and scrolls in the
    // box's details, so that the box stays short whatever its length.
    virtual Answer detailedMessage(const QString& title, const QString& text,
                                   const QString& details, Buttons buttons = Buttons::Ok,
                                   Icon icon = Icon::None) = 0;
    // A question before something is cleared, reset or deleted: the same box
    // as message(), but its default button is the one that changes nothing
    // (Cancel, or No without Cancel), so Enter keeps everything.
    virtual Answer askBeforeLoss(const QString& title, const QString& text, Buttons buttons,
                                 Icon icon = Icon::None) = 0;
    // The answer of the button that changes nothing among these buttons.
    static Answer keepingAnswer(Buttons buttons);
    // A message with OK (the default) and one more button that acts on what
    // the message names, such as opening a file: true when that button was
    // pressed.
    virtual bool messageWithAction(const QString& title, const QString& text,
                                   const QString& actionButton, Icon icon = Icon::Information) = 0;
    // The chosen path, or "" when cancelled.
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter,
                             const QString& initialName) = 0;
    virtual QString saveFile(const QString& title, const QString& folder, const QString& filter,
                             const QString& initialName) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& initial) = 0;
    virtual std::optional<QColor> colour(const QColor& initial) = 0;

    // Whether a message box or dialog is up. A modal box lets timers run
    // beneath it; timed work that must not start then asks here.
    bool isOpen() const { return openCount_ > 0; }

protected:
    // Counts a dialog as open for as long as it lives.
    class Opened {
    public:
        explicit Opened(Dialogs& dialogs) : dialogs_(dialogs) { ++dialogs_.openCount_; }
        ~Opened() { --dialogs_.openCount_; }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;

    private:
        Dialogs& dialogs_;
    };

private:
    int openCount_ = 0;
};

// The dialogs a user sees.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const QString& title, const QString& text, Buttons buttons, Icon icon) override;
    Answer detailedMessage(const QString& title, const QString& text, const QString& details,
                           Buttons buttons, Icon icon) override;
    Answer askBeforeLoss(const QString& title, const QString& text, Buttons buttons,
                         Icon icon) override;
    bool messageWithAction(const QString& title, const QString& text, const QString& actionButton,
                           Icon icon) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& initialName) override;
    QString saveFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& initialName) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override;
    std::optional<QColor> colour(const QColor& initial) override;

private:
    // The message box, its default button the first one or the one that
    // changes nothing.
    Answer showBox(const QString& title, const QString& text, Buttons buttons, Icon icon,
                   bool keepingDefault);

    QWidget* parent_;
    // The details of the message being shown.
    QString details_;
};

// Records every dialog and answers from queues; when a queue is empty the
// answer is the first button (OK or Yes) and the dialogs are cancelled. Each
// message keeps what Enter would have answered on it. While each box is up,
// as a real one, it counts as open, and the work already posted runs inside
// it, as in a real box's event loop.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "message", "open", "save", "input", "colour"
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        // What Enter would answer: the box's default button.
        Answer enterAnswer = Answer::Ok;
        // The box's details (a message's longer account), "" when none.
        QString details = {};
    };

    Answer message(const QString& title, const QString& text, Buttons buttons, Icon icon) override;
    Answer detailedMessage(const QString& title, const QString& text, const QString& details,
                           Buttons buttons, Icon icon) override;
    Answer askBeforeLoss(const QString& title, const QString& text, Buttons buttons,
                         Icon icon) override;
    // Answered from `answers` as well: Yes presses the action button, any
    // other answer (and an empty queue) OK.
    bool messageWithAction(const QString& title, const QString& text, const QString& actionButton,
                           Icon icon) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& initialName) override;
    QString saveFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& initialName) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override;
    std::optional<QColor> colour(const QColor& initial) override;

    // Runs while each message is up, after the posted work, as the events a
    // modal box lets through would run (a test moves the focus away and back
    // in it).
    std::function<void()> whileMessageShown;
    // Runs while each file dialog is up (a test has a window of its own take
    // the keyboard from the frame, as the platform's dialog does).
    std::function<void()> whileFileDialogShown;

    // With no answer queued, a message is answered as Enter would answer
    // it (its default button) rather than by its first button.
    bool answerAsEnter = false;

    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QColor>> colours;
    std::vector<Shown> shown;
    // The extra button of each message with an action, in order (the
    // message itself is among those shown).
    QStringList actionButtons;

    // Messages shown (kind "message") in order.
    std::vector<Shown> messages() const;
    // Titles of the messages shown, in order.
    QStringList titles() const;
    void clear() {
        shown.clear();
        actionButtons.clear();
    }

private:
    Answer answerMessage(const QString& title, const QString& text, const QString& details,
                         Buttons buttons, Icon icon, Answer enterAnswer);
    // What the box's own event loop runs: the work already posted.
    static void runPostedWork();
};
