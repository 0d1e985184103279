#pragma once

#include <QString>
#include <functional>

// The figures of the set-up window's database work on the generated
// tournament: saving it under another name with its layout files, and
// clearing every entry (the players kept), written and read again. The
// clearing runs on copies of `path`, so the file itself is left as it is.
// False when a run did not do what it should.
bool benchDatabaseFiles(const QString& path,
                        const std::function<double(int, const std::function<void()>&)>& medianMs,
                        const std::function<void(const char*, double)>& report);
