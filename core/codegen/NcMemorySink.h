#pragma once
// The NC program kept in memory, byte for byte as the file sink would write
// it (code page, CR LF). Never fails.

#include "core/codegen/NcSink.h"

#include <string>
#include <string_view>

namespace vordex {

class NcMemorySink : public NcSink {
public:
    bool open(const std::string& name) override;
    bool write(std::string_view line) override;
    bool close() override { return true; }
    void discard() override { bytes_.clear(); }

    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

} // namespace vordex
