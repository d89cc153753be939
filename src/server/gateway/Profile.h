#pragma once

#include <string>

#include "server/storage/AccountStore.h"

/// The parts of an account that its own player writes. Each setter checks its input and throws a `Refusal`.
namespace brix::server::profile {

Account NewAccount(int rid, const std::string& playerId, const std::string& deviceId);

void SetName(Account& account, const std::string& name);
void SetCountry(Account& account, const std::string& country);
void SetTeam(Account& account, const proto::TeamConf& team);
void SetOnboardingStep(Account& account, int step);
void SetProgress(Account& account, const proto::RequestUpdateGameProgress& upload);
/// Counters that are missing or not a count keep their value.
void SetStatistics(Account& account, const proto::ProtoUpdatePlayerStats& reported);
void ResetSeasonStatistics(Account& account);

/// True for six fielders on six different slots of the field.
bool IsPlayableField(const google::protobuf::RepeatedPtrField<proto::FieldType>& field);

}  // namespace brix::server::profile
