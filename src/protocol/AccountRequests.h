/*
 * Declares the records that travel as JSON between the game and its server for accounts. Each
 * request that is sent pairs a RequestName with a Result, as the Request concept in Codec.h
 * demands: Encode appends the name to the API path and writes the members as the body, and Decode
 * reads the reply into Result. The member names are the JSON keys, so renaming one changes the
 * protocol. A login brings back a SessionTicket, which the caller then hands to Encode for the
 * requests that act on the account.
 */
#pragma once

// Logging in, linking sign-in identities, and the profile. Only the logins need no ticket.

#include "protocol/Profile.h"

#include <map>
#include <vector>

namespace Quorvex::Protocol {

/// What a login should bring along. `InfoRequest{}` asks for all of it.
struct InfoRequest {
    bool GetUserData = true;
    bool GetPlayerProfile = true;
    bool GetPlayerStatistics = true;
    bool GetTitleData = true;
    bool GetUserAccountInfo = true;
    JSON_FIELDS(GetUserData, GetPlayerProfile, GetPlayerStatistics, GetTitleData, GetUserAccountInfo)
};

/// The identities are told only to the account's own player.
struct UserAccountInfo {
    std::string PlayFabId;
    std::string TitleDisplayName;
    // These flags tell that an identity is linked, not which one. When the record is about another
    // player, false does not mean that nothing is linked.
    bool HasEmail = false;
    bool HasGoogle = false;
    bool HasApple = false;
    bool HasFacebook = false;
    JSON_FIELDS(PlayFabId, TitleDisplayName, HasEmail, HasGoogle, HasApple, HasFacebook)
};

struct InfoPayload {
    std::map<std::string, std::string> UserData;
    std::optional<Protocol::PlayerProfile> PlayerProfile;
    std::vector<StatisticValue> PlayerStatistics;
    std::map<std::string, std::string> TitleData;
    std::optional<UserAccountInfo> AccountInfo;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, UserData);
        // The two optional members are written by hand so that they can be left out when unset.
        // The maps and the list carry no such flag.
        fields("PlayerProfile", PlayerProfile, Base::OmitIfEmpty);
        JSON_MEMBERS(fields, PlayerStatistics, TitleData);
        fields("AccountInfo", AccountInfo, Base::OmitIfEmpty);
    }
};

// Tells whose session it is and when it ends. The ticket itself is LoginResult::SessionTicket.
struct EntityTokenInfo {
    EntityKey Entity;
    /// `TicketHours` after the login, by the server's clock.
    std::optional<DateTime> TokenExpiration;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, Entity);
        fields("TokenExpiration", TokenExpiration, Base::OmitIfEmpty);
    }
};

// The shared answer of all the logins below, so the code after a login need not know which
// identity was used. Check that SessionTicket is not empty before using it, since a Google login
// may answer with PlayFabId alone.
struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    EntityTokenInfo EntityToken;
    /// The time of the login before this one; absent at the first.
    std::optional<DateTime> LastLoginTime;
    InfoPayload InfoResultPayload;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, PlayFabId, SessionTicket, EntityToken);
        // Unset at the first login, so test it before working out how long the player was away.
        fields("LastLoginTime", LastLoginTime, Base::OmitIfEmpty);
        JSON_MEMBERS(fields, InfoResultPayload);
    }
};

// Encode needs no code of its own for this type: RequestName and Result satisfy the concept, and
// Fields lists the body.
struct LoginWithAndroidDeviceIDRequest {
    static constexpr std::string_view RequestName = "LoginWithAndroidDeviceID";
    using Result = LoginResult;

    std::string AndroidDeviceId;
    // False by default, so a caller that wants an account made for an unknown device must set it.
    bool CreateAccount = false;
    std::string TitleId;
    std::optional<InfoRequest> InfoRequestParameters;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, AndroidDeviceId, CreateAccount, TitleId);
        // Unset, the member is missing from the body, which is not the same as sending
        // InfoRequest{} with its five flags on.
        fields("InfoRequestParameters", InfoRequestParameters, Base::OmitIfEmpty);
    }
};

// The same as the Android login but for its name and the key of the id, which is DeviceId here;
// the two bodies are not interchangeable.
struct LoginWithIOSDeviceIDRequest {
    static constexpr std::string_view RequestName = "LoginWithIOSDeviceID";
    using Result = LoginResult;

    std::string DeviceId;
    bool CreateAccount = false;
    std::string TitleId;
    std::optional<InfoRequest> InfoRequestParameters;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, DeviceId, CreateAccount, TitleId);
        fields("InfoRequestParameters", InfoRequestParameters, Base::OmitIfEmpty);
    }
};

/// Without `InfoRequestParameters` it only asks whose identity this is: the answer has `PlayFabId` and no ticket, and
/// the account is not touched.
struct LoginWithGoogleAccountRequest {
    static constexpr std::string_view RequestName = "LoginWithGoogleAccount";
    using Result = LoginResult;

    // The one-time code that Google's sign-in gives for a server to exchange, not a token.
    std::string ServerAuthCode;
    bool CreateAccount = false;
    std::string TitleId;
    std::optional<InfoRequest> InfoRequestParameters;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, ServerAuthCode, CreateAccount, TitleId);
        // The omission carries meaning here: set the parameters, even to InfoRequest{}, to log in
        // rather than ask.
        fields("InfoRequestParameters", InfoRequestParameters, Base::OmitIfEmpty);
    }
};

