/*
 * Converts between Qt's windows and screens and the core's plain rectangles. At start-up it
 * gathers the usable screen areas and leaves the decision to startPlacement; at closing it works
 * out the outer frame that the window has when neither maximised, minimised nor full screen.
 */
#include "gui/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace vordex::gui {
namespace {

ScreenRect toScreenRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

} // namespace

StartPlacement startPlacementOf(const QWidget& window, const StartOptions& commandLine,
                                const std::optional<WindowGeometry>& remembered, WindowSize minimum)
{
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(toScreenRect(screen->availableGeometry()));
    // Without a screen the window goes to the desktop's corner.
    const ScreenRect home = window.screen() ? toScreenRect(window.screen()->availableGeometry()) : ScreenRect{};
    return startPlacement(commandLine, remembered, {window.width(), window.height()}, minimum, home, screens);
}

WindowGeometry windowGeometryOf(const QWidget& window, int splitterOffset)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    QRect normal = client;
    // In these states geometry() is not the restored place, so normalGeometry() is taken if valid;
    // otherwise the present client area stands in.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
        if (window.normalGeometry().isValid())
            normal = window.normalGeometry();
    }
    // The frame around the normal window as it is around the window now.
    const QRect outer = normal.adjusted(frame.left() - client.left(), frame.top() - client.top(),
                                        frame.right() - client.right(), frame.bottom() - client.bottom());
    // For example, a frame at (100, 100) around a client area at (108, 130) gives offsets -8 and
    // -30, so a normal client area at (300, 200) is stored as (292, 170).
    return {outer.x(), outer.y(), outer.width(), outer.height(), window.isMaximized(), splitterOffset};
}

} // namespace vordex::gui
