#pragma once
// The backplot's drawing: it shows the frame the core builds for the path,
// the view and the replay, and turns the mouse into panning (drag), zooming
// at the cursor (wheel), fitting (Home) and picking a move (click).

#include "core/ncprogram/FrameRaster.h"
#include "core/ncprogram/PathFrame.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QPainter;

namespace vordex::gui {

class PathWidget : public QWidget {
    Q_OBJECT
public:
    explicit PathWidget(QWidget* parent = nullptr);

    // A new path; `fitNow` fits it (otherwise the view stays as it was).
    void setPath(std::shared_ptr<const nc::PathStore> path, bool fitNow);
    const nc::PathStore* path() const { return path_.get(); }
    void setView(nc::ViewKind view);
    const nc::ViewTransform& transform() const { return view_; }
    // Places the picture (its size stays the widget's).
    void setTransform(const nc::ViewTransform& view);
    void fit();
    // The moves of the block under the editor's caret.
    void setHighlight(nc::PathStore::Range range);
    nc::PathStore::Range highlight() const { return options_.highlight; }
    // Only the first `count` moves are drawn (the replay).
    void setLimit(std::size_t count);
    std::size_t limit() const { return options_.limit; }

    // The picture on screen is all drawn (a large one takes several paints).
    bool complete() const { return raster_ && raster_->complete(); }

    // The picture as it is on screen, drawn into `painter` over `size`
    // pixels (a file or a printed page), fitted to it: into an image as
    // the screen's pixels; on a page as lines, and a page larger than
    // kMostPicturePixels across gets that picture scaled up.
    static constexpr int kMostPicturePixels = 2400;
    void render(QPainter& painter, QSize size) const;
    // The picture's strokes over `size` pixels, fitted to it. `pixels`
    // off: for a drawing of lines (SVG), all of it as lines on a grid finer
    // than the pixels (nc::svgFrame).
    nc::Frame frameFor(QSize size, bool pixels = true) const;

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // A click on the path: the move nearest the cursor.
    void moveClicked(std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changed();
    void forgetPicture();
    void syncSize();
    // How long one paint draws on a picture, so the window answers.
    static constexpr std::chrono::milliseconds kPaintBudget{25};
    // The frame's strokes as lines (a printed page, a PDF).
    static void drawLines(QPainter& painter, const nc::Frame& frame);
    static void drawMarker(QPainter& painter, nc::Point2 at);
    // The raster's pixels as an image (no copy): opaque once complete, the
    // pixels not drawn yet transparent until then.
    static QImage imageOf(const nc::FrameRaster& raster);

    std::shared_ptr<const nc::PathStore> path_;
    nc::ViewTransform view_;
    nc::FrameOptions options_;
    // The frame of the last paint, kept while nothing it depends on changes,
    // and its pixels (drawn over several paints when there are many).
    std::optional<nc::Frame> frame_;           // without the highlight
    std::unique_ptr<nc::FrameRaster> raster_;
    std::optional<nc::Frame> highlightFrame_;  // the highlight alone
    std::unique_ptr<nc::FrameRaster> highlightRaster_;
    QPoint pictureShift_; // how far it was dragged since
    QPoint pressed_;
    QPoint last_;
    bool dragging_ = false;
    bool placed_ = false;  // fitted or placed on a screen of its real size
    bool pressing_ = false;
};

} // namespace vordex::gui
