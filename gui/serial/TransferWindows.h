#pragma once
// The two progress windows of a transfer. The caption carries the count;
// TForm3 belongs to the paced way and runs modally, TForm6 to the continuous
// way and stays up while the transfer loop runs. Both offer "Mégse": a
// transfer may wait for the line without end, so it must be stoppable.

#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>

class QPushButton;

namespace vordex::gui {

// The caption of a progress window after `bytes` bytes.
QString transferCaption(bool sending, std::uint64_t bytes);

// Shows the count in a window's caption, at most every 30 ms while the
// transfer runs (a caption change costs more than a byte); the last count
// is shown with showFinal.
class CaptionCounter {
public:
    CaptionCounter(QWidget& window, bool sending);
    void show(std::uint64_t bytes);
    void showFinal(std::uint64_t bytes);

private:
    QWidget& window_;
    bool sending_;
    std::uint64_t shown_ = 0;
    QElapsedTimer sinceShown_;
};

// Progress window of the paced way: the caption and "Mégse", which closes it
// with the cancel result.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QPushButton* Button1;  // "Mégse"

protected:
    void showEvent(QShowEvent* event) override;
};

// Progress window of the continuous way. "Mégse" (or Escape) only asks the
// transfer to stop; the transfer closes the window when it has ended.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    QPushButton* Button1;  // "Mégse"

    bool stopAsked() const { return stopAsked_; }
    // Shown for a new transfer: no stop asked yet.
    void start();
    void finish() { done(QDialog::Rejected); }

public slots:
    void reject() override { stopAsked_ = true; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool stopAsked_ = false;
};

} // namespace vordex::gui
