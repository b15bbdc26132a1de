// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/window_picture.h"

#include "toolkit/x11_connection.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <xcb/shm.h>
#include <xcb/xcbext.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tk {

namespace {

// Renders a widget into an X11 pixmap and installs that pixmap as the window's background. give()
// has the server fill a new pixmap with the plain colour, calls draw() for the part that differs,
// then sets the pixmap on the window and drops its own reference. draw() renders into one shared
// segment that is reused from picture to picture, so it has to let a pending copy finish before it
// writes; when there is no segment, it sends the pixels in strips. takeBack() and forgetOnResize()
// are static and touch only window attributes, none of the shared state.
constexpr uint8_t rgb32Depth = 24;

// Whether the server takes shared memory from this client: the extension is
// there (Qt asked at start-up; libxcb keeps the answer).
bool serverSharesMemory(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    return shm && shm->present;
}

} // namespace

WindowPictures::~WindowPictures()
{
    // Runs even when the connection is already gone: release() then still detaches the memory from
    // this process and skips only the requests to the server.
    release();
    xcb_connection_t* connection = x11::connection();
    if (connection && gc_) {
        xcb_free_gc(connection, gc_);
        xcb_flush(connection);
    }
}

bool WindowPictures::available()
{
    xcb_connection_t* connection = x11::connection();
    return connection && x11::holdsRgb32(connection);
}

void WindowPictures::release()
{
    xcb_connection_t* connection = x11::connection();
    // A reply nobody collects would stay queued in libxcb, so it is discarded. The copy itself is
    // not lost: the server handles requests in order and reaches the detach below only after it.
    if (connection && copyPending_)
        xcb_discard_reply(connection, copyDone_);
    copyPending_ = false;
    if (connection && serverSegment_) {
        xcb_shm_detach(connection, serverSegment_);
        xcb_flush(connection);
    }
    serverSegment_ = 0;
    if (memory_)
        shmdt(memory_);
    memory_ = nullptr;
    size_ = 0;
}

void WindowPictures::waitForCopy()
{
    if (!copyPending_)
        return;
    copyPending_ = false;
    xcb_connection_t* connection = x11::connection();
    // Long done, as a rule, by the next change of screen: then nothing waits.
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // A poll that returns nonzero has settled the request, with a reply or an error, and both are
    // the caller's to free. Only when nothing has arrived yet does the code below block.
    if (xcb_poll_for_reply(connection, copyDone_, &reply, &error)) {
        std::free(reply);
        std::free(error);
        return;
    }
    const x11::ReplyPointer<xcb_get_input_focus_reply_t> done(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus_cookie_t{copyDone_}, nullptr),
        &std::free);
}

unsigned char* WindowPictures::sharedMemory(std::size_t bytes)
{
    // One failure is remembered for the life of the object, so later pictures go straight to the
    // strips instead of repeating the attempt.
    if (sharedMemoryFailed_)
        return nullptr;
    // The segment only ever grows: a smaller picture uses the front part of it, a larger one
    // replaces it.
    if (memory_ && size_ >= bytes)
        return memory_;
    release();
    xcb_connection_t* connection = x11::connection();
    // Enough for the whole screen at once, so that it is handed over once.
    const xcb_screen_t* screen = x11::screen(connection);
    // Four bytes a pixel: a 1920 by 1080 screen gives 8294400 bytes, and a larger request wins
    // over that.
    bytes = std::max(bytes, std::size_t(screen->width_in_pixels) * screen->height_in_pixels * 4);
    if (!serverSharesMemory(connection)) {
        sharedMemoryFailed_ = true;
        return nullptr;
    }
    segmentId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segmentId_ == -1) {
        sharedMemoryFailed_ = true;
        return nullptr;
    }
    void* attached = shmat(segmentId_, nullptr, 0);
    // shmat says it failed with an address of -1.
    if (reinterpret_cast<std::intptr_t>(attached) == -1) {
        shmctl(segmentId_, IPC_RMID, nullptr);
        sharedMemoryFailed_ = true;
        return nullptr;
    }
    serverSegment_ = xcb_generate_id(connection);
    // The final 1 attaches the segment read-only for the server, which only copies out of it. The
    // checked form lets the next line wait for the answer, so a server that cannot reach this
    // memory is noticed before anything relies on it.
    const xcb_void_cookie_t attach =
        xcb_shm_attach_checked(connection, serverSegment_, uint32_t(segmentId_), 1);
    const x11::ReplyPointer<xcb_generic_error_t> refused(xcb_request_check(connection, attach),
                                                         &std::free);
    // Held by both now, the segment goes once both have let go.
    shmctl(segmentId_, IPC_RMID, nullptr);
    if (refused) {
        shmdt(attached);
        serverSegment_ = 0;
        sharedMemoryFailed_ = true;
        return nullptr;
    }
    memory_ = static_cast<unsigned char*>(attached);
    size_ = bytes;
    return memory_;
}

