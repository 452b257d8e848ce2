#pragma once
// The backplot's drawing: it shows the frame the core builds for the path,
// the view and the replay, and turns the mouse into panning (drag), zooming
// at the cursor (wheel), fitting (Home) and picking a move (click).

#include "core/ncprogram/PathFrame.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QElapsedTimer;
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

    // The picture on screen is all painted (a large one takes several paints).
    bool complete() const { return frame_ && complete_; }

    // The picture as it is on screen, drawn into `painter` over `size`
    // pixels (a file or a printed page), fitted to it; a page larger than
    // kMostPicturePixels across gets that picture scaled up.
    static constexpr int kMostPicturePixels = 2400;
    void render(QPainter& painter, QSize size) const;
    // The picture's strokes over `size` pixels, fitted to it.
    // `pixels` off: all of it as lines (for a drawing of lines only).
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
    void syncSize();
    // How far a picture is painted: the stroke, its pixels, its segments.
    struct DrawnSoFar {
        std::size_t stroke = 0;
        bool pixels = false;
        std::size_t segment = 0;
    };
    static constexpr std::size_t kSegmentsAtOnce = 4000;
    static constexpr qint64 kPaintBudgetMs = 25;
    static void draw(QPainter& painter, const nc::Frame& frame, bool marker);
    // Paints on from `at`; with a clock, stops once the budget is spent.
    // True when all is painted.
    static bool drawSome(QPainter& painter, const nc::Frame& frame, DrawnSoFar& at, const QElapsedTimer* clock);
    static void drawMarker(QPainter& painter, nc::Point2 at);

    std::shared_ptr<const nc::PathStore> path_;
    nc::ViewTransform view_;
    nc::FrameOptions options_;
    // The frame of the last paint, kept while nothing it depends on changes.
    std::optional<nc::Frame> frame_;           // without the highlight
    std::optional<nc::Frame> highlightFrame_;  // the highlight alone
    QPixmap picture_;     // the frame painted
    DrawnSoFar drawn_;
    bool complete_ = false;
    QPoint pictureShift_; // how far it was dragged since
    QPoint pressed_;
    QPoint last_;
    bool dragging_ = false;
    bool placed_ = false;  // fitted or placed on a screen of its real size
    bool pressing_ = false;
};

} // namespace vordex::gui
