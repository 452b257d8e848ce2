// The drilling cycles G73, G74 and G81 to G89, expanded into the moves the
// machine makes at each hole: in the plane to the hole at the level it is
// at, down to the R level, the cycle's own way to the bottom and back, and
// to the initial level (G98) or the R level (G99). The drilling axis is the
// plane's normal, so the cycles drill in any of the three planes. In G91 the
// R level is counted from the initial level and the bottom from the R level.

#include "core/ncprogram/InterpreterCore.h"

#include <algorithm>
#include <cmath>

namespace vordex::nc::detail {

void Machine::drill(const Block& b, const Vec3& target)
{
    const PlaneAxes ax = planeAxes(plane_);
    const int n = ax.normal;
    const char depthLetter = "XYZ"[n];
    if (cycleFresh_) {
        cycleFresh_ = false;
        initialLevel_ = axisOf(pos_, n);
        rLevel_ = depth_ = initialLevel_;
    }
    if (b.hasWord('R'))
        rLevel_ = incremental_ ? initialLevel_ + b.word('R') : b.word('R');
    if (b.hasWord(depthLetter))
        depth_ = incremental_ ? rLevel_ + b.word(depthLetter) : b.word(depthLetter);
    if (b.hasWord('Q'))
        peck_ = std::fabs(b.word('Q'));
    if (b.hasWord('P'))
        pause_ = b.point['P' - 'A'] ? b.word('P') : b.word('P') / 1000;

    Vec3 at = pos_;
    setAxis(at, ax.first, axisOf(target, ax.first));
    setAxis(at, ax.second, axisOf(target, ax.second));
    if (!(at == pos_))
        rapid(at);
    auto level = [&](double v) {
        Vec3 p = pos_;
        setAxis(p, n, v);
        return p;
    };
    if (axisOf(pos_, n) != rLevel_)
        rapid(level(rLevel_));

    const double way = depth_ - rLevel_;
    const double dir = way < 0 ? -1 : 1;
    const double clearance = std::min(units_ == Units::Inch ? 0.02 : 0.5, peck_ / 2);
    const double retract = returnInitial_ ? initialLevel_ : rLevel_;
    const bool pecking = (cycle_ == Cycle::G73 || cycle_ == Cycle::G83) && peck_ > 0 && std::fabs(way) > peck_;
    if (pecking) {
        // At most 10000 pecks a hole: a tiny Q draws as that many.
        const double step = std::max(peck_, std::fabs(way) / 10000);
        double reached = 0;  // how far down, from the R level
        bool firstPeck = true;
        while (reached < std::fabs(way)) {
            if (!firstPeck && cycle_ == Cycle::G83)
                rapid(level(rLevel_ + dir * (reached - clearance)));
            reached = std::min(std::fabs(way), reached + step);
            feed(level(rLevel_ + dir * reached));
            if (reached < std::fabs(way)) {
                if (cycle_ == Cycle::G83)
                    rapid(level(rLevel_));
                else
                    rapid(level(rLevel_ + dir * (reached - clearance)));
            }
            firstPeck = false;
        }
        rapid(level(retract));
        return;
    }
    feed(level(depth_));
    switch (cycle_) {
    case Cycle::G82:
    case Cycle::G88:
        if (pause_ > 0)
            dwell(pause_);
        rapid(level(retract));
        break;
    case Cycle::G84:
    case Cycle::G74:
    case Cycle::G85:
    case Cycle::G89:
        if (pause_ > 0 && cycle_ != Cycle::G85)
            dwell(pause_);
        feed(level(rLevel_));
        if (returnInitial_ && rLevel_ != initialLevel_)
            rapid(level(initialLevel_));
        break;
    default:  // G81, G86, G87, and G73/G83 in one peck
        rapid(level(retract));
        break;
    }
}

} // namespace vordex::nc::detail