struct LoginWithAppleRequest {
    static constexpr std::string_view RequestName = "LoginWithApple";
    using Result = LoginResult;

    // The signed token from Apple's sign-in, not the user's id.
    std::string IdentityToken;
    bool CreateAccount = false;
    std::string TitleId;
    std::optional<InfoRequest> InfoRequestParameters;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, IdentityToken, CreateAccount, TitleId);
        fields("InfoRequestParameters", InfoRequestParameters, Base::OmitIfEmpty);
    }
};

struct LoginWithFacebookRequest {
    static constexpr std::string_view RequestName = "LoginWithFacebook";
    using Result = LoginResult;

    std::string AccessToken;
    bool CreateAccount = false;
    std::string TitleId;
    std::optional<InfoRequest> InfoRequestParameters;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, AccessToken, CreateAccount, TitleId);
        fields("InfoRequestParameters", InfoRequestParameters, Base::OmitIfEmpty);
    }
};

// The only login without CreateAccount. An email and password are added to an existing account by
// AddUsernamePasswordRequest.
struct LoginWithEmailAddressRequest {
    static constexpr std::string_view RequestName = "LoginWithEmailAddress";
    using Result = LoginResult;

    std::string Email;
    std::string Password;
    std::string TitleId;
    std::optional<InfoRequest> InfoRequestParameters;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, Email, Password, TitleId);
        fields("InfoRequestParameters", InfoRequestParameters, Base::OmitIfEmpty);
    }
};

/// Ends the session of the ticket that it is sent with. The player's other devices stay logged in.
struct LogoutRequest {
    static constexpr std::string_view RequestName = "Logout";
    using Result = EmptyResult;
    // Empty, because the session is named by the ticket given to Encode, not by the body. The
    // macro must stay, since it is what makes the record serializable.
    JSON_FIELDS()
};

// Like the other link requests, it names no account: only the ticket can tell which account gets
// the identity.
struct LinkAndroidDeviceIDRequest {
    static constexpr std::string_view RequestName = "LinkAndroidDeviceID";
    using Result = EmptyResult;

    std::string AndroidDeviceId;
    JSON_FIELDS(AndroidDeviceId)
};

// Has no ForceLink, so unlike the Apple request it cannot ask for an identity that another account
// holds.
struct LinkGoogleAccountRequest {
    static constexpr std::string_view RequestName = "LinkGoogleAccount";
    using Result = EmptyResult;

    std::string ServerAuthCode;
    JSON_FIELDS(ServerAuthCode)
};

struct LinkAppleRequest {
    static constexpr std::string_view RequestName = "LinkApple";
    using Result = EmptyResult;

    std::string IdentityToken;
    /// Takes the identity away from another account that has it.
    bool ForceLink = false;
    JSON_FIELDS(IdentityToken, ForceLink)
};

struct LinkFacebookAccountRequest {
    static constexpr std::string_view RequestName = "LinkFacebookAccount";
    using Result = EmptyResult;

    std::string AccessToken;
    JSON_FIELDS(AccessToken)
};

struct AddUsernamePasswordRequest {
    static constexpr std::string_view RequestName = "AddUsernamePassword";
    using Result = EmptyResult;

    std::string Email;
    std::string Password;
    // Not a way to log in: LoginWithEmailAddressRequest sends only Email and Password.
    std::string Username;
    JSON_FIELDS(Email, Password, Username)
};

// Names no Google identity, so the server has only the ticket to find the link by.
struct UnlinkGoogleAccountRequest {
    static constexpr std::string_view RequestName = "UnlinkGoogleAccount";
    using Result = EmptyResult;
    JSON_FIELDS()
};

struct UnlinkFacebookAccountRequest {
    static constexpr std::string_view RequestName = "UnlinkFacebookAccount";
    using Result = EmptyResult;
    JSON_FIELDS()
};

struct GetAccountInfoResult {
    UserAccountInfo AccountInfo;
    JSON_FIELDS(AccountInfo)
};

/// Finds the account with a display name; `AccountNotFound` when the name is free.
struct GetAccountInfoRequest {
    static constexpr std::string_view RequestName = "GetAccountInfo";
    using Result = GetAccountInfoResult;

    // When checking whether a name is free, read the answer's Error: AccountNotFound arrives
    // there, while success means that the name is taken.
    std::string TitleDisplayName;
    JSON_FIELDS(TitleDisplayName)
};

/// `NameNotAvailable` when another player has the name.
struct UpdateUserTitleDisplayNameRequest {
    static constexpr std::string_view RequestName = "UpdateUserTitleDisplayName";
    using Result = EmptyResult;

    // Travels as DisplayName, though UserAccountInfo gives it back as TitleDisplayName.
    std::string DisplayName;
    JSON_FIELDS(DisplayName)
};

struct UpdateAvatarUrlRequest {
    static constexpr std::string_view RequestName = "UpdateAvatarUrl";
    using Result = EmptyResult;

    // Only the address travels, not the picture.
    std::string ImageUrl;
    JSON_FIELDS(ImageUrl)
};

} // namespace Quorvex::Protocol
