#pragma once
// The platform message box. Here boxes are recorded (frame, title, text): the most
// recent ones, up to a limit, so a long run stays bounded.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace eng {
class MessageBox {
public:
    // One box; `frame` is the director's frame count when it was shown.
    struct Entry {
        unsigned long frame;
        std::string title, text;
    };
    // Records a box with the current frame (note the order: text first).
    static void show(const std::string& text, const std::string& title);
    // The boxes since the last reset, oldest first: the most recent recordLimit().
    static const std::deque<Entry>& shown();
    // How many boxes to keep (kDefaultRecordLimit at start; 0 records none).
    static void setRecordLimit(size_t boxes);
    static size_t recordLimit();
    // Boxes pushed out of the recording by the limit since the last reset.
    static uint64_t dropped();
    // Forgets every box and the dropped count (a fresh process); the limit stays.
    static void reset();
    static constexpr size_t kDefaultRecordLimit = 1000;
};
} // namespace eng
