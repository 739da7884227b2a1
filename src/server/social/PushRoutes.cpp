/*
 * Hands stored push messages to the game when it asks for them. Other routes add rows to the push
 * table, and `GetPushMessages` takes the caller's rows and turns each into a message. Registering
 * a device stores nothing but the confirmation, if one was asked for.
 */
#include "protocol/SocialRequests.h"
#include "server/Routes.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr std::size_t MaxConfirmationLength = 200;

/// Messages are fetched with the ticket, so the device's token is not needed and not kept.
EmptyResult RegisterForPush(Context& context, const AndroidDevicePushNotificationRegistrationRequest& request) {
    Require(!request.DeviceToken.empty(), "The device token is missing.");
    if (request.SendPushNotificationConfirmation) {
        RequireText(request.ConfirmationMessage, 0, MaxConfirmationLength, "The confirmation");
        // The empty function name marks a message that is text only.
        context.Store.Push.Add(context.Caller, {}, request.ConfirmationMessage);
    }
    return {};
}

GetPushMessagesResult GetPushMessages(Context& context, const GetPushMessagesRequest&) {
    GetPushMessagesResult result;
    for (const PushRow& row : context.Store.Push.Take(context.Caller)) {
        PushMessage message{.Notification = row.Text};
        // Without a function the data entry is left out altogether, rather than sent empty.
        if (!row.Function.empty()) {
            message.Data[PushFunction::Key] = row.Function;
        }
        result.Messages.push_back(std::move(message));
    }
    return result;
}

} // namespace

void AddPushRoutes(Routes& routes) {
    routes.AddRequest(RegisterForPush);
    routes.AddRequest(GetPushMessages);
}

} // namespace Quorvex::Server
