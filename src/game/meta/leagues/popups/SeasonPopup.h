#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/backend/model/PlayerModel.h"
#include "game/frame/screens/Screen.h"

namespace brix {

class Text;

/// A link in the chain of popups that tells what has happened since the player last played: a reward, the end of a
/// season, a new season, a new league. Closing one opens the next.
class SeasonPopup : public Component {
public:
    Ref<Text> headertext;

    /// Acts once, however often it is called.
    void CloseButton();

protected:
    static const SeasonInfo& Season();
    static const LeaguePromotionRewardInfo& Reward();
    /// `league` counts from 0; an unknown one has no name.
    static std::string LeagueName(int league);
    static bool HasWeekChanged();
    static void Open(Screen next);
    /// Hands back to the dashboard, which may go on with the tutorial.
    static void EndChain();

private:
    virtual void OnClosed() = 0;

    bool isClosed = false;
};

}  // namespace brix
