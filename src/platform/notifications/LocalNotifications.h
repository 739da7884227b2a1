#pragma once

#include "base/DateTime.h"

#include <string>

namespace Platform {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

/// A kind of notification that the player can switch off in the system's settings.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    Base::DateTime FireTime;
};

/// Messages that the system shows at a set time, whether or not the game is running.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Replaces a pending notification with the same id.
    virtual void Schedule(int id, Notification notification) = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace Platform
