/*
 * Compares two paths with symbolic links resolved where possible, so a link and its target count
 * as one file.
 */
#include "platform/FilePaths.h"

#include <QFileInfo>

namespace FilePaths {

bool same(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    // canonicalFilePath() is empty for a missing file.
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace FilePaths
