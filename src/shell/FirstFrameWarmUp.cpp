#include "shell/FirstFrameWarmUp.h"

#include <QBackingStore>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QWidget>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Maps every whole page of [bytes, bytes + size): the kernel is asked for
// them all at once where it can be, then each is written once from this
// thread, so that the painting thread finds them ready.
void mapPages(uchar* bytes, qsizetype size) {
#ifdef __linux__
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(page - 1);
    if (end <= first)
        return;
#ifdef MADV_POPULATE_WRITE
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
    // Nothing is in the buffer yet: the first paint fills it whole.
    for (uintptr_t p = first; p < end; p += page)
        *reinterpret_cast<volatile uchar*>(p) = 0;
#else
    Q_UNUSED(bytes);
    Q_UNUSED(size);
#endif
}

// Before Qt reads a PNG image it asks each of its image-format plugins
// whether it reads PNG, loading them all. The first such image is the icon
// of the first sub-window's title bar: they are loaded here instead, the
// same way, and stay loaded for it.
void loadImagePlugins() {
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader(&nothing, "png").canRead();
}

} // namespace

FirstFrameWarmUp::FirstFrameWarmUp(QWidget& frame) {
    uchar* bytes = nullptr;
    qsizetype size = 0;
    if (QBackingStore* store = frame.backingStore()) {
        // The first paint finds the buffer at the frame's size and keeps it.
        store->resize(frame.size());
        QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) {
            auto* image = static_cast<QImage*>(device);
            bytes = image->bits();
            size = image->sizeInBytes();
        }
    }
    thread_ = std::thread([bytes, size] {
        if (bytes && size > 0)
            mapPages(bytes, size);
        loadImagePlugins();
    });
}

FirstFrameWarmUp::~FirstFrameWarmUp() {
    finish();
}

void FirstFrameWarmUp::finish() {
    if (thread_.joinable())
        thread_.join();
}
