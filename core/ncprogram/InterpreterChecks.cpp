// The checks that need more than one move: a rapid move deeper than the
// deepest feed move of the whole program (a rapid into the part), and travel
// outside the machine's limits (an arc's quadrant points too).
//
// Depth is a mill's Z and a lathe's radius (its X towards the centre line):
// a rapid that goes down (a lathe's: inwards) and ends deeper than any feed
// move reaches is reported. The deepest feed is only known at the end, so
// rapid moves that end deeper than the deepest feed seen so far are kept
// (line and depth), weeded whenever their number doubles, and told at the
// end against the program's deepest feed, in line order. A lathe's rapid
// that ends in front of the part (past the highest Z any feed move starts or ends at)
// is in the air however small its X. The moves of G28
// and G53, drawn where no offset is known, do not count.

#include "core/ncprogram/InterpreterCore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vordex::nc::detail {

void appendNumber(std::string& out, double value)
{
    double rounded = std::round(value * 1000) / 1000;
    if (rounded == 0 || !std::isfinite(rounded))
        rounded = 0;
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr;
    out.append(text, end);
}

double Machine::depthOf(const Vec3& p) const
{
    return kind_ == MachineKind::Mill ? p.z : std::abs(p.x) * scaleX();
}

void Machine::noteFeedDepth(const Move& m)
{
    const double depth = depthOf(m.to);  // where the feed move goes: a rapid to its start is the rapid's own
    if (!anyFeed_ || depth < lowestFeed_)
        lowestFeed_ = depth;
    const double along = std::max(m.from.z, m.to.z);
    if (!anyFeed_ || along > highestFeedZ_)
        highestFeedZ_ = along;
    anyFeed_ = true;
}

void Machine::noteRapid(const Move& m)
{
    const double depth = depthOf(m.to);
    if (depth >= depthOf(m.from))
        return;  // only a move down (inwards) can go into the part
    if (anyFeed_ && depth >= lowestFeed_ - tolerance())
        return;
    lowRapids_.push_back({m.line, depth, m.to.z});
    if (lowRapids_.size() >= weedAt_) {
        const double lowest = lowestFeed_ - tolerance();
        if (anyFeed_)
            std::erase_if(lowRapids_, [&](const LowRapid& r) { return r.z >= lowest; });
        weedAt_ = std::max<std::size_t>(1024, lowRapids_.size() * 2);
    }
}

void Machine::checkRapidsIntoPart()
{
    if (!anyFeed_)
        return;
    const double lowest = lowestFeed_ - tolerance();
    // A lathe's depths are radii: told as the program writes X.
    const bool lathe = kind_ != MachineKind::Mill;
    const double shown = lathe && xDiameter_ ? 2 : 1;
    for (const LowRapid& r : lowRapids_) {
        if (r.z >= lowest || (lathe && r.along >= highestFeedZ_ - tolerance()))
            continue;
        std::string& text = beginCheck();
        if (!lathe) {
            text += "Gyorsmenet az anyagba: Z";
            appendNumber(text, r.z);
            text += " mélyebb a program legmélyebb előtolásos mélységénél (Z";
        } else {
            text += "Gyorsmenet az anyagba: X";
            appendNumber(text, r.z * shown);
            text += xDiameter_ ? " kisebb a program legkisebb előtolásos átmérőjénél (X"
                               : " kisebb a program legkisebb előtolásos sugaránál (X";
        }
        appendNumber(text, lowestFeed_ * shown);
        text += ")";
        tellCheck(r.line);
    }
    lowRapids_.clear();
}

void Machine::checkTravel(const Move& m)
{
    if (travelToldLine_ == m.line)
        return;
    Vec3 points[5];
    int count = 0;
    if (m.kind == MoveKind::Arc) {
        Vec3 extremes[4];
        const int n = arcExtremes(m, extremes);
        for (int k = 0; k < n; ++k)
            points[count++] = extremes[k];
    }
    points[count++] = m.to;
    const TravelLimits& limits = *options_.limits;
    const double toMm = m.units == Units::Inch ? 25.4 : 1;
    const double lo[3] = {limits.min.x, limits.min.y, limits.min.z};
    const double hi[3] = {limits.max.x, limits.max.y, limits.max.z};
    for (int k = 0; k < count; ++k) {
        for (int a = 0; a < 3; ++a) {
            const double v = axisOf(points[k], a) * toMm;
            if (v >= lo[a] - 1e-9 && v <= hi[a] + 1e-9)
                continue;
            travelToldLine_ = m.line;
            std::string& text = beginCheck();
            text += "A mozgás kilép a gép munkaterületéről: ";
            text += "XYZ"[a];
            appendNumber(text, v);
            text += " (megengedett: ";
            appendNumber(text, lo[a]);
            text += " … ";
            appendNumber(text, hi[a]);
            text += " mm)";
            tellCheck(m.line);
            return;
        }
    }
}

void Machine::finish() { checkRapidsIntoPart(); }

} // namespace vordex::nc::detail
