/*
 * Reads a quest set and day from two input fields, asks the backend to move the player there and
 * logs the result.
 */
#include "game/backend/harness/QAquestTesting.h"

#include "engine/core/Diagnostics.h"
#include "engine/ui/InputField.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {
namespace {

constexpr int kQuestSets = 5;
constexpr int kDaysPerSet = 7;

}  // namespace

void QAquestTesting::Enter() {
    const int set = StringExtensions::ToInt(setID->GetText());
    const int day = StringExtensions::ToInt(dayID->GetText());
    // The fields count from 1 and the request from 0: set 2, day 7 goes out as 1 and 6.
    if (set >= 1 && set <= kQuestSets && day >= 1 && day <= kDaysPerSet) {
        RequestUpdateQuestForQA(set - 1, day - 1);
    } else {
        EngineLog::Info("The quest set or day is out of range");
    }
    // Closes after a rejected choice too, and without waiting for the reply, whose handler
    // therefore captures nothing of this component.
    if (ScreenManager::Instance) ScreenManager::Instance->CloseScreenOf(*gameObject);
}

void QAquestTesting::RequestUpdateQuestForQA(int setId, int dayId) {
    HalvaneApiWrapper::API.Auth.RequestUpdateQuestForQA(setId, dayId).OnReceiveByteResponse([](const Reply& reply) {
        EngineLog::Info(reply.status ? "RequestUpdateQuestForQA: done" : "RequestUpdateQuestForQA failed");
    });
}

}  // namespace brix
