#include "ui/Printing.h"

#include "platform/PageDocument.h"
#include "ui/ErrorGuard.h"
#include "ui/PagePainter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

Printing::Printing() {
    sendPages = [](const PageDocument& document) {
        if (QPrinterInfo::defaultPrinter().isNull())
            throw std::runtime_error("No printer is installed.");
        QPrinter printer(QPrinter::HighResolution);
        if (!PagePainter::print(document, printer) || printer.printerState() == QPrinter::Error)
            throw std::runtime_error("The printer did not take the pages.");
    };
}

bool Printing::print(const PageDocument& document, Dialogs& dialogs, const QString& routine) const {
    // No transaction: printing writes nothing.
    return ErrorGuard::run(nullptr, dialogs, routine, [&] { sendPages(document); });
}

bool Printing::print(const std::function<PageDocument()>& build, Dialogs& dialogs,
                     const QString& routine) const {
    return ErrorGuard::run(nullptr, dialogs, routine, [&] { sendPages(build()); });
}
