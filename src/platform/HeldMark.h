#pragma once

#include "platform/FileProblems.h"

#include <QString>

// A mark file that a running process holds while it works on the files
// beside it, so that another process can tell work in progress from what a
// process that was killed, or lost its power, left behind. The mark is held
// by an advisory lock on it, which the system lets go of when its holder
// ends, however it ends: a mark that nobody holds is a leftover. The lock is
// on the mark's own file, never on the files the work is about. On a file
// system that keeps no locks a mark cannot be held, and is taken as a
// leftover.
class HeldMark {
public:
    HeldMark() = default;
    ~HeldMark();
    HeldMark(const HeldMark&) = delete;
    HeldMark& operator=(const HeldMark&) = delete;

    // Makes the mark at `path` (which must not exist yet) and holds it;
    // false, with the system's failure, when it cannot be made.
    bool make(const QString& path, FileProblems::SystemFailure* why = nullptr);
    // Takes over the mark at `path` when no running process holds it: true,
    // and this one then holds it (a mark already gone holds nothing);
    // false, leaving it alone, while its holder runs.
    bool takeOver(const QString& path);
    // Removes the mark's file and lets go of it; the destructor does too.
    void remove();

private:
    QString path_;
    int fd_ = -1;
};
