#pragma once

#include "platform/FileProblems.h"

#include <QString>
#include <functional>
#include <memory>

class QLockFile;

// The lock file beside an open tournament file ("<file>.lock"): it names the
// copy of the program that holds the file (its process, its program and its
// computer), so that a second copy keeps off for as long as the file is open.
//
// A lock that names no live copy is stale and taken over: the lock of a copy
// that was killed, and a lock file that is empty, unreadable, of bytes that
// name no copy, or a folder (a power cut right after a start leaves such).
// A lock that names another computer cannot be checked from here: it is
// taken over only when whoever opens the file says that computer no longer
// has it open.
class FileLock {
public:
    enum class Outcome {
        Taken,
        // A live copy of the program on this computer holds the file.
        HeldByAnotherCopy,
        // The lock names another computer, and it was not taken over.
        HeldByAnotherComputer,
        // The lock file cannot be made (a read-only folder or disk).
        CannotWrite,
        // The disk refused to write the lock file (an input or output
        // error, no room left).
        WriteFailed
    };
    // Asked with the other computer's name; true takes the lock over.
    using TakeOver = std::function<bool(const QString& computer)>;

    explicit FileLock(const QString& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static QString pathOf(const QString& file);

    // Takes the lock, clearing a stale one first.
    Outcome take(const TakeOver& takeOver);
    bool isTaken() const;
    // The computer the lock named when it was not taken over.
    const QString& otherComputer() const { return otherComputer_; }
    // What the system said when the lock file could not be made or written
    // (CannotWrite, WriteFailed).
    const FileProblems::SystemFailure& failure() const { return failure_; }
    // Gives the lock up; its file goes.
    void release();

    // Who holds a file's lock now, as take() would find it, without taking
    // it: Taken when it could be taken (nobody holds it, or a stale lock
    // does, or the lock file cannot be made: opening tells that).
    static Outcome holderOf(const QString& file, QString* computer = nullptr);

private:
    QString file_;
    QString otherComputer_;
    FileProblems::SystemFailure failure_;
    std::unique_ptr<QLockFile> lock_;
};
