/*
 * Holds the port setups of one ini file in memory and answers the reads from there. save() and
 * erase() change that copy first and then call write(), which stores the whole file or leaves the
 * reason in error_.
 */
#include "core/serial/RS232Ini.h"

#include "core/platform/FileIo.h"
#include "core/textio/TextCase.h"

#include <algorithm>
#include <utility>

namespace vordex {

// ini_ is declared before mayWrite_ and so is built first; unreadable() needs the file loaded by
// then.
RS232Ini::RS232Ini(std::filesystem::path file, bool mayWrite)
    : ini_(std::move(file)), mayWrite_(mayWrite && !ini_.unreadable())
{
}

std::vector<std::string> RS232Ini::names() const
{
    std::vector<std::string> names = ini_.sections();
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names)
        keyed.emplace_back(toLowerUtf8(name), std::move(name));
    // A name written twice (in any letter case) is one setup: the first,
    // which is the one read.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    // unique() drops only neighbours with equal keys, which the sort provides, and keeps the first
    // of each run. The sort must stay stable, or that first one need not be the section that is
    // read.
    keyed.erase(std::unique(keyed.begin(), keyed.end(), [](const auto& a, const auto& c) { return a.first == c.first; }),
                keyed.end());
    names.clear();
    for (auto& [key, name] : keyed)
        names.push_back(std::move(name));
    return names;
}

bool RS232Ini::exists(std::string_view name) const { return ini_.sectionExists(name); }

PortValues RS232Ini::load(std::string_view name) const
{
    return readPortSetup(ini_, name);
}

std::optional<std::uint32_t> RS232Ini::idleMs(std::string_view name) const
{
    const std::string text = ini_.readString(name, "IdleMs", "");
    // Six digits at most keep the sum below from overflowing: 999999 fits easily, and the range
    // check then refuses it. Leading zeros count towards the length, so "000500" is 500 but
    // "0000500" is refused.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value < 1 || value > 600000)
        return std::nullopt;
    return value;
}

bool RS232Ini::save(std::string_view name, const PortValues& values)
{
    ini_.writeString(name, "Name", values.PortNev);
    ini_.writeString(name, "Init", values.PortInit);
    ini_.writeInteger(name, "LastChar", values.VegeKarakter);
    return write();
}

bool RS232Ini::erase(std::string_view name)
{
    ini_.eraseSection(name);
    return write();
}

bool RS232Ini::write()
{
    const std::string file = pathToUtf8(ini_.fileName());
    // Must come before ini_.save(): a copy that failed to load does not hold the file's setups,
    // and saving it would replace them.
    if (!mayWrite_) {
        error_ = "A(z) " + file + " nem olvasható, ezért nem íródik felül.";
        return false;
    }
    if (ini_.save()) {
        error_.clear();
        return true;
    }
    error_ = "A(z) " + file + " nem írható: " + ini_.lastError();
    return false;
}

} // namespace vordex
