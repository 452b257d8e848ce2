#pragma once
// How the backplot looks at the path: the view (top XY, front XZ, side YZ,
// isometric, or the lathe's: Z across, X up with a diameter halved) and the
// placing on screen (scale and centre), with fitting, panning and zooming
// at a point. Screen coordinates are pixels, y down.

#include "core/ncprogram/Motion.h"

#include <cstdint>

namespace vordex::nc {

class PathStore;

enum class ViewKind : std::uint8_t { Top, Front, Side, Isometric, Lathe };

struct Point2 {
    double x = 0;
    double y = 0;
};

// A point of the program in the view's plane (u across, v up), before the
// placing on screen. `xDiameter`: X is a diameter, halved by the lathe view.
Point2 projectToView(ViewKind view, const Vec3& p, bool xDiameter);

struct Box2 {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void add(Point2 p);
};

// The extent of the drawn path in the view's plane (arcs by their curve).
Box2 pathExtent(const PathStore& path, ViewKind view);

class ViewTransform {
public:
    ViewKind view = ViewKind::Top;
    double scale = 1;     // pixels per program unit
    Point2 centre;        // the view-plane point at the middle of the screen
    int width = 1;        // the screen, in pixels
    int height = 1;

    Point2 toScreen(Point2 v) const { return {(v.x - centre.x) * scale + width / 2.0, height / 2.0 - (v.y - centre.y) * scale}; }
    Point2 toView(Point2 s) const { return {(s.x - width / 2.0) / scale + centre.x, (height / 2.0 - s.y) / scale + centre.y}; }
    Point2 toScreen(const Vec3& p, bool xDiameter) const { return toScreen(projectToView(view, p, xDiameter)); }

    // The whole path on screen, with a margin of pixels all round; an empty
    // path or a point gets a sensible scale around it.
    void fit(const PathStore& path, int marginPixels = 20);
    // Moves the picture by a drag of (dx, dy) pixels.
    void pan(double dx, double dy);
    // Zooms by `factor` keeping the view point under the screen point fixed.
    void zoomAt(Point2 screen, double factor);

    static constexpr double kMinScale = 1e-4;
    static constexpr double kMaxScale = 1e6;
};

// The view of a picture of the whole path of its own size (a file): the
// longer side `longSide` pixels, the other as long as the path's extent
// makes it, each with a margin of `margin` pixels and one more.
ViewTransform pictureView(const PathStore& path, ViewKind view, int longSide = 1000, int margin = 10);

} // namespace vordex::nc
