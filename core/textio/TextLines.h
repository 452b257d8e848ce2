#pragma once
// The lines of a text held in memory, cut at '\n' and handed out as views
// into it: no copy, no allocation, the same work as a find('\n') loop.
//
//   for (std::string_view line : TextLines(text)) ...
//
// A CR before the '\n' stays in the line; callers that read CR LF text drop it.
// Fields of a list ("a|b|c") are cut the same way with their separator given.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace vordex {

enum class LineEnds {
    // Every '\n' separates two lines: "a\nb" and "a\n" have two lines, an
    // empty text has one (empty) line. Joining the lines with '\n' gives the
    // text back.
    Separate,
    // Every '\n' ends its line; the last line may lack one: "a\n" and "a"
    // have one line, an empty text has none.
    Terminate,
};

class TextLines {
public:
    explicit TextLines(std::string_view text, LineEnds ends = LineEnds::Separate, char separator = '\n')
        : text_(text), ends_(ends), separator_(separator)
    {
    }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        iterator() = default;

        std::string_view operator*() const { return {text_.data() + start_, stop_ - start_}; }
        iterator& operator++()
        {
            if (stop_ == text_.size() || (ends_ == LineEnds::Terminate && stop_ + 1 == text_.size())) {
                start_ = kDone;
                return *this;
            }
            start_ = stop_ + 1;
            findStop();
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return start_ == other.start_; }

    private:
        friend class TextLines;
        static constexpr std::size_t kDone = std::string_view::npos;

        iterator(std::string_view text, LineEnds ends, char separator) : text_(text), ends_(ends), separator_(separator)
        {
            if (ends == LineEnds::Terminate && text.empty())
                return;
            start_ = 0;
            findStop();
        }
        void findStop()
        {
            stop_ = text_.find(separator_, start_);
            if (stop_ == std::string_view::npos)
                stop_ = text_.size();
        }

        std::string_view text_;
        LineEnds ends_ = LineEnds::Separate;
        char separator_ = '\n';
        std::size_t start_ = kDone;  // of the current line; kDone past the last one
        std::size_t stop_ = 0;       // its '\n', or the end of the text
    };

    iterator begin() const { return iterator(text_, ends_, separator_); }
    iterator end() const { return iterator(); }

private:
    std::string_view text_;
    LineEnds ends_;
    char separator_;
};

} // namespace vordex
