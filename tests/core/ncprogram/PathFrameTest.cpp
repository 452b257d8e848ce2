/*
 * Takes small tool paths from a PathStore through projection, fitting and zooming to the strokes
 * of a Frame, then to a click's nearest move and to SVG text. The helpers build the paths by
 * chaining moves, each starting where the last one ended. The main check draws a long spiral with
 * and without thinning and compares the pixels. Views must be given a size and fitted before a
 * frame is built from them.
 */
#include "core/ncprogram/FrameSvg.h"
#include "core/ncprogram/PathFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace vordex::nc {
namespace {

void add(PathStore& store, MoveKind kind, std::uint32_t l, Vec3 to, std::int32_t tool = 1)
{
    Move m;
    m.kind = kind;
    m.line = l;
    // The first move starts at the origin, so a first move to the origin has no length.
    m.from = store.size() ? store.moves().back().end() : Vec3{};
    m.to = to;
    m.tool = tool;
    store.move(m);
}

// Needs a store that already holds a move, since the arc starts at the end of the last one. The
// tool is fixed at 2.
void addArc(PathStore& store, std::uint32_t l, Vec3 to, Vec3 centre, bool cw)
{
    Move m;
    m.kind = MoveKind::Arc;
    m.line = l;
    m.from = store.moves().back().end();
    m.to = to;
    m.centre = centre;
    m.clockwise = cw;
    m.tool = 2;
    store.move(m);
}

TEST(PathView, EachViewProjects)
{
    const Vec3 p{1, 2, 3};
    // For the point (1, 2, 3) the lathe view puts Z across and X up, with X halved to 0.5 when it
    // is a diameter. The isometric view gives (1 - 2) * cos 30° across and (1 + 2) / 2 + 3 = 4.5
    // up.
    const std::tuple<ViewKind, bool, double, double> cases[] = {
        {ViewKind::Top, false, 1, 2},   {ViewKind::Front, false, 1, 3},     {ViewKind::Side, false, 2, 3},
        {ViewKind::Lathe, true, 3, 0.5}, {ViewKind::Lathe, false, 3, 1},
        {ViewKind::Isometric, false, -std::sqrt(3.0) / 2, 4.5},
    };
    for (const auto& [view, diameter, u, v] : cases) {
        const Point2 q = projectToView(view, p, diameter);
        EXPECT_NEAR(q.x, u, 1e-12) << int(view);
        EXPECT_NEAR(q.y, v, 1e-12) << int(view);
    }
}

TEST(PathView, FitPutsThePathInsideTheMarginAndZoomKeepsThePointUnderTheCursor)
{
    PathStore store;
    add(store, MoveKind::Rapid, 1, {-50, 10, 5});
    add(store, MoveKind::Feed, 2, {150, 60, -2});
    addArc(store, 3, {150, 110, -2}, {150, 85, -2}, false);  // bulges to x=175
    for (ViewKind kind : {ViewKind::Top, ViewKind::Front, ViewKind::Isometric}) {
        ViewTransform view;
        view.view = kind;
        view.width = 800;
        view.height = 600;
        view.fit(store, 20);
        const Box2 box = pathExtent(store, kind);
        // Screen Y grows downwards, so the box's lower corner has the larger Y: with a margin of
        // 20 in a height of 600 it may reach 580. The room left is 760 by 560.
        const Point2 lo = view.toScreen({box.minX, box.minY}), hi = view.toScreen({box.maxX, box.maxY});
        EXPECT_GE(lo.x, 19.999);
        EXPECT_LE(hi.x, 780.001);
        EXPECT_LE(lo.y, 580.001);
        EXPECT_GE(hi.y, 19.999);
        // One direction fills the room.
        EXPECT_TRUE(std::abs(hi.x - lo.x - 760) < 1e-6 || std::abs(lo.y - hi.y - 560) < 1e-6);
    }
    ViewTransform view;
    view.width = 800;
    view.height = 600;
    view.fit(store);
    // The arc's ends are at X150; the extent reaches 175 only if the bulge is counted.
    EXPECT_NEAR(pathExtent(store, ViewKind::Top).maxX, 175, 0.1);
    const Point2 cursor{123, 456};
    // The path point is taken before the zoom and put back on the screen after it; it must land on
    // the cursor again. The pan that follows is in screen pixels.
    const Point2 under = view.toView(cursor);
    view.zoomAt(cursor, 8);
    const Point2 after = view.toScreen(under);
    EXPECT_NEAR(after.x, cursor.x, 1e-9);
    EXPECT_NEAR(after.y, cursor.y, 1e-9);
    view.pan(10, -5);
    EXPECT_NEAR(view.toScreen(under).x, cursor.x + 10, 1e-9);
    EXPECT_NEAR(view.toScreen(under).y, cursor.y - 5, 1e-9);
}

// A plain rasteriser: every pixel of every segment, per stroke, on screen.
std::set<std::tuple<int, int, int>> pixels(const Frame& frame, int width, int height)
{
    // The stroke's number is part of each entry, so a pixel drawn in the wrong stroke counts as a
    // difference even where the picture looks the same.
    std::set<std::tuple<int, int, int>> out;
    for (std::size_t s = 0; s < frame.strokes.size(); ++s) {
        // A stroke holds single pixels beside its segments; both go into the same set.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (frame.strokes[s].pixel(x, y, width))
                    out.insert({int(s), x, y});
        for (const PixelSegment& seg : frame.strokes[s].segments) {
            int x = seg.x1, y = seg.y1;
            const int dx = std::abs(seg.x2 - seg.x1), dy = -std::abs(seg.y2 - seg.y1);
            const int sx = seg.x1 < seg.x2 ? 1 : -1, sy = seg.y1 < seg.y2 ? 1 : -1;
            // Bresenham's line in whole numbers, both ends included. Steps off the screen are
            // walked but not kept, as a zoomed segment may start outside and cross the picture.
            int err = dx + dy;
            for (;;) {
                if (x >= 0 && y >= 0 && x < width && y < height)
                    out.insert({int(s), x, y});
                if (x == seg.x2 && y == seg.y2)
                    break;
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    x += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    y += sy;
                }
            }
        }
    }
    return out;
}

