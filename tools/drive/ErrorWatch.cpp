/*
 * Collects error lines as the log reports them and throws for them later, when the driver calls
 * `Check`. `Hear` runs inside the log's callback and only stores lines; a mutex guards the lists
 * that it shares with the other methods.
 */
#include "tools/drive/ErrorWatch.h"

#include "tools/drive/Failure.h"

namespace Quorvex::Drive {

// `_subscription` is declared last, so the mutex and the lists exist before the first line can
// arrive and outlive the subscription.
ErrorWatch::ErrorWatch()
    : _subscription([this](Base::Log::Level level, std::string_view line) {
          if (level == Base::Log::Level::Error) {
              Hear(line);
          }
      }) {}

void ErrorWatch::Announce(std::string part, bool required) {
    const std::scoped_lock lock(_mutex);
    _announcements.push_back({std::move(part), required});
}

void ErrorWatch::AllowAllButExceptions() {
    const std::scoped_lock lock(_mutex);
    _allowsAllButExceptions = true;
}

void ErrorWatch::Hear(std::string_view line) {
    const std::scoped_lock lock(_mutex);
    bool announced =
        _allowsAllButExceptions && !line.starts_with("Unhandled exception") && !line.starts_with("The backend failed");
    // The loop does not stop at the first match: one line settles every announcement whose part it
    // contains.
    for (Announcement& announcement : _announcements) {
        if (line.find(announcement.Part) != std::string_view::npos) {
            announcement.Outstanding = false;
            announced = true;
        }
    }
    if (!announced) {
        _unannounced.emplace_back(line);
    }
}

void ErrorWatch::Check() {
    const std::scoped_lock lock(_mutex);
    if (!_unannounced.empty()) {
        // The list is emptied as the failure is made. Only the first line is reported, and the
        // next check starts afresh.
        throw Failure("the game logged an error: {}", std::exchange(_unannounced, {}).front());
    }
}

void ErrorWatch::CheckAtEnd() {
    // Takes and frees the mutex itself, so it has to run before the lock below: a `std::mutex`
    // cannot be locked twice by one thread.
    Check();
    const std::scoped_lock lock(_mutex);
    const auto missing = std::ranges::find_if(_announcements, &Announcement::Outstanding);
    if (missing != _announcements.end()) {
        throw Failure("no error with \"{}\" was logged", missing->Part);
    }
}

} // namespace Quorvex::Drive
