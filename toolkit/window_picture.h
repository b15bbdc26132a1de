// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A window's content handed to the X server ahead of time. On X11 a window
// that is mapped or uncovered shows, until the program has drawn into it,
// its background, and Qt's windows have none: the screen goes on showing
// whatever was there before. Given a picture of the form as it is now for
// its background, the server shows the form the moment its window appears,
// in the same step; the program then draws the same pixels over it.
//
// The picture is drawn with QWidget::render into memory shared with the
// server (MIT-SHM) and copied into a server pixmap: nothing waits for the
// server, except once, when that memory is first handed over, and when a
// new picture would overwrite one the server has not copied yet. Without
// shared memory (a server on another machine) the picture goes over the
// connection instead.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

class QRect;
class QSize;
class QWidget;

namespace tk {

class WindowPictures {
public:
    WindowPictures() = default;
    ~WindowPictures();
    WindowPictures(const WindowPictures&) = delete;
    WindowPictures& operator=(const WindowPictures&) = delete;

    // Whether pictures can be given here: X11, with 32-bit true-colour pixels.
    static bool available();

    // Gives the top-level widget's native window a picture of the widget as
    // it would draw itself now, as its background. The picture is `size`
    // large (at least the widget's size); outside `drawn` (the part of the
    // widget that shows more than its background colour) and beyond the
    // widget it shows the widget's background colour, filled by the server.
    // Returns false, giving nothing, where pictures are not available.
    bool give(QWidget& window, const QSize& size, const QRect& drawn);
    // The window goes back to having no background.
    static void takeBack(QWidget& window);
    // Whether the server keeps the window's pixels when it is resized (as
    // Qt asks) or forgets them and shows the background instead.
    static void forgetOnResize(QWidget& window, bool forget);

private:
    // Draws `area` of the widget (in the screen's pixels) into the pixmap.
    void draw(QWidget& window, uint32_t pixmap, const QRect& area, qreal ratio);
    // Shared memory of at least `bytes`; null when there can be none.
    unsigned char* sharedMemory(std::size_t bytes);
    // Lets go of the shared memory.
    void release();
    // Waits until the server has copied the last picture out of the memory.
    void waitForCopy();

    int segmentId_ = -1;
    unsigned char* memory_ = nullptr;
    std::size_t size_ = 0;
    uint32_t serverSegment_ = 0;
    bool sharedMemoryFailed_ = false;
    uint32_t gc_ = 0;
    // The request after the last copy out of the shared memory: its reply
    // says the copy is done.
    unsigned int copyDone_ = 0;
    bool copyPending_ = false;
};

} // namespace tk
