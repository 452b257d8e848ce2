/*
 * Draws a path from cached pictures and turns mouse, wheel and key input into changes of the view.
 * The setters alter path_, view_ or options_ and drop the cached frames that depend on them; the
 * next paintEvent() builds what is missing. The base picture and the highlight are cached apart,
 * so a new highlight leaves the base raster alone. A drag is the exception: view_ pans while the
 * old raster is merely shifted, and the release drops it. render() builds its own frame for an
 * image or a page and leaves the cache untouched.
 */
#include "gui/backplot/PathWidget.h"

#include "core/ncprogram/FrameSvg.h"

#include <QKeyEvent>
#include <QLine>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <bit>
#include <cmath>
#include <utility>

namespace vordex::gui {
namespace {

QColor rgb(std::uint32_t colour) { return QColor::fromRgb(QRgb(colour)); }
const QColor kHighlightColour = rgb(nc::kHighlightColour);
// Measured as horizontal plus vertical distance: 1 right and 1 down is still a click, 2 right and
// 1 down starts a drag.
constexpr int kDragPixels = 3;

QPen strokePen(const nc::Stroke& stroke)
{
    QPen pen;
    // Widths in the picture's pixels: a printed page scales them with it.
    pen.setCosmetic(false);
    pen.setCapStyle(Qt::SquareCap);
    switch (stroke.kind) {
    case nc::StrokeKind::Rapid:
        pen.setColor(rgb(nc::strokeColour(stroke)));
        pen.setWidth(1);
        pen.setStyle(Qt::DashLine);
        break;
    case nc::StrokeKind::Feed:
        pen.setColor(rgb(nc::strokeColour(stroke)));
        pen.setWidth(1);
        break;
    case nc::StrokeKind::Highlight:
        pen.setColor(rgb(nc::strokeColour(stroke)));
        pen.setWidth(4);
        break;
    }
    return pen;
}

} // namespace

PathWidget::PathWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMouseTracking(false);
    view_.width = width();
    view_.height = height();
}

// A null path is accepted: painting then stops before it needs a frame.
void PathWidget::setPath(std::shared_ptr<const nc::PathStore> path, bool fitNow)
{
    path_ = std::move(path);
    if (fitNow)
        fit();
    changed();
}

void PathWidget::setView(nc::ViewKind view)
{
    view_.view = view;
    fit();
}

// Width and height of the given transform are overwritten by the widget's own. Setting placed_
// keeps a later resize from fitting the path over this placement.
void PathWidget::setTransform(const nc::ViewTransform& view)
{
    view_ = view;
    syncSize();
    placed_ = true;
    changed();
}

void PathWidget::syncSize()
{
    // At least 1 each way, so a collapsed widget never gives the view a zero size.
    view_.width = std::max(1, width());
    view_.height = std::max(1, height());
}

void PathWidget::fit()
{
    syncSize();
    if (path_) {
        view_.fit(*path_);
        // A fit made before the widget is shown or explicitly sized used a provisional size.
        // placed_ then stays false and resizeEvent() fits again.
        placed_ = isVisible() || testAttribute(Qt::WA_Resized);
    }
    changed();
}

void PathWidget::setHighlight(nc::PathStore::Range range)
{
    // An unchanged range keeps the cached highlight and asks for no repaint.
    if (range.first == options_.highlight.first && range.last == options_.highlight.last)
        return;
    options_.highlight = range;
    // Only the highlight is drawn again, over the picture without it.
    highlightFrame_.reset();
    update();
}

void PathWidget::setLimit(std::size_t count)
{
    if (options_.limit == count)
        return;
    // The limit decides which moves are in both frames, so both are dropped, unlike in
    // setHighlight().
    options_.limit = count;
    changed();
}

void PathWidget::changed()
{
    forgetPicture();
    update();
}

void PathWidget::forgetPicture()
{
    // The rasters read their frames: they go first.
    raster_.reset();
    frame_.reset();
    highlightRaster_.reset();
    highlightFrame_.reset();
}

