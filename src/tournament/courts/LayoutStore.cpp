#include "tournament/courts/LayoutStore.h"

#include "platform/Database.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/store/Session.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <functional>
#include <optional>

namespace LayoutStore {

namespace {

QString pendingPathOf(const QString& path) {
    return path + QStringLiteral(".new");
}

// Replaces `to` by `from` in one step.
bool replaceFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(),
                            QFileInfo(to).filesystemAbsoluteFilePath(), error);
    return !error;
}

// A file a save left beside its place: put in place when its rows were
// committed, dropped otherwise. The tree it holds when it is not put in
// place, so that the tab shows the layout that was saved. Inside an action
// not yet committed the rows read may still be undone: the file is then only
// read, and left for the action's commit to put in place.
std::optional<PaneTree>
finishCutShortSave(const QString& path, const std::function<QString()>& rowsKey, bool committed) {
    const QString pending = pendingPathOf(path);
    if (!QFileInfo::exists(pending))
        return std::nullopt;
    try {
        LayoutFile::Contents c = LayoutFile::readContents(pending);
        if (!c.rowsKey.isEmpty() && c.rowsKey == rowsKey()) {
            if (committed && replaceFile(pending, path))
                return std::nullopt;
            return std::move(c.tree);
        }
    } catch (const LayoutFileError&) {
    }
    if (committed)
        QFile::remove(pending);
    return std::nullopt;
}

} // namespace

Layout read(const Session& session) {
    const Table& ef = session.entryFees();
    Layout out;
    std::vector<LayoutRows::PaneRow> rows(static_cast<size_t>(ef.rowCount()));
    std::array<int, Tabs> boxesOfTab{};
    for (int r = 0; r < ef.rowCount(); ++r) {
        rows[static_cast<size_t>(r)] = LayoutRows::read(ef, r);
        const LayoutRows::PaneRow& p = rows[static_cast<size_t>(r)];
        if (p.used && p.tab >= 0)
            ++boxesOfTab[static_cast<size_t>(p.tab)];
    }
    for (int t = 0; t < Tabs; ++t) {
        Tab& tab = out.tabs[static_cast<size_t>(t)];
        const QString path = LayoutFile::path(session.layoutDir, t, session.baseName);
        const PaneTree plain = PaneTree::grid(std::max(4, boxesOfTab[static_cast<size_t>(t)]));
        if (std::optional<PaneTree> saved = finishCutShortSave(
                path, [&] { return LayoutRows::key(ef, t); }, session.db.transactionDepth() == 0)) {
            tab.tree = std::move(*saved);
            continue;
        }
        if (!QFileInfo::exists(path)) {
            tab.tree = plain;
            continue;
        }
        try {
            tab.tree = LayoutFile::read(path);
        } catch (const LayoutFileError& e) {
            tab.refusal = QString::fromUtf8(e.what());
            tab.tree = plain;
        }
        // A file of fewer panes than its tab has boxes (a file and rows of
        // an earlier build that a crash left disagreeing): panes are added,
        // so that every box shows. The file is written so at the next save.
        tab.tree.addPanes(std::min(boxesOfTab[static_cast<size_t>(t)], int(PaneTree::MaxPanes)) -
                          tab.tree.paneCount());
    }

    // Each box into the pane its row names, then those left over into the
    // first empty panes of their tabs.
    std::array<QSet<QString>, Tabs> taken;
    std::vector<size_t> leftOver;
    for (int r = 0; r < ef.rowCount(); ++r) {
        const LayoutRows::PaneRow& p = rows[static_cast<size_t>(r)];
        if (!p.used)
            continue;
        out.boxes.push_back({r, -1, QString()});
        if (p.tab < 0)
            continue;
        const PaneTree& tree = out.tabs[static_cast<size_t>(p.tab)].tree;
        QSet<QString>& inUse = taken[static_cast<size_t>(p.tab)];
        if (!p.pane.isEmpty() && tree.indexOf(p.pane) >= 0 && !inUse.contains(p.pane)) {
            inUse.insert(p.pane);
            out.boxes.back().tab = p.tab;
            out.boxes.back().pane = p.pane;
        } else {
            leftOver.push_back(out.boxes.size() - 1);
        }
    }
    for (size_t i : leftOver) {
        Placement& b = out.boxes[i];
        const int tab = rows[static_cast<size_t>(b.row)].tab;
        QSet<QString>& inUse = taken[static_cast<size_t>(tab)];
        for (const QString& pane : out.tabs[static_cast<size_t>(tab)].tree.namesInOrder())
            if (!inUse.contains(pane)) {
                inUse.insert(pane);
                b.tab = tab;
                b.pane = pane;
                break;
            }
    }
    return out;
}

std::map<int, int> save(Session& session, const std::array<const PaneTree*, Tabs>& trees,
                        const std::array<bool, Tabs>& refused,
                        const std::vector<LayoutRows::Box>& boxes,
                        const std::vector<int>& released) {
    Table& ef = session.entryFees();
    TransactionGuard tx(session.db);
    const std::map<int, int> given = LayoutRows::save(ef, boxes, released);
    std::vector<std::pair<QString, QString>> moves;
    for (int t = 0; t < Tabs; ++t) {
        if (refused[static_cast<size_t>(t)])
            continue;
        const QString path = LayoutFile::path(session.layoutDir, t, session.baseName);
        LayoutFile::write(pendingPathOf(path), *trees[static_cast<size_t>(t)],
                          LayoutRows::key(ef, t));
        moves.emplace_back(pendingPathOf(path), path);
    }
    // Until the rows are in the file, the files wait beside their places.
    session.db.whenCommitted([moves] {
        for (const auto& [from, to] : moves)
            replaceFile(from, to);
    });
    tx.commit();
    return given;
}

void createFiles(const QString& folder, const QString& baseName) {
    for (int t = 0; t < Tabs; ++t)
        LayoutFile::write(LayoutFile::path(folder, t, baseName), PaneTree::initial());
}

} // namespace LayoutStore
