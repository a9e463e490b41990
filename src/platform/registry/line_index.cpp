/*
 * Finds lines in a text without storing the start of each one: attaching scans once and notes
 * where every kStride-th line starts, and look-ups scan on from such a note. Only a pointer is
 * kept, so the text must outlive the index and stay unchanged until another is attached. A final
 * newline starts no further line, and an empty text has none.
 */
#include "platform/registry/wine_registry_file.h"

#include <algorithm>
#include <stdexcept>

namespace tintora::platform {

void LineIndex::attach(const std::string& text) {
    text_ = &text;
    count_ = 0;
    checkpoints_.clear();
    cachedLine_ = 0;
    cachedStart_ = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        if (count_ % kStride == 0) {
            checkpoints_.push_back(start);
        }
        ++count_;
        const std::size_t newline = text.find('\n', start);
        start = newline == std::string::npos ? text.size() : newline + 1;
    }
}

std::size_t LineIndex::startOfLine(std::size_t index) const {
    std::size_t line = index - index % kStride;
    std::size_t start = checkpoints_[index / kStride];
    // The last line found is a better start when it lies between the checkpoint and the wanted
    // line, so reading lines in order scans about one line each time.
    if (cachedLine_ <= index && cachedLine_ >= line) {
        line = cachedLine_;
        start = cachedStart_;
    }
    for (; line < index; ++line) {
        start = text_->find('\n', start) + 1;
    }
    cachedLine_ = index;
    cachedStart_ = start;
    return start;
}

FileLine LineIndex::operator[](std::size_t index) const {
    const std::size_t start = startOfLine(index);
    const std::size_t newline = text_->find('\n', start);
    FileLine line{start, 0, 0};
    if (newline == std::string::npos) {
        line.length = text_->size() - start;
    } else {
        line.length = newline - start;
        line.endLength = 1;
        if (newline > start && (*text_)[newline - 1] == '\r') {
            --line.length;
            line.endLength = 2;
        }
    }
    return line;
}

std::size_t LineIndex::lineOf(std::size_t offset) const {
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), offset);
    const auto stride = static_cast<std::size_t>(after - checkpoints_.begin()) - 1;
    std::size_t line = stride * kStride;
    for (std::size_t at = checkpoints_[stride];; ++line) {
        at = text_->find('\n', at);
        if (at == std::string::npos || at >= offset) {
            return line;
        }
        ++at;
    }
}

FileLine LineIndex::at(std::size_t index) const {
    if (index >= count_) {
        throw std::out_of_range("no such line");
    }
    return (*this)[index];
}

} // namespace tintora::platform
