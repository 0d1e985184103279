#pragma once

#include "tournament/courts/PaneTree.h"

#include <QString>
#include <stdexcept>

// A layout file that cannot be read or written; what() tells which and why.
class LayoutFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The courts layout files: one per tab, holding how the tab is divided into
// panes (their order, names and sizes; the boxes are in EntryFees).
//
// The format, plain UTF-8 text: the key of the rows the file was written
// with (LayoutRows::key), then one node of the pane tree per line in pane
// order (a division before its children):
//
//     corvane-courts-layout 2
//     rows 5f2c...            the key of the tab's rows
//     down 1000 1000          a division, children one above the other
//     across 600 400          a division, children side by side
//     pane 1                  a pane and its name (the rest of the line)
//     pane 2
//     pane 3
//
// A division lists its children's sizes; as many nodes as it has sizes
// follow as its children. The file ends after the root's last child. Files
// of the first format ("corvane-courts-layout 1") have no rows line and
// still read.
namespace LayoutFile {

// Deepest nesting of divisions a file may hold: no layout of
// PaneTree::MaxPanes panes needs more.
constexpr int MaxDepth = PaneTree::MaxPanes;

// What a file holds: the tab's panes and the key of the rows it was written
// with ("" in files of the first format).
struct Contents {
    PaneTree tree;
    QString rowsKey;
};

// The file of tab `tab` (0 to 4) of the database of base name `baseName` in
// the folder `folder`: one trailing "\" or "/" of the folder is dropped, then
// "/s", the tab, "-", the base name and ".slf".
QString path(const QString& folder, int tab, const QString& baseName);

QString toText(const PaneTree& tree, const QString& rowsKey = QString());
// Throws LayoutFileError when the text is not a layout of at most
// PaneTree::MaxPanes panes with distinct names and at most MaxDepth levels
// of divisions.
Contents parse(const QString& text);
PaneTree fromText(const QString& text);

// Reads a tab's layout; throws LayoutFileError when the file is missing,
// cannot be read or is not a layout.
Contents readContents(const QString& path);
PaneTree read(const QString& path);
// Writes it through a temporary file renamed into place, so that a failure
// leaves the file as it was; throws LayoutFileError.
void write(const QString& path, const PaneTree& tree, const QString& rowsKey = QString());

} // namespace LayoutFile
