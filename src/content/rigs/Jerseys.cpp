/*
 * Registers the jerseys as assets and gives figures the handler components that dress them. The
 * dressing functions choose no jersey: they only fill a handler's lists with the outfit renderers
 * it is to work on, one figure in a menu or both sides in a match.
 */
#include "content/rigs/Jerseys.h"

#include "engine/assets/Assets.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/meta/jerseys/JerseyCollectionManager.h"
#include "game/meta/jerseys/JerseyHandlerMultiplayer.h"
#include "game/meta/jerseys/JerseyHandlerSinglePlayer.h"

namespace brix::Jerseys {
namespace {

constexpr int kCareerOpponentJersey = 1;

JerseyData JerseyOf(int id) {
    JerseyData jersey;
    jersey.Id = id;
    jersey.addresableTexture.assetRefObject.asset = Rigs::JerseyTexture(id);
    return jersey;
}

}  // namespace

// Any season can be the current one, so both collections hold every jersey.
void RegisterCollections() {
    // One shared object goes under both names, not two copies.
    const auto collection = std::make_shared<JerseyCollection>();
    // Pushed in order from 0 to 25, so a jersey's index in the list equals its id.
    for (int id = 0; id < Rigs::kJerseyCount; ++id) collection->jerseyDataCollection.push_back(JerseyOf(id));
    collection->defaultSinglePlayerOpponentJersey = JerseyOf(kCareerOpponentJersey);
    Assets::Register(JerseyCollectionManager::JERSEY_COLLECTION_NAME, collection);
    Assets::Register(JerseyCollectionManager::JERSEY_COLLECTION_OLD_SEASON_NAME, collection);
}

void DressMenuFigure(const Figure& figure, Wearer wearer) {
    auto& handler = figure.object->Add<JerseyHandlerGeneric>();
    handler.batsmanOutfit = {figure.outfit};
    handler.jersyStartCallType = wearer;
}

void DressMatch(bool isCareer, const BatsmanRig& batsman, const Figure& partner,
                std::initializer_list<Ref<GameObject>> fieldingSide) {
    GameObject& object = GameObject::Create("Jerseys");
    // The branches yield different handler types, so one is cast to the common base to let the
    // conditional bind either to the same reference.
    JerseyHandlerBase& handler = isCareer ? static_cast<JerseyHandlerBase&>(object.Add<JerseyHandlerSinglePlayer>())
                                          : object.Add<JerseyHandlerMultiplayer>();
    handler.batsmanOutfit = {batsman.batsman.outfit};
    handler.batsmanGuardsOutfit = {batsman.guards};
    handler.partnerOutfit = {partner.outfit};
    for (const auto& tree : fieldingSide) {
        for (const auto& renderer : tree->GetAllInChildren<SkinnedMeshRenderer>()) {
            // The trees may hold other skinned meshes, so the node name decides. It is the same
            // name by which AddFigure finds the outfit, and a figure whose outfit had another name
            // would be passed over without an error.
            if (renderer->gameObject->name == Rigs::kOutfitNode) handler.nonBatsmanOutfits.push_back({renderer});
        }
    }
}

}  // namespace brix::Jerseys
