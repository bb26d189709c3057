#include "engine/MessageBox.h"

#include "engine/Director.h"

namespace eng {

namespace {
std::vector<MessageBox::Entry>& entries() {
    static std::vector<MessageBox::Entry> e;
    return e;
}
} // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    entries().push_back(Entry{Director::getInstance()->getFrameCount(), title, text});
}

const std::vector<MessageBox::Entry>& MessageBox::shown() { return entries(); }

void MessageBox::reset() { entries().clear(); }

} // namespace eng
