#pragma once
// The platform message box. Here every box is recorded (frame, title, text).
#include <string>
#include <vector>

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
    // Every box since the last reset, in order.
    static const std::vector<Entry>& shown();
    // Forgets every box (a fresh process).
    static void reset();
};
} // namespace eng
