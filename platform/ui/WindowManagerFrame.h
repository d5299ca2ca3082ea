#pragma once

#include <QMargins>
#include <Qt>

#include <optional>

class QWidget;

// The frame the window manager reports around a top-level window (_NET_FRAME_EXTENTS): it sets
// it once it has framed the window, sometimes before Qt has taken the frame in. Nothing when no
// window manager reports one.
std::optional<QMargins> WindowManagerFrame(const QWidget& window);

// The frame the window manager will give a window of these flags, asked of it before any such
// window is on the screen (_NET_REQUEST_FRAME_EXTENTS, on a window made for the question and
// never shown, so that the asking window's own placement is not disturbed); kept for the run.
// Nothing when no window manager answers.
std::optional<QMargins> ExpectedWindowManagerFrame(Qt::WindowFlags flags);