void PathWidget::drawLines(QPainter& painter, const nc::Frame& frame)
{
    constexpr std::size_t kSegmentsAtOnce = 4000;
    std::vector<QLine> lines;
    for (const nc::Stroke& stroke : frame.strokes) {
        if (!stroke.pixels.empty()) {
            // The stroke's single pixels, one image over the screen.
            QImage image(frame.width, frame.height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const QRgb colour = 0xff000000u | nc::strokeColour(stroke);
            const std::size_t width = std::size_t(frame.width);
            const std::size_t count = width * std::size_t(frame.height);
            for (std::size_t w = 0; w < stroke.pixels.size(); ++w) {
                // Clearing the lowest set bit each round visits just the set pixels. Bit 5 of word
                // 2 is pixel 133; in a frame 100 wide that is row 1, column 33.
                for (std::uint64_t bits = stroke.pixels[w]; bits != 0; bits &= bits - 1) {
                    const std::size_t i = w * 64 + std::size_t(std::countr_zero(bits));
                    // The last word can reach past the picture: 10 by 10 pixels need two words,
                    // and their last 28 bits belong to no pixel.
                    if (i < count)
                        reinterpret_cast<QRgb*>(image.scanLine(int(i / width)))[i % width] = colour;
                }
            }
            painter.drawImage(0, 0, image);
        }
        painter.setPen(strokePen(stroke));
        for (std::size_t at = 0; at < stroke.segments.size(); at += kSegmentsAtOnce) {
            // Segments go to the painter in batches through one reused vector: 9000 become 4000,
            // 4000 and 1000.
            const std::size_t n = std::min(kSegmentsAtOnce, stroke.segments.size() - at);
            lines.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const nc::PixelSegment& s = stroke.segments[at + i];
                lines[i] = QLine(s.x1, s.y1, s.x2, s.y2);
            }
            painter.drawLines(lines.data(), int(n));
        }
    }
}

void PathWidget::drawMarker(QPainter& painter, nc::Point2 at)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kHighlightColour);
    painter.drawEllipse(QPointF(at.x, at.y), 5, 5);
}

// The image borrows the raster's memory, so the raster must outlive it.
QImage PathWidget::imageOf(const nc::FrameRaster& raster)
{
    return QImage(reinterpret_cast<const uchar*>(raster.pixels().data()), raster.width(), raster.height(),
                  qsizetype(raster.width()) * 4,
                  raster.complete() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

void PathWidget::paintEvent(QPaintEvent*)
{
    if (!path_)
        return;
    QPainter painter(this);
    if (dragging_ && raster_) {
        // While dragging, the picture moves as it is; it is drawn afresh
        // when the button is let go.
        painter.drawImage(pictureShift_, imageOf(*raster_));
        return;
    }
    // The budget counts from here: building the frame is part of it.
    const auto deadline = nc::FrameRaster::Clock::now() + kPaintBudget;
    syncSize();
    // The marker belongs to an unfinished replay; with all moves shown there is none.
    const bool marker = options_.limit < path_->size();
    if (!frame_) {
        nc::FrameOptions base = options_;
        base.highlight = {};
        // The old raster reads the frame that is about to be replaced, so it has to go first.
        raster_.reset();
        frame_ = nc::buildFrame(*path_, view_, base);
        raster_ = std::make_unique<nc::FrameRaster>(*frame_);
    }
    if (!raster_->complete()) {
        // A picture of many long lines is drawn a part at a time, so the
        // window answers meanwhile.
        if (raster_->draw(deadline))
            raster_->fillGround();
        else
            QTimer::singleShot(0, this, [this] { update(); });
    }
    // The frame is kept even when it has no segments, which saves building it again at each paint;
    // the raster then stays null. With a highlight from 10 to 15 and a replay limit of 12, the
    // frame runs from 10 with limit 12.
    if (!highlightFrame_) {
        nc::FrameOptions highlight = options_;
        highlight.from = options_.highlight.first;
        highlight.limit = std::min(options_.limit, options_.highlight.last);
        highlightRaster_.reset();
        highlightFrame_ = nc::buildFrame(*path_, view_, highlight);
        if (highlightFrame_->segments() > 0) {
            highlightRaster_ = std::make_unique<nc::FrameRaster>(*highlightFrame_);
            highlightRaster_->draw();
        }
    }
    // The picture now matches view_, pan included, so a drag still under way counts its shift from
    // zero again.
    pictureShift_ = {};
    painter.drawImage(0, 0, imageOf(*raster_));
    // Always taken with alpha: the pixels around the highlight must stay transparent or they would
    // cover the base picture.
    if (highlightRaster_)
        painter.drawImage(0, 0,
                          QImage(reinterpret_cast<const uchar*>(highlightRaster_->pixels().data()),
                                 highlightRaster_->width(), highlightRaster_->height(),
                                 qsizetype(highlightRaster_->width()) * 4, QImage::Format_ARGB32_Premultiplied));
    if (marker && frame_->position)
        drawMarker(painter, *frame_->position);
}

nc::Frame PathWidget::frameFor(QSize size, bool pixels) const
{
    if (!path_)
        return {};
    // Fitting works on a copy, so an export does not move the view on screen.
    nc::ViewTransform view = view_;
    view.width = std::max(1, size.width());
    view.height = std::max(1, size.height());
    view.fit(*path_);
    if (!pixels)
        return nc::svgFrame(*path_, view, options_);
    return nc::buildFrame(*path_, view, options_);
}

void PathWidget::render(QPainter& painter, QSize size) const
{
    if (painter.device() && painter.device()->devType() == QInternal::Image) {
        // An image gets the screen's pixels.
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        if (!path_)
            return;
        const nc::Frame frame = frameFor(size);
        nc::FrameRaster raster(frame);
        raster.draw();
        raster.fillGround();
        painter.drawImage(0, 0, imageOf(raster));
        if (options_.limit < path_->size() && frame.position)
            drawMarker(painter, *frame.position);
        return;
    }
    // A page of a printer's resolution gets the picture of a large screen,
    // scaled up: lines keep a width one sees, the pixels an image one can hold.
    const double scale = std::max(1.0, std::max(size.width(), size.height()) / double(kMostPicturePixels));
    // A 4800 by 3000 page has scale 2 and a picture of 2400 by 1500; an 800 by 600 one keeps scale
    // 1, as the scale never goes below that.
    const QSize picture(std::max(1, int(size.width() / scale)), std::max(1, int(size.height() / scale)));
    painter.save();
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(0, 0), picture), Qt::white);
    if (path_) {
        const nc::Frame frame = frameFor(picture);
        drawLines(painter, frame);
        if (options_.limit < path_->size() && frame.position)
            drawMarker(painter, *frame.position);
    }
    painter.restore();
}

