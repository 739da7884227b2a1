#pragma once

// Player files. An upload is initiated, put to its address with `Upload`, and finalized; a listing gives the addresses
// for `Download`.

#include "protocol/Profile.h"

#include <map>
#include <vector>

namespace Quorvex::Protocol {

struct UploadDetail {
    std::string FileName;
    std::string UploadUrl;
    JSON_FIELDS(FileName, UploadUrl)
};

struct InitiateFileUploadsResult {
    EntityKey Entity;
    std::vector<UploadDetail> UploadDetails;
    JSON_FIELDS(Entity, UploadDetails)
};

/// For the caller's own files. `EntityFileOperationPending` while an earlier upload of the name is under way.
struct InitiateFileUploadsRequest {
    static constexpr std::string_view RequestName = "InitiateFileUploads";
    using Result = InitiateFileUploadsResult;

    EntityKey Entity;
    std::vector<std::string> FileNames;
    JSON_FIELDS(Entity, FileNames)
};

struct FinalizeFileUploadsRequest {
    static constexpr std::string_view RequestName = "FinalizeFileUploads";
    using Result = EmptyResult;

    EntityKey Entity;
    std::vector<std::string> FileNames;
    JSON_FIELDS(Entity, FileNames)
};

struct AbortFileUploadsRequest {
    static constexpr std::string_view RequestName = "AbortFileUploads";
    using Result = EmptyResult;

    EntityKey Entity;
    std::vector<std::string> FileNames;
    JSON_FIELDS(Entity, FileNames)
};

struct GetPlayerFilesResult {
    /// By file name.
    std::map<std::string, FileMetadata> Metadata;
    JSON_FIELDS(Metadata)
};

/// Lists all of the caller's files, or another player's profile picture.
struct GetPlayerFilesArguments {
    static constexpr std::string_view FunctionName = "GetPlayerProfilePhotoURl";
    using Result = GetPlayerFilesResult;

    std::string playFabId;
    JSON_FIELDS(playFabId)
};

/// Initiates the upload of a replay into the files of a friend whose challenge is open.
struct UploadDataFilesArguments {
    static constexpr std::string_view FunctionName = "UploadDataFiles";
    using Result = InitiateFileUploadsResult;

    std::string playFabId;
    std::vector<std::string> fileNames;
    JSON_FIELDS(playFabId, fileNames)
};

/// `playFabId` must be the caller's.
struct DeleteDataFilesArguments {
    static constexpr std::string_view FunctionName = "DeleteDataFiles";
    using Result = EmptyResult;

    std::string playFabId;
    std::vector<std::string> fileNames;
    JSON_FIELDS(playFabId, fileNames)
};

} // namespace Quorvex::Protocol
