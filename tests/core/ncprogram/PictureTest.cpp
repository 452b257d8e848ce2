/*
 * Checks the way from a stored path to a picture: pictureView fits the path to a width, svgFrame
 * and buildFrame turn it into strokes in that view, and frameSvg or FrameRaster with encodePng
 * write the result. Expected sizes, colours and pixels are worked out by hand from the scale, and
 * the PNG is taken apart byte by byte. The raster is also compared with a plain painter that draws
 * the strokes in order. Random frames come from a fixed seed, so a failure can be repeated with
 * the same library.
 */
#include "core/ncprogram/FrameRaster.h"
#include "core/ncprogram/FrameSvg.h"
#include "core/ncprogram/PathView.h"
#include "core/ncprogram/PngPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>

namespace vordex::nc {
namespace {

// Reads four bytes, highest first, as PNG stores its numbers. The casts to unsigned char matter:
// where char is signed, a byte such as 0xff would otherwise spread ones over the higher bytes.
std::uint32_t big32(const std::string& s, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
           static_cast<unsigned char>(s[at + 3]);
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

PathStore storeOf(std::initializer_list<Move> moves)
{
    PathStore store;
    for (const Move& m : moves)
        store.move(m);
    return store;
}

TEST(PictureView, MillFromTheTopLatheWithZAcrossAndXUp)
{
    // 100 by 50 mm into 1001 pixels across: 10 px margins, 9.8 px a mm.
    PathStore mill = storeOf({moveOf(MoveKind::Feed, {0, 0, -5}, {100, 50, 5})});
    const ViewTransform top = pictureView(mill, ViewKind::Top, 1001);
    EXPECT_EQ(top.width, 1001);
    // The scale comes from the width, (1001 - 1 - 20) / 100 = 9.8, and the height follows from it:
    // 50 mm make 490 px between the two margins.
    EXPECT_EQ(top.height, 10 + 490 + 10 + 1);
    EXPECT_DOUBLE_EQ(top.scale, 9.8);
    // The half puts the point in the middle of pixel 10, the first one after the margin. Screen Y
    // runs downwards, so the lowest point of the path is measured from the height.
    EXPECT_NEAR(top.toScreen(Vec3{0, 0, 3}, false).x, 10.5, 1e-9);
    EXPECT_NEAR(top.toScreen(Vec3{0, 0, 3}, false).y, top.height - 10.5, 1e-9);
    EXPECT_NEAR(top.toScreen(Vec3{100, 50, 0}, false).x, 990.5, 1e-9);

    // A lathe: Z across, X (a diameter, halved) up.
    Move turn = moveOf(MoveKind::Feed, {0, 0, 0}, {40, 0, -100});
    turn.xIsDiameter = true;
    const ViewTransform lathe = pictureView(storeOf({turn}), ViewKind::Lathe, 1001);
    EXPECT_EQ(lathe.width, 1001);
    // Diameter 40 is a radius of 20 mm, which at 9.8 px a mm makes 196; without halving the
    // picture would be twice as high.
    EXPECT_EQ(lathe.height, 196 + 21);
    EXPECT_NEAR(lathe.toScreen(Vec3{40, 0, 0}, true).y, 10.5, 0.5);  // diameter 40 at the top
    // A single point: a small picture around it.
    const ViewTransform point = pictureView(PathStore{}, ViewKind::Top);
    // An empty path has no extent to scale, so only the margins and one pixel are left: 10 + 1 +
    // 10, whatever width is the default.
    EXPECT_EQ(point.width, 21);
    EXPECT_EQ(point.height, 21);
}

// The drawing's numbers in order, "M" and "L" alike.
std::vector<double> svgNumbers(const std::string& path)
{
    std::vector<double> out;
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    for (auto it = std::sregex_iterator(path.begin(), path.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

TEST(SvgPicture, ArcsAndShortMovesOnAGridFinerThanThePixels)
{
    // A circle of radius 10 mm at 1.5 px a mm: on whole pixels its chords
    // would stand up to half a pixel off the curve; on the drawing's grid
    // every corner lies on it within a tenth of a pixel. A rapid in
    // front, a short feed move of a third of a pixel inwards after.
    Move circle = moveOf(MoveKind::Arc, {10, 0, 0}, {10, 0, 0}, 2);
    circle.centre = {0, 0, 0};
    PathStore store = storeOf({moveOf(MoveKind::Rapid, {-10, 0, 0}, {10, 0, 0}, 1), circle,
                               moveOf(MoveKind::Feed, {10, 0, 0}, {9.8, 0, 0}, 2)});
    const ViewTransform view = pictureView(store, ViewKind::Top, 51);
    // The circle is 20 mm across: (51 - 1 - 20) / 20 = 1.5, which makes its radius 15 px in the
    // checks below.
    ASSERT_DOUBLE_EQ(view.scale, 1.5);
    const std::string svg = frameSvg(svgFrame(store, view), view.width, view.height);
    EXPECT_NE(svg.find("width=\"51\" height=\"51\" viewBox=\"0 0 51 51\""), std::string::npos) << svg;
    // Colours by the order of use: tool 1 first, tool 2 the second colour.
    const std::size_t rapid = svg.find("stroke=\"#c82828\" stroke-width=\"1\" stroke-dasharray=\"4 3\" d=\"");
    const std::size_t feed = svg.find(std::string("stroke=\"#008c3c\" stroke-width=\"2\" d=\""));
    ASSERT_NE(rapid, std::string::npos) << svg;
    ASSERT_NE(feed, std::string::npos) << svg;
    // The first tool colour must be absent: tool 1 only makes a rapid, and rapids have a colour of
    // their own.
    EXPECT_EQ(svg.find("#005ac8"), std::string::npos) << svg;
    const std::size_t from = svg.find("d=\"", feed) + 3;
    const std::vector<double> xy = svgNumbers(svg.substr(from, svg.find('"', from) - from));
    // The numbers alternate between x and y, so more than 40 of them means over 20 corners, the
    // short feed move's end included.
    ASSERT_GT(xy.size(), 40u);
    const Point2 centre = view.toScreen(Vec3{0, 0, 0}, false);
    bool fractions = false;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        // Times eight must be whole: the grid is an eighth of a pixel. Doubles hold eighths
        // exactly, so the comparison can be exact.
        EXPECT_DOUBLE_EQ(xy[i] * 8, std::round(xy[i] * 8)) << xy[i];
        fractions = fractions || xy[i] != std::round(xy[i]);
        if (i + 3 < xy.size()) {  // the short feed move at the end leaves the circle
            EXPECT_NEAR(std::hypot(xy[i] - centre.x, xy[i + 1] - centre.y), 15, 0.1) << i;
        }
    }
    // Without this, a drawing rounded to whole pixels would pass the grid check too. The short
    // move is then measured from 40.5, which lies on the grid; its end at 40.2 goes to 40.25,
    // within a sixteenth of the true place.
    EXPECT_TRUE(fractions);
    // The short move: a third of a pixel to the left of the circle's start.
    EXPECT_NEAR(xy[xy.size() - 2] - xy[0], -0.3, 1.0 / 16);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(PngPicture, Checksums)
{
    // The published check values of both sums, so the results agree with other PNG readers and not
    // just with each other.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
    std::string many(100000, '\xff');
    // A sum carried on from a first part must equal the sum of the whole. With 100000 bytes of
    // 0xff the second half of Adler-32 outgrows 32 bits unless it is reduced along the way.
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
        // A chunk is length, type, data and CRC: 12 bytes besides its data. This check comes
        // before the reads, so a bad length stops the test and not the program.
        ASSERT_LE(at + 12 + length, png.size());
        const std::string type = png.substr(at + 4, 4);
        // The CRC covers the type and the data but not the length.
        EXPECT_EQ(crc32(std::string_view(png).substr(at + 4, 4 + length)), big32(png, at + 8 + length)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(big32(png, at + 8), 300u);
            EXPECT_EQ(big32(png, at + 12), 100u);
            // Eight bits a channel, colour type 2 (RGB), then compression, filter and interlace
            // all 0. The length is given because the text holds zero bytes.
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
        // Each stored block opens with a byte whose lowest bit marks the last block and whose next
        // two bits are 0 for stored data.
        last = idat[p] & 1;
        EXPECT_EQ(idat[p] & 6, 0);  // stored
        // Unlike the chunk fields, the block's length has its low byte first; its complement
        // follows as a check.
        const unsigned n = static_cast<unsigned char>(idat[p + 1]) | static_cast<unsigned char>(idat[p + 2]) << 8;
        const unsigned nn = static_cast<unsigned char>(idat[p + 3]) | static_cast<unsigned char>(idat[p + 4]) << 8;
        EXPECT_EQ(n ^ 0xFFFFu, nn);
        raw += idat.substr(p + 5, n);
        p += 5 + n;
    }
    // Just the four bytes of the Adler-32 may follow the last block.
    EXPECT_EQ(p + 4, idat.size());
    EXPECT_EQ(adler32(raw), big32(idat, p));
    // Each row is a filter byte and 300 pixels of 3 bytes: 901 bytes, 90100 for 100 rows, so one
    // block of 65535 cannot hold them.
    ASSERT_EQ(raw.size(), 100u * (1 + 300 * 3));
    EXPECT_EQ(raw[0], '\0');
    EXPECT_EQ(raw.substr(raw.size() - 3), "\x01\x02\x03");
    EXPECT_EQ(raw.substr(raw.size() - 6, 3), "\xff\xff\xff");
}

std::uint32_t opaque(std::uint32_t rgb) { return 0xff000000u | rgb; }

TEST(FrameRaster, RapidDashedFeedSolidHighlightWideLaterOverEarlier)
{
    Frame frame;
    frame.width = 40;
    frame.height = 20;
    frame.strokes.push_back({StrokeKind::Rapid, 0, {{0, 2, 20, 2}}, {}});
    frame.strokes.push_back({StrokeKind::Feed, 0, {{3, 0, 3, 19}, {0, 5, 39, 5}}, {}});
    // Pixels can also be given as a bitmap, one bit each, row by row in words of 64. Pixel (30,
    // 10) is bit 10 * 40 + 30 = 430, which is bit 46 of word 6.
    Stroke dots{StrokeKind::Feed, 1, {}, std::vector<std::uint64_t>(40 * 20 / 64 + 1)};
    dots.pixels[(10 * 40 + 30) / 64] |= std::uint64_t{1} << ((10 * 40 + 30) % 64);
    frame.strokes.push_back(dots);
    frame.strokes.push_back({StrokeKind::Highlight, 0, {{10, 15, 12, 15}}, {}});
    FrameRaster raster(frame);
    EXPECT_FALSE(raster.complete());
    EXPECT_TRUE(raster.draw());
    EXPECT_TRUE(raster.complete());
    raster.fillGround();
    auto at = [&](int x, int y) { return raster.pixels()[std::size_t(y) * 40 + std::size_t(x)]; };
    for (int x = 0; x <= 20; ++x)
        if (x != 3) {
            // A dash is 4 px on and 2 off, counted from the start of the segment. Column 3 is left
            // out because the upright feed crosses there.
            EXPECT_EQ(at(x, 2), x % 6 < 4 ? opaque(kRapidColour) : kWhite) << x;
        }
    EXPECT_EQ(at(3, 2), opaque(kToolColours[0]));  // the feed drawn after
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(at(x, 5), opaque(kToolColours[0])) << x;
    EXPECT_EQ(at(4, 6), kWhite);  // 1 px
    EXPECT_EQ(at(30, 10), opaque(kToolColours[1]));
    EXPECT_EQ(at(31, 10), kWhite);
    // The highlight is 4 px wide, one pixel before the line and two after: y 15 covers 14 to 17,
    // and x 10 to 12 covers 9 to 14. The loops go one pixel further on each side to see that it
    // stops.
    for (int y = 13; y <= 18; ++y)
        for (int x = 8; x <= 15; ++x)
            EXPECT_EQ(at(x, y), y >= 14 && y <= 17 && x >= 9 && x <= 14 ? opaque(kHighlightColour) : kWhite)
                << x << "," << y;
    const RgbImage image = raster.image();
    EXPECT_EQ(image.at(0, 5), (Rgb{0x00, 0x5a, 0xc8}));
    EXPECT_EQ(image.at(0, 0), (Rgb{255, 255, 255}));
}

// Frames of every kind of stroke, drawn backwards (at once, in bands and in
// parts) and forwards: the same pixels.
TEST(FrameRaster, DrawingLastToFirstGivesThePictureOfDrawingInOrder)
{
    struct Case {
        const char* name;
        int width, height;
        int segments;
        int reach;     // ends up to this far beyond the screen
        int longest;   // the longest segment, pixels (0: any)
        bool pixels;
    };
    const Case cases[] = {
        {"few long, ends far off", 300, 200, 200, 16384, 0, false},
        {"odd size, short and long", 517, 263, 3000, 40, 60, true},
        {"wider than a super tile", 1100, 90, 2000, 300, 0, true},
        {"saturated", 70, 50, 20000, 10, 0, true},
        {"a pixel", 1, 1, 50, 3, 0, true},
        {"a column", 3, 700, 500, 20, 0, false},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        Frame frame;
        frame.width = c.width;
        frame.height = c.height;
        // Coordinates may lie outside the picture by up to reach, so clipping is tested along with
        // drawing.
        auto coordinate = [&](int size) {
            return std::uniform_int_distribution<int>(-c.reach, size - 1 + c.reach)(random);
        };
        const StrokeKind kinds[] = {StrokeKind::Rapid, StrokeKind::Feed, StrokeKind::Feed, StrokeKind::Highlight};
        for (int k = 0; k < 4; ++k) {
            Stroke stroke{kinds[k], std::uint16_t(k), {}, {}};
            for (int i = 0; i < c.segments / 4; ++i) {
                PixelSegment s{coordinate(c.width), coordinate(c.height), 0, 0};
                if (c.longest > 0) {
                    std::uniform_int_distribution<int> d(-c.longest, c.longest);
                    // By i % 3 the segment is upright (0), level (1) or slanted (2), so each
                    // direction gets its share.
                    s.x2 = s.x1 + d(random) * (i % 3 != 0);  // across, up and slanted
                    s.y2 = s.y1 + d(random) * (i % 3 != 1);
                } else {
                    s.x2 = coordinate(c.width);
                    s.y2 = coordinate(c.height);
                }
                // The highlight is one block: a few segments.
                if (stroke.kind != StrokeKind::Highlight || i < 20)
                    stroke.segments.push_back(s);
            }
            if (c.pixels && stroke.kind != StrokeKind::Highlight) {
                // Rounded up to whole words; the last word may carry set bits past the last pixel.
                // Joining two random words with "and" sets about a quarter of the bits, so the
                // strokes beneath still show.
                stroke.pixels.resize((std::size_t(c.width) * std::size_t(c.height) + 63) / 64);
                for (std::uint64_t& w : stroke.pixels)
                    w = std::uniform_int_distribution<std::uint64_t>()(random) & std::uniform_int_distribution<std::uint64_t>()(random);
            }
            frame.strokes.push_back(std::move(stroke));
        }
        std::vector<std::uint32_t> forward;
        // The reference: strokes painted one over the other in order.
        paintFrameForward(frame, forward);
        // The number of threads must not change a single pixel.
        for (unsigned threads : {1u, 3u, 0u}) {
            FrameRaster once(frame, threads);
            once.draw();
            EXPECT_EQ(once.pixels(), forward) << c.name << ", " << threads << " threads";
        }
        // With no time at all, a few segments a call.
        FrameRaster parts(frame);
        int calls = 1;
        // The deadline has passed before each call, so every call must still get some work done,
        // or this loop would not end.
        while (!parts.draw(FrameRaster::Clock::now()))
            ++calls;
        EXPECT_EQ(parts.pixels(), forward) << c.name;
        // Shows that draw really stops at the deadline; finishing everything in the first call
        // would also give the right pixels.
        if (c.segments >= 1000) {
            EXPECT_GT(calls, 3) << c.name;
        }
    }
}

TEST(FrameRaster, ThePngPictureOfAPath)
{
    // 1 px a mm: the feed solid in the first tool's colour, the rapid
    // dashed, a circle of tool 3 in the second colour.
    Move circle = moveOf(MoveKind::Arc, {90, 90, 0}, {90, 90, 0}, 3);
    circle.centre = {80, 90, 0};
    const PathStore store = storeOf({moveOf(MoveKind::Feed, {0, 50, 0}, {100, 50, 0}, 2),
                                     moveOf(MoveKind::Rapid, {100, 50, 0}, {0, 20, 0}, 2),
                                     moveOf(MoveKind::Rapid, {0, 20, 0}, {100, 20, 0}, 2),
                                     moveOf(MoveKind::Rapid, {100, 20, 0}, {90, 90, 0}, 2), circle,
                                     moveOf(MoveKind::Rapid, {90, 90, 0}, {0, 0, 0}, 3)});
    const ViewTransform view = pictureView(store, ViewKind::Top, 121);
    ASSERT_DOUBLE_EQ(view.scale, 1);
    const Frame frame = buildFrame(store, view);
    FrameRaster raster(frame);
    raster.draw();
    const RgbImage image = raster.image();
    const Rgb white{255, 255, 255}, first{0x00, 0x5a, 0xc8}, second{0x00, 0x8c, 0x3c}, rapid{0xc8, 0x28, 0x28};
    const int feedY = int(std::floor(view.toScreen(Vec3{0, 50, 0}, false).y + 0.5));
    // Stops short of the feed's end, where the next rapid leaves and may share pixels with it.
    for (int x = 11; x < 110; ++x)
        EXPECT_EQ(image.at(x, feedY), first) << x;
    EXPECT_EQ(image.at(50, feedY - 1), white);
    const int rapidY = int(std::floor(view.toScreen(Vec3{0, 20, 0}, false).y + 0.5));
    // Counted rather than checked one by one: 100 pixels at 4 of 6 give about 67, and the bounds
    // allow for where the dashes begin and for another rapid crossing the row.
    int on = 0;
    for (int x = 11; x <= 110; ++x)
        on += image.at(x, rapidY) == rapid;
    EXPECT_GT(on, 60);  // 4 px of every 6
    EXPECT_LT(on, 72);
    EXPECT_EQ(image.at(50, rapidY + 1), white);
    const Point2 left = view.toScreen(Vec3{70, 90, 0}, false), centre = view.toScreen(Vec3{80, 90, 0}, false);
    EXPECT_EQ(image.at(int(left.x + 0.5), int(left.y + 0.5)), second);
    // The circle is an outline, so its centre stays white.
    EXPECT_EQ(image.at(int(centre.x + 0.5), int(centre.y + 0.5)), white);
    EXPECT_EQ(encodePng(image).substr(16, 8), std::string("\0\0\0\x79\0\0\0\x79", 8));  // 121 by 121
}

} // namespace
} // namespace vordex::nc