bool WindowPictures::give(QWidget& window, const QSize& pictureSize, const QRect& drawn)
{
    if (!available())
        return false;
    xcb_connection_t* connection = x11::connection();
    const qreal ratio = window.devicePixelRatioF();
    // Widget sizes are in logical units, the pixmap in screen pixels: 800 by 600 at a ratio of 1.5
    // becomes 1200 by 900.
    const QSize size = pictureSize.expandedTo(window.size()) * ratio;
    // What the widget draws beyond its background, in the screen's pixels.
    const QRect area = QRectF(QRectF(drawn).topLeft() * ratio, QRectF(drawn).size() * ratio)
                           .toAlignedRect()
                           .intersected(QRect(QPoint(), window.size() * ratio));
    if (size.isEmpty())
        return false;

    const auto windowId = xcb_window_t(window.winId());
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, rgb32Depth, pixmap, windowId, uint16_t(size.width()),
                      uint16_t(size.height()));
    // Made once, on the first pixmap, and reused: a graphics context works with any drawable of
    // the same root and depth, and the pixmaps made here all have rgb32Depth.
    if (!gc_) {
        gc_ = xcb_generate_id(connection);
        xcb_create_gc(connection, gc_, pixmap, 0, nullptr);
    }
    // The background, filled by the server; then what is drawn on it.
    const uint32_t background =
        x11::pixelOf(window.palette().color(QPalette::Window), *x11::rootVisual(connection));
    xcb_change_gc(connection, gc_, XCB_GC_FOREGROUND, &background);
    const xcb_rectangle_t whole{0, 0, uint16_t(size.width()), uint16_t(size.height())};
    xcb_poly_fill_rectangle(connection, pixmap, gc_, 1, &whole);
    if (!area.isEmpty())
        draw(window, pixmap, area, ratio);

    // Setting a background does not repaint what the window shows now; the server uses it when an
    // area is next exposed or cleared.
    xcb_change_window_attributes(connection, windowId, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window keeps the pixmap as long as it is its background.
    xcb_free_pixmap(connection, pixmap);
    xcb_flush(connection);
    return true;
}

void WindowPictures::draw(QWidget& window, uint32_t pixmap, const QRect& area, qreal ratio)
{
    xcb_connection_t* connection = x11::connection();
    const auto bytesPerLine = std::size_t(area.width()) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(area.height());
    unsigned char* shared = sharedMemory(bytes);
    // Has to come after sharedMemory() and before rendering. If the segment was just replaced,
    // release() has cleared the pending copy and this returns at once; if it is reused, rendering
    // earlier could alter pixels the server is still to read.
    waitForCopy();
    std::unique_ptr<unsigned char[]> own;
    unsigned char* pixels = shared;
    if (!pixels) {
        own = std::make_unique<unsigned char[]>(bytes);
        pixels = own.get();
    }
    // The image wraps the buffer without copying it, so render() writes directly into the shared
    // or the private memory, which has to outlive the image.
    QImage picture(pixels, area.width(), area.height(), qsizetype(bytesPerLine),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // Back to logical units, since render() takes its region in the widget's coordinates. The
    // region's corner lands at the image's origin, and the offset within the window is applied
    // when the pixels are put into the pixmap.
    const QRect source(QPointF(area.topLeft() / ratio).toPoint(),
                       QSizeF(area.size() / ratio).toSize());
    window.render(&picture, {}, QRegion(source),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);

    if (shared) {
        xcb_shm_put_image(connection, pixmap, gc_, uint16_t(area.width()), uint16_t(area.height()),
                          0, 0, uint16_t(area.width()), uint16_t(area.height()), int16_t(area.x()),
                          int16_t(area.y()), rgb32Depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          serverSegment_, 0);
        // The put has no reply of its own, so a cheap request that does have one follows it
        // directly; nothing may be slipped in ahead of the put.
        copyDone_ = xcb_get_input_focus(connection).sequence;
        copyPending_ = true;
        return;
    }
    // In strips that each fit in one request.
    const std::size_t most = std::max<std::size_t>(
        1, (std::size_t(xcb_get_maximum_request_length(connection)) * 4 - 64) / bytesPerLine);
    for (int top = 0; top < area.height();) {
        const int rows = int(std::min<std::size_t>(most, std::size_t(area.height() - top)));
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc_, uint16_t(area.width()),
                      uint16_t(rows), int16_t(area.x()), int16_t(area.y() + top), 0, rgb32Depth,
                      uint32_t(bytesPerLine * std::size_t(rows)),
                      pixels + bytesPerLine * std::size_t(top));
        top += rows;
    }
}

void WindowPictures::takeBack(QWidget& window)
{
    xcb_connection_t* connection = x11::connection();
    // internalWinId() does not create a native window, unlike winId(): a widget that has none yet
    // has no background to remove.
    if (!connection || !window.internalWinId())
        return;
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection, xcb_window_t(window.internalWinId()),
                                 XCB_CW_BACK_PIXMAP, &none);
    xcb_flush(connection);
}

void WindowPictures::forgetOnResize(QWidget& window, bool forget)
{
    xcb_connection_t* connection = x11::connection();
    if (!connection || !window.internalWinId())
        return;
    // North-west gravity keeps the old pixels anchored at the top left corner; forget drops them,
    // and the server paints the background over the whole window.
    const uint32_t gravity = forget ? XCB_GRAVITY_BIT_FORGET : XCB_GRAVITY_NORTH_WEST;
    xcb_change_window_attributes(connection, xcb_window_t(window.internalWinId()),
                                 XCB_CW_BIT_GRAVITY, &gravity);
    xcb_flush(connection);
}

} // namespace tk