// A spiral of many short feed moves, arcs and rapids between its turns.
PathStore spiral(int moves)
{
    PathStore store;
    add(store, MoveKind::Rapid, 1, {0, 0, 5});
    for (int i = 0; i < moves; ++i) {
        // 100000 moves turn through 200 radians, about 32 turns, while the radius grows from 1 to
        // 11. Every 5000th move is a rapid, and the tool changes after 30000 moves.
        const double t = i * 0.002;
        const Vec3 p{std::cos(t) * (1 + t / 20), std::sin(t) * (1 + t / 20), -t / 100};
        add(store, i % 5000 == 0 ? MoveKind::Rapid : MoveKind::Feed, std::uint32_t(2 + i), p, 1 + (i / 30000));
        // A half circle of radius 0.5, with its direction alternating from one to the next.
        if (i % 10000 == 9999) {
            const Vec3 e = store.moves().back().end();
            addArc(store, std::uint32_t(2 + i), {e.x + 1, e.y, e.z}, {e.x + 0.5, e.y, e.z}, i % 20000 == 9999);
        }
    }
    return store;
}

// Thinning leaves out most segments but covers the same pixels as drawing
// every move, at the fit, at a deep zoom and in another view.
TEST(PathFrame, ThinnedDrawingCoversThePixelsOfEveryMove)
{
    const PathStore store = spiral(100000);
    for (const auto& [kind, zoom] : {std::pair{ViewKind::Top, 1.0}, std::pair{ViewKind::Top, 40.0},
                                     std::pair{ViewKind::Isometric, 3.0}}) {
        ViewTransform view;
        view.view = kind;
        view.width = 640;
        view.height = 480;
        view.fit(store);
        view.zoomAt({200, 300}, zoom);
        FrameOptions options;
        options.highlight = store.movesOfLine(50000);
        const Frame thinned = buildFrame(store, view, options);
        options.thin = false;
        const Frame every = buildFrame(store, view, options);
        // The saving is asked for at the fit alone, where many moves share a pixel; zoomed in,
        // fewer can be left out.
        if (zoom == 1.0) {
            EXPECT_LT(thinned.segments() * 20, every.segments());
            EXPECT_FALSE(thinned.strokes[1].pixels.empty());
        }
        EXPECT_EQ(pixels(thinned, 640, 480), pixels(every, 640, 480)) << zoom;
        EXPECT_FALSE(thinned.strokes.back().segments.empty() && zoom == 1.0);
    }
}

