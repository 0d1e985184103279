#pragma once

#include <QString>

namespace FilePaths {

// Whether two paths name one file: by canonical path where both exist, by
// absolute path otherwise.
bool same(const QString& a, const QString& b);

} // namespace FilePaths
