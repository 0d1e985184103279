#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class DropCombo;
class QAbstractItemView;
class QKeyEvent;

// The keys of a list of players, answered as the player window's search
// lists answer them: the letters of a surname, typed one after the other
// (each within a moment of the last), move the highlight to the first row
// whose surname begins with them, and Home and End move it to the first and
// the last row, in a table of several columns as in a one-column list. A
// list whose rows begin with something else than the surname (the given
// name, a pair of players) says what each row's surnames are; the letters
// that begin no surname find the first row whose text they begin.
class ListKeys : public QObject {
    Q_OBJECT
public:
    // The surnames a row answers to (none for a row that is no player's);
    // without it, the text of the list's first column.
    using Surnames = std::function<QStringList(int row)>;

    // A table or a list: its current row moves.
    static ListKeys* attach(QAbstractItemView* view, Surnames surnames = {});
    // A drop-down list: in its box the letters choose as the user's own
    // choice does, and its dropped-down list answers as a table does.
    static ListKeys* attach(DropCombo* combo, Surnames surnames = {});

    // The first row whose surname begins with the letters, else the first
    // whose text does; -1 when none.
    int rowFor(const QString& typed) const;

    // Whether the key, pressed on a list or grid, works its current item as
    // a click does: Space or Enter (or Select) alone.
    static bool clicks(const QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListKeys(QObject* parent, Surnames surnames);
    // Watches the view the list shows its rows in.
    void watch(QAbstractItemView* view);
    // The row the letters lead to, with the letters typed just before.
    int rowForTyped(const QString& text);
    // Whether the key is a letter (or any other character) of a surname.
    bool isTyping(const QKeyEvent* key) const;
    bool moveView(QAbstractItemView* view, const QKeyEvent* key);
    bool chooseInBox(const QKeyEvent* key);
    const class QAbstractItemModel* model() const;
    int column() const;

    Surnames surnames_;
    QPointer<QAbstractItemView> view_;
    QPointer<DropCombo> combo_;
    QString typed_;
    QElapsedTimer lastKey_;
};