TEST(PathFrame, StrokesByKindToolAndHighlightAndTheReplayLimit)
{
    PathStore store;
    add(store, MoveKind::Rapid, 1, {0, 0, 0});
    add(store, MoveKind::Rapid, 1, {10, 0, 0});
    add(store, MoveKind::Feed, 2, {10, 10, 0}, 3);
    add(store, MoveKind::Feed, 3, {0, 10, 0}, 4);
    ViewTransform view;
    view.width = 200;
    view.height = 200;
    view.fit(store);
    FrameOptions options;
    options.highlight = store.movesOfLine(3);
    const Frame frame = buildFrame(store, view, options);
    EXPECT_EQ(frame.strokes[0].kind, StrokeKind::Rapid);
    EXPECT_EQ(frame.strokes[0].segments.size(), 1U);
    const Point2 origin = view.toScreen({0, 0, 0}, false);  // the first rapid is a point, a pixel
    EXPECT_TRUE(frame.strokes[0].pixel(int(std::lround(origin.x)), int(std::lround(origin.y)), frame.width));
    // Stroke 0 holds the rapids and the feed strokes follow by order of tool use. Tool 1 comes
    // first through the rapids, so tool 3 has stroke 2.
    EXPECT_EQ(frame.strokes[1 + 1].segments.size(), 1U);  // tool 3 is the second tool used
    EXPECT_EQ(frame.strokes.back().kind, StrokeKind::Highlight);
    EXPECT_EQ(frame.strokes.back().segments.size(), 1U);
    FrameOptions part;
    // The range runs from the first index up to but not including the limit: 2 to 3 is the one
    // move of tool 3.
    part.from = 2;
    part.limit = 3;
    const Frame middle = buildFrame(store, view, part);
    EXPECT_EQ(middle.segments(), 1U);
    EXPECT_EQ(middle.strokes[1 + 1].segments.size(), 1U);
    // The highlighted move has index 3 and is not reached yet, so its stroke is empty, and the
    // position is the end of move 2.
    options.limit = 3;
    const Frame replay = buildFrame(store, view, options);
    EXPECT_TRUE(replay.strokes.back().segments.empty());
    ASSERT_TRUE(replay.position);
    EXPECT_NEAR(replay.position->x, view.toScreen({10, 10, 0}, false).x, 1e-9);
}

TEST(PathFrame, AClickFindsTheNearestMove)
{
    PathStore store;
    add(store, MoveKind::Rapid, 1, {0, 0, 0});
    add(store, MoveKind::Feed, 2, {100, 0, 0});
    add(store, MoveKind::Feed, 3, {100, 100, 0});
    addArc(store, 4, {0, 100, 0}, {50, 100, 0}, false);  // over the top to y=150
    ViewTransform view;
    view.width = 400;
    view.height = 400;
    view.fit(store);
    auto at = [&](double x, double y) { return view.toScreen({x, y, 0}, false); };
    // The last click lies on both move 0, which has no length, and the start of move 1; move 1 is
    // the answer wanted. The click at (50, 60) is farther than 6 pixels from every move.
    const std::pair<Point2, std::optional<std::size_t>> clicks[] = {
        {at(50, 1), 1}, {at(99, 60), 2}, {at(50, 149), 3}, {at(50, 60), std::nullopt}, {at(0, 0), 1},
    };
    for (const auto& [click, expected] : clicks)
        EXPECT_EQ(hitTest(store, view, click, 6), expected) << click.x << "," << click.y;
    EXPECT_EQ(hitTest(store, view, at(50, 149), 6, 3), std::nullopt);  // the arc not replayed yet
}

} // namespace
} // namespace vordex::nc

namespace vordex::nc {
namespace {

TEST(FrameSvg, OnePathPerStrokeJoiningSegmentsThatGoOn)
{
    Frame frame;
    frame.strokes.push_back({StrokeKind::Rapid, 0, {{0, 0, 10, 0}}, {}});
    // The second segment starts where the first ends, so the path goes on with L; the third starts
    // elsewhere and needs a new M.
    frame.strokes.push_back({StrokeKind::Feed, 1, {{10, 0, 10, 5}, {10, 5, 20, 5}, {30, 30, 31, 30}}, {}});
    frame.strokes.push_back({StrokeKind::Highlight, 0, {}, {}});
    const std::string svg = frameSvg(frame, 40, 30);
    EXPECT_NE(svg.find("width=\"40\" height=\"30\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#c82828\" stroke-width=\"1\" stroke-dasharray=\"4 3\" d=\"M0 0L10 0\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("stroke=\"#008c3c\" stroke-width=\"2\" d=\"M10 0L10 5L20 5 M30 30L31 30\""), std::string::npos)
        << svg;
    // The highlight stroke is empty and must write no path, so its colour does not appear.
    EXPECT_EQ(svg.find("#ffa000"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

} // namespace
} // namespace vordex::nc
