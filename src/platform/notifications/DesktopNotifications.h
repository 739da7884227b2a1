#pragma once

#include "platform/notifications/LocalNotifications.h"

#include <map>

namespace Platform {

/// A desktop has nobody to wake up for a game that is closed, so this only keeps the schedule and logs it.
class DesktopNotifications : public LocalNotifications {
public:
    void RegisterChannel(NotificationChannel channel) override;
    /// A channel that was never registered is an error, and schedules nothing.
    void Schedule(int id, Notification notification) override;
    void Cancel(int id) override;

    const std::map<int, Notification>& Pending() const { return _pending; }

private:
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Notification> _pending;
};

} // namespace Platform
