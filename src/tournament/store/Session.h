#pragma once

#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/Table.h"
#include "tournament/store/TournamentSettings.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class FileLock;

// The file named to open does not exist.
class FileNotFoundError : public DbError {
public:
    using DbError::DbError;
};

// The file exists but is not a tournament database.
class NotATournamentFile : public DbError {
public:
    using DbError::DbError;
};

// The file is a tournament database but damaged (its pages do not hold
// together); it is refused and left as it is.
class DamagedFileError : public DbError {
public:
    using DbError::DbError;
};

// The disk refused to read the file (it reported an input or output error):
// the file is not known to be damaged, and is refused and left as it is; it
// opens once the disk reads again.
class UnreadableFileError : public DbError {
public:
    using DbError::DbError;
};

// Another copy of the program holds the file open (on this computer, or on
// another one that was not taken over).
class FileInUseError : public DbError {
public:
    using DbError::DbError;
};

// The file cannot be written (a read-only file, folder or disk).
class ReadOnlyFileError : public DbError {
public:
    using DbError::DbError;
};

// The open tournament database and its shared tables, held in memory: the
// settings-and-definitions table, the draws, the players in name order (one
// copy serves both player cursors) and the open schedule table.
class Session {
public:
    Session();
    ~Session();

    // The file to open, the base of the courts layout file names, the schedule
    // table shown, and the folder of the layout files.
    QString dbFile;
    QString baseName = QStringLiteral("Corv");
    QString scheduleTable = QStringLiteral("sch");
    QString layoutDir;

    // Asked, when the lock of the file to open names another computer,
    // whether that computer is done with the file (the shell asks the user):
    // true takes the file over. Without it such a file is refused.
    std::function<bool(const QString& file, const QString& computer)> takeOverFrom;

    // Opens dbFile and reads the shared tables (the table objects stay the
    // same for the whole run; only their rows change; the draws and the
    // schedule are read at their first use). With Players::LeftUnread the
    // players are not read: the start-up, and the opening of another file,
    // read them whole once the player window's first frame is shown, the
    // frame showing the first players as the player list reads them. The
    // file is locked for as long
    // as it stays open (FileLock), and no other program reads or writes it
    // from its opening on (SQLite's lock). An action cut short by a copy that was
    // killed is rolled back first, under the lock, so that the file opens as
    // it was before that action.
    // Throws FileNotFoundError when the file is missing, FileInUseError when
    // another copy holds it, NotATournamentFile when it is not a tournament
    // database and DamagedFileError when it is damaged (the file is then left
    // untouched), UnreadableFileError when the disk refused to read it,
    // whatever the opening made of that (never as damage), ReadOnlyFileError
    // when it cannot be written, DbError otherwise.
    enum class Players { Read, LeftUnread };
    void open(Players players = Players::Read);
    // Opens dbFile as open() does, once checkTournamentFile has passed it:
    // its layout and pages are not checked a second time.
    void openChecked(Players players = Players::Read);
    void close();
    bool isOpen() const { return db.isOpen(); }

    // Checks a file without changing it: its layout and its integrity;
    // throws as open() does. An action cut short on it is rolled back first,
    // under the file's lock; a lock that names another computer is then
    // taken over only when `takeOver`, asked with that computer's name, says
    // so (else the file is refused as held there).
    static void
    checkTournamentFile(const QString& path,
                        const std::function<bool(const QString& computer)>& takeOver = nullptr);
    // SQLite's quick check on an open file: throws DamagedFileError when its
    // pages do not hold together, UnreadableFileError when the disk refused
    // to read some of them (which the check lists as damage),
    // FileInUseError when another program has it locked.
    static void checkIntegrity(Database& db, const QString& path);
    // Throws FileInUseError when another copy of the program holds the file
    // (the file this session has open is not held by another).
    void checkNotInUse(const QString& path) const;
    // The lock file of a tournament file.
    static QString lockFileOf(const QString& path);
    // What an UnreadableFileError of this file says.
    static QString unreadableFileText(const QString& path);

    Database db;
    // The settings and the players are read at opening (the players, when
    // the program opens a file, once the player window's first frame is
    // shown); the draws and the schedule at their first use, since the
    // first window needs neither.
    Table& entryFees() { return *entryFees_; }
    Table& events() { return *events_; }
    Table& players() { return *players_; }
    Table& schedule() { return *schedule_; }
    const Table& entryFees() const { return *entryFees_; }
    const Table& events() const { return *events_; }
    const Table& players() const { return *players_; }
    const Table& schedule() const { return *schedule_; }
    // The settings, read from the settings table as it stands.
    const TournamentSettings& settings() const { return settings_; }

    // Reads the players again in name order (new and renamed players take
    // their places).
    void reopenPlayers();

    // Shows another table of the schedule's layout (sch or a saved
    // schedule) in the schedule's place: it is read before the switch, so
    // that a table that cannot be read leaves the one shown until then;
    // throws DbError then.
    void showSchedule(const QString& table);

    // Change stamps of whole actions, as Table::changeStamp is of fields:
    // numbers that change once an action that changed the draws' entries (a
    // draw made or cleared, a late change) is in the file, and once one
    // that cleared the schedules with the draws is. What a view worked out
    // from the draws' shape, or from the schedules, holds while they are
    // the same. An action undone moves neither.
    quint64 drawChangeStamp() const { return drawChanges_; }
    quint64 schedulesClearedStamp() const { return schedulesCleared_; }
    // Called by the action that makes such a change, inside it.
    void noteDrawChange();
    void noteSchedulesCleared();

    // The rows of EntryFees in the order of "tempscanchannumber", which is the
    // court number: the order in which free courts are offered.
    std::vector<int> courtsQuery() const;

private:
    // Takes the file's lock; a lock that names another computer is taken
    // over when the user says that computer is done with it (takeOverFrom).
    void lock(const QString& path);
    void checkWritable();
    // A copy of the program killed in the middle of an action leaves a hot
    // journal beside the file, which SQLite rolls back on a connection that
    // may write (one that may not refuses the file). The caller holds the
    // file's lock.
    static void rollBackCutShortAction(const QString& path);
    // The checks of checkTournamentFile, once no action is left cut short.
    static void checkContents(const QString& path);
    static void checkContents(Database& db, const QString& path);
    // The tables, columns and rows a tournament file has.
    static void checkLayout(Database& db, const QString& path);
    void openFile(bool check, Players players);

    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<Table> entryFees_;
    std::unique_ptr<Table> events_;
    std::unique_ptr<Table> players_;
    std::unique_ptr<Table> schedule_;
    TournamentSettings settings_{*entryFees_};
    quint64 drawChanges_ = 0;
    quint64 schedulesCleared_ = 0;
};
