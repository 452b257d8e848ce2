/*
 * Measures how much of a view's plane a path covers and derives the scale and centre that place it
 * on screen. Points are first projected to two coordinates, then scaled about the centre with y
 * turned downward. Fitting and picture sizing start from the measured extent, while panning and
 * zooming only adjust the placing already there.
 */
#include "core/ncprogram/PathView.h"

#include "core/ncprogram/PathStore.h"

#include <algorithm>
#include <cmath>

namespace vordex::nc {
namespace {

constexpr double kCos30 = 0.86602540378443864676;

} // namespace

Point2 projectToView(ViewKind view, const Vec3& p, bool xDiameter)
{
    switch (view) {
    case ViewKind::Top: return {p.x, p.y};
    case ViewKind::Front: return {p.x, p.z};
    case ViewKind::Side: return {p.y, p.z};
    // X runs right and up, Y left and up, Z straight up: (1, 0, 0) lands near (0.87, 0.5) and (0,
    // 1, 0) near (-0.87, 0.5).
    case ViewKind::Isometric: return {(p.x - p.y) * kCos30, p.z + (p.x + p.y) * 0.5};
    case ViewKind::Lathe: return {p.z, xDiameter ? p.x / 2 : p.x};
    }
    return {p.x, p.y};
}

void Box2::add(Point2 p)
{
    // One NaN or infinite coordinate could spoil the box for all later points, so the whole point
    // is dropped.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    // The first point replaces the initial zeros, which would otherwise pull the origin into the
    // box.
    if (empty) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        empty = false;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

Box2 pathExtent(const PathStore& path, ViewKind view)
{
    Box2 box;
    std::vector<Vec3> points;
    const auto moves = path.moves();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const StoredMove& m = moves[i];
        if (!m.draws())
            continue;
        const bool d = m.flags & StoredMove::XDiameter;
        if (box.empty)
            box.add(projectToView(view, path.start(i), d));
        if (m.kind() == MoveKind::Arc) {
            points.clear();
            // About a hundredth of the radius: close enough to fit by.
            const Vec3 c = m.arcCentre(), e = m.end();
            const double r = std::hypot(e.x - c.x, e.y - c.y, e.z - c.z);
            arcPoints(m, path.start(i), r * 1e-3, points);
            for (const Vec3& p : points)
                box.add(projectToView(view, p, d));
        } else {
            box.add(projectToView(view, m.end(), d));
        }
    }
    return box;
}

void ViewTransform::fit(const PathStore& path, int marginPixels)
{
    const Box2 box = pathExtent(path, view);
    if (box.empty) {
        centre = {};
        scale = 1;
        return;
    }
    centre = {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    const double w = box.maxX - box.minX, h = box.maxY - box.minY;
    // At least one pixel of room, so margins wider than the screen cannot make the scale zero or
    // negative.
    const double roomX = std::max(1, width - 2 * marginPixels), roomY = std::max(1, height - 2 * marginPixels);
    // The tighter axis decides: an extent of 100 by 50 in a room of 400 by 300 allows 4 and 6, so
    // 4 is used. An axis without extent sets no limit and is not divided by.
    double s = kMaxScale;
    if (w > 0)
        s = std::min(s, roomX / w);
    if (h > 0)
        s = std::min(s, roomY / h);
    if (w <= 0 && h <= 0)
        s = 10;  // a single point: ten pixels a unit around it
    scale = std::clamp(s, kMinScale, kMaxScale);
}

ViewTransform pictureView(const PathStore& path, ViewKind kind, int longSide, int margin)
{
    ViewTransform view;
    view.view = kind;
    const Box2 box = pathExtent(path, kind);
    const double w = box.empty ? 0 : box.maxX - box.minX, h = box.empty ? 0 : box.maxY - box.minY;
    const double span = std::max(w, h);
    const int inner = std::max(longSide - 2 * margin - 1, 1);
    // A single point: ten pixels a unit around it, as fitting does.
    view.scale = span > 0 ? std::min(inner / span, ViewTransform::kMaxScale) : 10.0;
    // With the defaults, an extent of 100 by 50 gets scale 979 / 100 = 9.79, so 1000 by 511
    // pixels. The 1e-6 stops a rounding error from adding a pixel.
    view.width = int(std::ceil(w * view.scale - 1e-6)) + 2 * margin + 1;
    view.height = int(std::ceil(h * view.scale - 1e-6)) + 2 * margin + 1;
    if (!box.empty)
        view.centre = {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    return view;
}

void ViewTransform::pan(double dx, double dy)
{
    // The centre moves against the drag, and y changes sign because screen y points down.
    centre.x -= dx / scale;
    centre.y += dy / scale;
}

void ViewTransform::zoomAt(Point2 screen, double factor)
{
    // Must be read before the scale changes, since toView uses the current scale.
    const Point2 fixed = toView(screen);
    scale = std::clamp(scale * factor, kMinScale, kMaxScale);
    // Put `fixed` back under `screen`.
    centre.x = fixed.x - (screen.x - width / 2.0) / scale;
    centre.y = fixed.y - (height / 2.0 - screen.y) / scale;
}

} // namespace vordex::nc
