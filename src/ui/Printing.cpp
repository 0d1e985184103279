#include "ui/Printing.h"

#include "platform/PageDocument.h"
#include "ui/Dialogs.h"
#include "ui/ErrorGuard.h"
#include "ui/PagePainter.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <optional>
#include <stdexcept>

const QString Printing::NotSavedTitle = QStringLiteral("Printout Not Saved");
const QString Printing::NoPrinterTitle = QStringLiteral("No Printer");

namespace {

const QString LineBreak = Dialogs::LineBreak;

// What a printout holds, as a file name: the characters a file name cannot
// hold become blanks.
QString fileNamePart(const QString& name) {
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString part = QString(name).replace(refused, QStringLiteral(" "));
    part = part.replace(blanks, QStringLiteral(" ")).trimmed();
    // Names are kept short enough for every file system.
    part.truncate(120);
    part = part.trimmed();
    while (part.startsWith(QLatin1Char('.')))
        part.remove(0, 1);
    return part.isEmpty() ? QStringLiteral("Printout") : part;
}

} // namespace

Printing::Printing() {
    printerInstalled = [] { return !QPrinterInfo::defaultPrinter().isNull(); };
    sendPages = [](const PageDocument& document) {
        QPrinter printer(QPrinter::HighResolution);
        if (!PagePainter::print(document, printer) || printer.printerState() == QPrinter::Error)
            throw std::runtime_error("The printer did not take the pages.");
    };
    openFile = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    now = [] { return QDateTime::currentDateTime(); };
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        pdfFolder = QDir(documents).filePath(QStringLiteral("Corvane"));
    pdfFallbackFolder = QDir::homePath();
}

bool Printing::print(const PageDocument& document, Dialogs& dialogs, const QString& routine,
                     const QString& name) {
    lastPdfFile_.clear();
    // No transaction: printing writes nothing to the tournament.
    if (printerInstalled())
        return ErrorGuard::run(nullptr, dialogs, routine, [&] { sendPages(document); });
    return savePdf(document, dialogs, name);
}

bool Printing::print(const std::function<PageDocument()>& build, Dialogs& dialogs,
                     const QString& routine, const QString& name) {
    lastPdfFile_.clear();
    if (printerInstalled())
        return ErrorGuard::run(nullptr, dialogs, routine, [&] { sendPages(build()); });
    std::optional<PageDocument> document;
    if (!ErrorGuard::run(nullptr, dialogs, routine, [&] { document = build(); }))
        return false;
    return savePdf(*document, dialogs, name);
}

QString Printing::writableFolder() const {
    for (const QString& folder : {pdfFolder, pdfFallbackFolder}) {
        if (folder.isEmpty())
            continue;
        const QFileInfo info(folder);
        if (QDir().mkpath(folder) && info.isDir() && info.isWritable())
            return info.absoluteFilePath();
    }
    return QString();
}

QString Printing::freeFileName(const QString& folder, const QString& name) const {
    const QString stem = fileNamePart(name) + QStringLiteral(" - ") +
                         now().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    const QDir dir(folder);
    QString file = dir.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = dir.filePath(stem + QStringLiteral(" (%1).pdf").arg(n));
    return file;
}

bool Printing::savePdf(const PageDocument& document, Dialogs& dialogs, const QString& name) {
    const QString folder = writableFolder();
    const QString file = freeFileName(
        folder.isEmpty() ? (pdfFolder.isEmpty() ? pdfFallbackFolder : pdfFolder) : folder, name);
    QString problem;
    if (folder.isEmpty()) {
        problem = QStringLiteral("The folder cannot be made or written.");
    } else {
        // The pages are painted in memory and the file written whole, so that
        // a file that cannot be written leaves nothing half-made behind.
        QBuffer pages;
        pages.open(QIODevice::WriteOnly);
        bool painted = false;
        {
            QPdfWriter writer(&pages);
            writer.setTitle(fileNamePart(name));
            writer.setCreator(QStringLiteral("Corvane"));
            painted = PagePainter::print(document, writer);
        }
        QSaveFile out(file);
        if (!painted)
            problem = QStringLiteral("The pages could not be drawn.");
        else if (!out.open(QIODevice::WriteOnly) || out.write(pages.data()) != pages.size() ||
                 !out.commit())
            problem = out.errorString();
    }
    if (!problem.isEmpty()) {
        dialogs.message(NotSavedTitle,
                        QStringLiteral("No printer is installed, and the printout could not be "
                                       "saved as the PDF file") +
                            LineBreak + QDir::toNativeSeparators(file) + LineBreak + LineBreak +
                            problem,
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return false;
    }
    lastPdfFile_ = file;
    if (toldPdfFolder_)
        return true;
    // The first printout of the run tells where the files go; the others are
    // saved without a word, as a match card printed with every call must not
    // stop the director each time.
    toldPdfFolder_ = true;
    const QFileInfo saved(file);
    const bool open = dialogs.messageWithAction(
        NoPrinterTitle,
        QStringLiteral("No printer is installed, so the printouts are saved as PDF files in the "
                       "folder") +
            LineBreak + QDir::toNativeSeparators(saved.absolutePath()) + LineBreak + LineBreak +
            QStringLiteral("This printout is the file") + LineBreak + saved.fileName() + LineBreak +
            LineBreak +
            QStringLiteral("The printouts that follow are saved there without this message."),
        QStringLiteral("Open the PDF"), Dialogs::Icon::Information);
    if (open && !openFile(QUrl::fromLocalFile(saved.absoluteFilePath())))
        dialogs.message(NoPrinterTitle,
                        QStringLiteral("The PDF file could not be opened:") + LineBreak +
                            QDir::toNativeSeparators(saved.absoluteFilePath()),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    return true;
}
