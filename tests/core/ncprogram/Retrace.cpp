/*
 * Reads a small DXF drawing and a profile's axis settings, so that a program's moves can be
 * compared with the drawing. Both readers load the whole file, split it into lines and remember
 * while scanning which entity or section they are in. A file that cannot be opened reads as empty
 * text, which gives no polylines and the default axes.
 */
#include "tests/core/ncprogram/Retrace.h"

#include <fstream>
#include <sstream>

namespace vordex::nc::test {

std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> fileLines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

using test::AxisMap;
using test::Polyline;
using test::Vertex;

// The polylines of a small DXF drawing: POLYLINE with VERTEX entities, or
// LWPOLYLINE; group codes 10, 20, 42 and 70.
std::vector<Polyline> polylines(const std::filesystem::path& dxf)
{
    const std::vector<std::string> l = fileLines(readFile(dxf));
    std::vector<Polyline> out;
    bool inVertex = false, lw = false;
    // Lines come in pairs, a group code and then its value.
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
        const int code = std::stoi(l[i]);
        const std::string& value = l[i + 1];
        if (code == 0) {
            if (value == "POLYLINE" || value == "LWPOLYLINE") {
                out.emplace_back();
                lw = value == "LWPOLYLINE";
            }
            inVertex = value == "VERTEX";
            if (inVertex)
                out.back().vertices.emplace_back();
            continue;
        }
        if (out.empty())
            continue;
        Polyline& p = out.back();
        // Bit 1 closes the polyline; a VERTEX has flags of its own under 70, which must not change
        // it.
        if (code == 70 && !inVertex)
            p.closed = (std::stoi(value) & 1) != 0;
        // The 10 and 20 of a POLYLINE itself are not a corner, so they are passed over.
        if (!inVertex && !lw)
            continue;
        if (code == 10) {
            // An LWPOLYLINE has no VERTEX entities: each 10 opens a corner, and the 20 and 42
            // after it fill that one.
            if (lw)
                p.vertices.emplace_back();
            p.vertices.back().x = std::stod(value);
        } else if (code == 20) {
            p.vertices.back().y = std::stod(value);
        } else if (code == 42) {
            p.vertices.back().bulge = std::stod(value);
        }
    }
    return out;
}

AxisMap axisMap(const std::filesystem::path& codesIni, const std::string& profile)
{
    // Keys the profile lacks keep their defaults: X, Y and factors of 1.
    AxisMap map;
    bool inSection = false;
    for (const std::string& line : fileLines(readFile(codesIni))) {
        if (line.starts_with('['))
            inSection = line == "[" + profile + "]";
        else if (inSection && line.starts_with("CAD_X="))
            map.x = line.back();
        else if (inSection && line.starts_with("CAD_Y="))
            map.y = line.back();
        else if (inSection && line.starts_with("CAD_X_Mul="))
            map.xMul = std::stod(line.substr(10));
        else if (inSection && line.starts_with("CAD_Y_Mul="))
            map.yMul = std::stod(line.substr(10));
    }
    return map;
}

} // namespace vordex::nc::test