void PathWidget::resizeEvent(QResizeEvent*)
{
    // The path stays where it was on the screen's middle.
    const bool same = view_.width == std::max(1, width()) && view_.height == std::max(1, height());
    // Comes after the comparison above, which would otherwise always find the sizes equal.
    syncSize();
    if (path_ && !placed_)
        fit();
    else if (!same)
        forgetPicture();
}

void PathWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressing_ = true;
    dragging_ = false;
    // pressed_ stays put for the drag threshold, while last_ follows the cursor.
    pressed_ = last_ = event->position().toPoint();
}

void PathWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressing_)
        return;
    const QPoint at = event->position().toPoint();
    // last_ is not moved here, so the first pan covers the whole way from the press: moves to 2
    // and then 4 pixels right pan by 4 at once.
    if (!dragging_ && (at - pressed_).manhattanLength() < kDragPixels)
        return;
    dragging_ = true;
    // View and shift take the same step, which keeps the moved picture in line with the frame
    // built after the release.
    view_.pan(at.x() - last_.x(), at.y() - last_.y());
    pictureShift_ += at - last_;
    last_ = at;
    update();
}

void PathWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressing_)
        return;
    pressing_ = false;
    if (dragging_) {
        dragging_ = false;
        // The shifted raster lacks the strips that came into sight, so it is built anew.
        changed();
        return;
    }
    if (!path_)
        return;
    const QPointF at = event->position();
    // A press that never became a drag is a click; the replay limit goes along with the test, and
    // without a hit no signal is sent.
    if (const auto hit = nc::hitTest(*path_, view_, {at.x(), at.y()}, 6, options_.limit))
        emit moveClicked(*hit);
}

void PathWidget::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 for one notch of a common wheel: one notch up zooms by 1.25, one down by 0.8,
    // and finer wheels give fractions.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    const QPointF at = event->position();
    view_.zoomAt({at.x(), at.y()}, std::pow(1.25, steps));
    changed();
    event->accept();
}

void PathWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        fit();
        return;
    }
    // Other keys go to the base class, which lets the parent widget have them.
    QWidget::keyPressEvent(event);
}

} // namespace vordex::gui
