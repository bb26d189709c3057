#pragma once
// Named notifications. Observers are called in the order they were added. An
// observer added during a post hears the next post; one removed during a post hears
// nothing more. Adding the same observer twice for one name keeps the first. Every
// post is also recorded for tests (the most recent 10000).
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Ref;
class NotificationCenter {
public:
    void addObserver(Ref* observer, const std::string& name, const std::function<void(Ref*)>& cb);
    void removeObserver(Ref* observer, const std::string& name);
    void removeAllObservers(Ref* observer);
    void postNotification(const std::string& name, Ref* object = nullptr);
    const std::vector<std::string>& posted() const { return m_posted; }
    // The director's frame count at each recorded post, parallel to posted().
    const std::vector<unsigned long>& postedFrames() const { return m_postedFrames; }
    void reset();

private:
    struct Obs {
        Ref* observer;
        std::string name;
        std::function<void(Ref*)> cb;
        bool removed;
    };
    std::vector<Obs> m_observers;
    std::vector<std::string> m_posted;
    std::vector<unsigned long> m_postedFrames;
    int m_posting = 0;
};
} // namespace eng
