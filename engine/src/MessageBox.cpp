/*
 * Keeps a bounded, program-wide record of requested message boxes, each with its frame number,
 * title and text; show() puts nothing on screen itself.
 */
#include "engine/MessageBox.h"

#include "engine/Director.h"
#include "engine/RecentList.h"

namespace eng {

namespace {
RecentList<MessageBox::Entry>& entries() {
    // Built on first use, so the order in which source files initialise their globals does not
    // matter.
    static RecentList<MessageBox::Entry> e{MessageBox::kDefaultRecordLimit};
    return e;
}
} // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    entries().push(Entry{Director::getInstance()->getFrameCount(), title, text});
}

const std::deque<MessageBox::Entry>& MessageBox::shown() { return entries().items(); }

void MessageBox::setRecordLimit(size_t boxes) { entries().setLimit(boxes); }

size_t MessageBox::recordLimit() { return entries().limit(); }

uint64_t MessageBox::dropped() { return entries().dropped(); }

void MessageBox::reset() { entries().clear(); }

} // namespace eng
