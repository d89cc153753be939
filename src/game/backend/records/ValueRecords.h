/*
 * Groups values into plain aggregates, with number fields starting at 0 and strings empty. No JSON
 * conversion is declared for them here, so HalvNetSerializer cannot take them as they stand. They
 * share a namespace with the records in TextRecords.h, so a struct name used there cannot be
 * defined again here if one source is to include both headers.
 */
#pragma once

#include <string>

/// Plain values of the backend's vocabulary that the game neither sends nor stores.
namespace brix::records {

struct EventMsgGameServer {
    int ID = 0;
    std::string Mesg;
};

struct ReceiveEventMsgMasterServer {
    int ID = 0;
    std::string Mesg, Status;
};

struct SendEventMsgMasterServer {
    std::string EncryptedID;
    int ID = 0;
    std::string Mesg;
};

struct IapPurchaseRequest {
    int rID = 0;
    std::string playerId, pId, timeStamp;
};

struct LevelRewardClaimRequest {
    int rID = 0;
    std::string playerId, levelNumber, starsAchieved;
};

struct PlayerIdentification {
    int rID = 0;
    std::string playerId;
};

struct RequestLevelStatus {
    int rID = 0;
    std::string playerId;
};

struct RequestAccountExist {
    std::string playerId, deviceID;
};

struct RequestBuyPurchaseingItem {
    int rID = 0;
    std::string playerId, purchaseType, rarity, id, resourceType;
    int purchaseAmmount = 0;
};

struct RequestCups {
    int rID = 0;
    std::string playerId, matchNumber, noOfDays, playerTeam, opponentTeam;

    // The text leaves out rID and playerId, so two players' requests for the same match give the
    // same string.
    std::string ToString() const {
        return " playerTeam:" + playerTeam + " opponentTeam:" + opponentTeam + "matchNumber: " + matchNumber +
               " noOfDays: " + noOfDays;
    }
};

struct RequestUpdateCups {
    int rID = 0;
    std::string playerId, updateCupValue, playerTeam, opponentTeam, dayNumber, matchNumber, noOfDays, globalMatchNumber;

    // Besides rID and playerId, globalMatchNumber is left out of this text too.
    std::string ToString() const {
        return "updateCupValue:" + updateCupValue + " playerTeam:" + playerTeam + " opponentTeam:" + opponentTeam +
               " dayNumber: " + dayNumber + "matchNumber: " + matchNumber + " noOfDays: " + noOfDays;
    }
};

struct RequestDataMigration {
    int rId = 0, req_version = 0;
    std::string bundle_version, bundle_version_code, city;
};

struct RequestPurchaseCharcter {
    int rID = 0;
    std::string playerId, charId;
};

struct ResourcevalidationRequest {
    int rID = 0;
    std::string playerId;
    int Key = 0, Value = 0;
};

struct ResourcevalidationResponse {
    int Key = 0, UpdatedValue = 0;
    std::string Status;
};

struct ResponseLevelStatus {
    std::string message, Status;
};

struct ResponseUnclokedChracters {
    std::string UnlockedChars, Status, MStatus;
};

struct Rewardvalidation {
    int rID = 0;
    std::string playerId, ktlTeam;
};

// Has the same fields as Rewardvalidation but is a type of its own, so the compiler keeps the two
// from being passed for each other.
struct UpdateTeam {
    int rID = 0;
    std::string playerId, ktlTeam;
};

struct UpdateJersyAndLogo {
    int rID = 0;
    std::string playerId, Jersy, LogoId, Name;
};

struct UpdateOrUpgradeCharacterRequest {
    int rID = 0;
    std::string playerId;
    int isUpdate = 0;
};

struct UpdateOrUpgradeCharacterResponse {
    std::string UgUdResp, Status;
};

struct InfoServerReq {
    std::string EventId, ReqMessage;
};

// Status is a bool here and starts as false, while the other records in this header that have a
// Status keep it as a string.
struct InfoServerResp {
    std::string EventId, RespMessage;
    bool Status = false;
};

struct ResponseTeamConfiguration {
    std::string TeamConf, Status, MStatus;
};

struct UpdateTeamConfigurationRequest {
    int rID = 0;
    std::string playerId, TeamConf;
};

struct UpdateTeamConfigurationReponse {
    std::string Status;
};

}  // namespace brix::records
