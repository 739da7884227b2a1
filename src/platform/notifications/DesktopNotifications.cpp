/*
 * Keeps channels and pending notifications in two maps, keyed by id. A channel must be registered
 * before Schedule names it. A notification stays in the map past its fire time, until Cancel
 * erases it or another with its id replaces it.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "base/Log.h"

namespace Platform {

void DesktopNotifications::RegisterChannel(NotificationChannel channel) {
    const std::string id = channel.Id;
    _channels[id] = std::move(channel);
}

void DesktopNotifications::Schedule(int id, Notification notification) {
    if (!_channels.contains(notification.ChannelId)) {
        Base::Log::Error("There is no notification channel \"{}\"", notification.ChannelId);
        return;
    }
    // Logged before the move below, which empties the notification.
    Base::Log::Info("Notification {} is due at {}: {}", id, notification.FireTime.ToIso(), notification.Title);
    _pending[id] = std::move(notification);
}

void DesktopNotifications::Cancel(int id) {
    if (_pending.erase(id) > 0) {
        Base::Log::Info("Notification {} is cancelled", id);
    }
}

} // namespace Platform
