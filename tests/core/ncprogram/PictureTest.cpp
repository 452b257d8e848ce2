#include "core/ncprogram/PngPicture.h"
#include "core/ncprogram/PlotView.h"
#include "core/ncprogram/SvgPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex::nc {
namespace {

std::uint32_t big32(const std::string& s, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
           static_cast<unsigned char>(s[at + 3]);
}

Extents box(Vec3 a, Vec3 b)
{
    Extents e;
    e.add(a);
    e.add(b);
    return e;
}

Move moveOf(MoveKind kind, Vec3 from, Vec3 to, std::int32_t tool = 1)
{
    Move m;
    m.kind = kind;
    m.from = from;
    m.to = to;
    m.tool = tool;
    m.feed = 100;
    return m;
}

TEST(PlotView, MillFromTheTopLatheWithZAcrossAndXUp)
{
    // 100 by 50 mm into 1001 pixels across: 10 px margins, 9.8 px a mm.
    const PlotView mill(MachineKind::Mill, box({0, 0, -5}, {100, 50, 5}), 1001);
    EXPECT_EQ(mill.width(), 1001);
    EXPECT_EQ(mill.height(), 10 + 490 + 10 + 1);
    const PlotPoint origin = mill.pixel({0, 0, 3});
    EXPECT_DOUBLE_EQ(origin.x, 10);
    EXPECT_DOUBLE_EQ(origin.y, mill.height() - 11);
    const PlotPoint corner = mill.pixel({100, 50, 0});
    EXPECT_DOUBLE_EQ(corner.x, 990);
    EXPECT_NEAR(corner.y, 10, 1e-9);

    // A lathe: X (a radius in the geometry) up, Z across.
    const PlotView lathe(MachineKind::LatheDiameter, box({0, 0, -100}, {20, 0, 0}), 1001);
    EXPECT_EQ(lathe.facePlane(), Plane::ZX);
    EXPECT_GT(lathe.width(), lathe.height());
    EXPECT_DOUBLE_EQ(lathe.pixel({0, 0, -100}).x, 10);
    EXPECT_NEAR(lathe.pixel({20, 0, 0}).y, 10, 1e-9);
}

TEST(SvgPicture, RapidDashedFeedSolidArcsAsArcs)
{
    const PlotView view(MachineKind::Mill, box({-10, -10, 0}, {10, 10, 0}), 221);  // 10 px a mm
    SvgCanvas canvas(view);
    PlotTracer tracer(view, canvas);
    tracer.move(moveOf(MoveKind::Rapid, {0, 0, 0}, {10, 0, 0}, 1));
    tracer.move(moveOf(MoveKind::Feed, {10, 0, 0}, {10, 0, -1}, 1));  // straight down: a point
    Move ccw = moveOf(MoveKind::Arc, {10, 0, -1}, {-10, 0, -1}, 1);  // half circle over +Y
    tracer.move(ccw);
    Move cw = moveOf(MoveKind::Arc, {-10, 0, -1}, {10, 0, -1}, 2);  // clockwise: back over +Y
    cw.clockwise = true;
    tracer.move(cw);
    const std::string svg = canvas.finish();
    EXPECT_NE(svg.find("width=\"221\" height=\"221\""), std::string::npos) << svg;
    // Rapid: thin, dashed, tool 1's colour, from the centre to the right.
    EXPECT_NE(svg.find("stroke=\"#005ac8\" stroke-width=\"1\" stroke-dasharray=\"4 3\" d=\"M110 110 L210 110\"/>"),
              std::string::npos)
        << svg;
    // The feed and the ccw half circle in two pieces of 90°, upwards on the
    // picture (y down): SVG's negative sweep.
    EXPECT_NE(svg.find("stroke=\"#005ac8\" stroke-width=\"2\" d=\"M210 110 L210 110 A100 100 0 0 0 110 10 "
                       "A100 100 0 0 0 10 110\"/>"),
              std::string::npos)
        << svg;
    // Tool 2: another colour, clockwise back over the top.
    EXPECT_NE(svg.find("stroke=\"#c81e1e\" stroke-width=\"2\" d=\"M10 110 A100 100 0 0 1 110 10 "
                       "A100 100 0 0 1 210 110\"/>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(SvgPicture, LatheArcsInTheirPlaneSeenFromTheSide)
{
    // Z across, X (a diameter, halved) up: a G18 quarter counter-clockwise
    // (G3) from X20 Z0 to X40 Z-10 about X20 Z-10, seen from +Y as the lathe
    // view is; the same points clockwise go three quarters the other way.
    Move m = moveOf(MoveKind::Arc, {20, 0, 0}, {40, 0, -10}, 1);
    m.plane = Plane::ZX;
    m.centre = {20, 0, -10};
    m.xIsDiameter = true;
    const PlotView view(MachineKind::LatheDiameter, box({10, 0, -10}, {20, 0, 0}), 121);  // 10 px a mm
    SvgCanvas canvas(view);
    PlotTracer tracer(view, canvas);
    tracer.move(m);
    m.tool = 2;
    m.clockwise = true;
    tracer.move(m);
    const std::string svg = canvas.finish();
    // From the right end at radius 10 (bottom right) up to radius 20 (top
    // left) about the bottom left: counter-clockwise on the picture.
    EXPECT_NE(svg.find("d=\"M110 110 A100 100 0 0 0 10 10\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("d=\"M110 110 A100 100 0 0 1 10 210 A100 100 0 0 1 -90 110 A100 100 0 0 1 10 10\"/>"),
              std::string::npos)
        << svg;
}

TEST(PngPicture, Checksums)
{
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
    std::string many(100000, '\xff');
    EXPECT_EQ(adler32(many), adler32(many.substr(50000), adler32(many.substr(0, 50000))));
}

TEST(PngPicture, ChunksSizeAndStoredData)
{
    // Wide enough for more than one stored block (65535 bytes).
    RgbImage image(300, 100, {255, 255, 255});
    image.set(299, 99, {1, 2, 3});
    image.set(300, 0, {9, 9, 9});  // outside: left alone
    EXPECT_EQ(image.at(299, 99), (Rgb{1, 2, 3}));
    const std::string png = encodePng(image);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::size_t at = 8;
    std::string types, idat;
    while (at < png.size()) {
        const std::uint32_t length = big32(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        const std::string type = png.substr(at + 4, 4);
        EXPECT_EQ(crc32(std::string_view(png).substr(at + 4, 4 + length)), big32(png, at + 8 + length)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(big32(png, at + 8), 300u);
            EXPECT_EQ(big32(png, at + 12), 100u);
            EXPECT_EQ(png.substr(at + 16, 5), std::string("\x08\x02\0\0\0", 5));
        }
        if (type == "IDAT")
            idat += png.substr(at + 8, length);
        types += type + ' ';
        at += 12 + length;
    }
    EXPECT_EQ(types, "IHDR IDAT IEND ");
    // The zlib stream: its header, stored blocks, the Adler-32 of the rows.
    ASSERT_GE(idat.size(), 6u);
    EXPECT_EQ(big32(idat.substr(0, 2) + "\0\0", 0) >> 16 & 0xFFFF, 0x7801u);
    EXPECT_EQ((0x7801u) % 31, 0u);
    std::string raw;
    std::size_t p = 2;
    bool last = false;
    while (!last) {
        ASSERT_LE(p + 5, idat.size());
        last = idat[p] & 1;
        EXPECT_EQ(idat[p] & 6, 0);  // stored
        const unsigned n = static_cast<unsigned char>(idat[p + 1]) | static_cast<unsigned char>(idat[p + 2]) << 8;
        const unsigned nn = static_cast<unsigned char>(idat[p + 3]) | static_cast<unsigned char>(idat[p + 4]) << 8;
        EXPECT_EQ(n ^ 0xFFFFu, nn);
        raw += idat.substr(p + 5, n);
        p += 5 + n;
    }
    EXPECT_EQ(p + 4, idat.size());
    EXPECT_EQ(adler32(raw), big32(idat, p));
    ASSERT_EQ(raw.size(), 100u * (1 + 300 * 3));
    EXPECT_EQ(raw[0], '\0');
    EXPECT_EQ(raw.substr(raw.size() - 3), "\x01\x02\x03");
    EXPECT_EQ(raw.substr(raw.size() - 6, 3), "\xff\xff\xff");
}

TEST(PngPicture, FeedSolidRapidDashedInTheToolsColour)
{
    const PlotView view(MachineKind::Mill, box({0, 0, 0}, {100, 100, 0}), 121);  // 1 px a mm
    RasterCanvas canvas(view);
    PlotTracer tracer(view, canvas);
    tracer.move(moveOf(MoveKind::Feed, {0, 50, 0}, {100, 50, 0}, 2));
    tracer.move(moveOf(MoveKind::Rapid, {0, 20, 0}, {100, 20, 0}, 3));
    Move circle = moveOf(MoveKind::Arc, {90, 90, 0}, {90, 90, 0}, 2);
    circle.centre = {80, 90, 0};
    tracer.move(circle);
    const RgbImage& image = canvas.image();
    const Rgb white{255, 255, 255};
    const PlotPoint feed = view.pixel({40, 50, 0});
    for (int x = 12; x < 108; ++x)
        EXPECT_EQ(image.at(x, static_cast<int>(feed.y)), toolColour(2)) << x;
    EXPECT_EQ(image.at(50, static_cast<int>(feed.y) - 1), white);
    const int rapidY = static_cast<int>(view.pixel({0, 20, 0}).y);
    int on = 0;
    for (int x = 10; x <= 110; ++x)
        on += image.at(x, rapidY) == toolColour(3);
    EXPECT_GT(on, 45);  // 4 px of every 7, a pixel more at the ends of a dash
    EXPECT_LT(on, 85);
    EXPECT_EQ(image.at(50, rapidY + 1), white);  // thin
    // The whole circle of radius 10 around (80, 90): its leftmost point.
    const PlotPoint left = view.pixel({70, 90, 0});
    EXPECT_EQ(image.at(static_cast<int>(left.x), static_cast<int>(left.y)), toolColour(2));
    EXPECT_EQ(image.at(static_cast<int>(view.pixel({80, 90, 0}).x), static_cast<int>(left.y)), white);
}

} // namespace
} // namespace vordex::nc
