// The backplot of a program of a million moves: reading it into the path
// store (bytes per move), the first picture after that (fit, strokes and
// drawing until complete), and a frame at the fit, at 20x and 1000x zoom and
// in the isometric view, as the window's drawing widget paints it (offscreen
// unless QT_QPA_PLATFORM says otherwise), with the core's shares: the frame
// and its raster (on the bands' threads and on one). Two programs: a
// surface milled in short moves (a finishing pass as CAM writes it) and
// long moves all across a ring (the worst case for thinning), and long
// moves through the middle of the part, each nearly a diameter.

#include "BestTime.h"

#include "core/ncprogram/FrameRaster.h"
#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/PathStore.h"
#include "gui/backplot/PathWidget.h"

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Rows of short feed moves over a wavy surface, a half circle from each row
// to the next, 100 x 100 mm.
std::string surface(long moves)
{
    std::string text = "G0 X0 Y0 Z5\nG1 Z0 F1200\n";
    const long perRow = 1000;
    const long rows = moves / perRow;
    char line[96];
    for (long r = 0; r < rows; ++r) {
        const double y = r * 100.0 / rows;
        for (long i = 1; i < perRow; ++i) {
            const double x = (r % 2 ? perRow - i : i) * 100.0 / perRow;
            std::snprintf(line, sizeof line, "G1 X%.3f Y%.3f Z%.3f\n", x, y, std::sin(x / 7) * std::cos(y / 5));
            text += line;
        }
        const double x = r % 2 ? 0.0 : 100.0;
        const double step = 100.0 / rows;
        std::snprintf(line, sizeof line, "G%d X%.3f Y%.3f I0 J%.4f\n", r % 2 ? 3 : 2, x, y + step, step / 2);
        text += line;
    }
    return text;
}

// Long moves from one side of the part to the other and back.
// Long moves from point to point of a circle, `step` radians apart: 0.618
// keeps them near the circle (a ring), 2.4 sends each nearly across it.
std::string across(long moves, double step)
{
    std::string text = "G0 X0 Y0 Z5\nG1 Z0 F1200\n";
    char line[96];
    for (long i = 0; i < moves; ++i) {
        const double a = i * step;
        std::snprintf(line, sizeof line, "G1 X%.3f Y%.3f\n", 50 + 50 * std::cos(a), 50 + 50 * std::sin(a));
        text += line;
    }
    return text;
}

void run(const char* name, const std::string& text)
{
    using vordex::bench::bestSeconds;
    namespace nc = vordex::nc;
    std::shared_ptr<nc::PathStore> path;
    const double read = bestSeconds(3, [&] {
        path = std::make_shared<nc::PathStore>();
        nc::interpret(text, {}, *path);
        path->finish();
    });
    std::printf("%s: %zu moves, %.1f MB of text\n", name, path->size(), text.size() / 1e6);
    std::printf("  reading into the store:       %7.1f ms, %.1f bytes per move\n", read * 1e3,
                double(path->bytes()) / double(path->size()));

    vordex::gui::PathWidget widget;
    widget.resize(1280, 800);
    // Until the picture is all painted; a large one takes several paints,
    // each within the widget's budget.
    int paints = 0;
    auto paintAll = [&] {
        paints = 0;
        do {
            widget.grab();
            ++paints;
        } while (!widget.complete());
    };
    const double first = bestSeconds(3, [&] {
        widget.setPath(path, true);
        paintAll();
    });
    std::printf("  first picture (fit and paint): %7.1f ms\n", first * 1e3);

    // Each frame drawn afresh, as after a pan.
    auto frame = [&](const nc::ViewTransform& view, int runs) {
        nc::Frame strokes;
        double longest = 0;
        const double s = bestSeconds(runs, [&] {
            widget.setTransform(view);
            paintAll();
        });
        // The longest single paint: what the window waits at most.
        widget.setTransform(view);
        do {
            longest = std::max(longest, bestSeconds(1, [&] { widget.grab(); }));
        } while (!widget.complete());
        strokes = nc::buildFrame(*path, widget.transform());
        const double build = bestSeconds(runs, [&] { nc::buildFrame(*path, widget.transform()); });
        // The raster alone, on the bands' threads and on one.
        const double raster = bestSeconds(runs, [&] { nc::FrameRaster(strokes).draw(); });
        const double oneThread = bestSeconds(runs, [&] { nc::FrameRaster(strokes, 1).draw(); });
        std::printf("      %7.1f ms a frame (%.1f ms of it the strokes, %.1f ms the raster, %.1f ms on one thread), "
                    "%zu segments drawn, %d paints, the longest %.1f ms\n",
                    s * 1e3, build * 1e3, raster * 1e3, oneThread * 1e3, strokes.segments(), paints, longest * 1e3);
    };
    nc::ViewTransform fitted = widget.transform();
    std::printf("  at the fit:\n");
    frame(fitted, 5);
    nc::ViewTransform deep = fitted;
    deep.zoomAt({500, 300}, 1000);
    std::printf("  zoomed 1000x:\n");
    frame(deep, 5);
    nc::ViewTransform iso = fitted;
    iso.view = nc::ViewKind::Isometric;
    iso.fit(*path);
    std::printf("  isometric, at the fit:\n");
    frame(iso, 5);
    nc::ViewTransform mid = fitted;
    mid.zoomAt({500, 300}, 20);
    std::printf("  zoomed 20x:\n");
    frame(mid, 5);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long moves = argc > 1 ? std::atol(argv[1]) : 1000000;
    run("surface", surface(moves));
    run("across", across(moves, 0.618));
    run("through", across(moves, 2.4));
    return 0;
}
