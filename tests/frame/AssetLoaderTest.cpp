/*
 * Asks the loader for assets by reference and by key, lets frames pass and records which callbacks
 * answer, in what order and with what. The last test replaces the content delivery service with
 * one whose download it finishes by hand, to follow the start-up chain from the first progress
 * report to completion.
 */
#include <fmt/core.h>

#include "FrameTest.h"
#include "engine/core/Services.h"
#include "game/frame/assets/AddresableTexture.h"
#include "game/frame/assets/AdressableAssetLoader.h"

namespace brix {
namespace {

class AssetLoaderTest : public FrameTest {
protected:
    AdressableAssetLoader& loader = Make<AdressableAssetLoader>();
};

TEST_F(AssetLoaderTest, EveryoneWhoAsksDuringALoadGetsThePicture) {
    AddressableSprite coin{{Sprite{"icons/coin"}}};
    AddresableTexture jersey{{Texture{"jersey_3"}}};
    AddresableTexture missing{{Texture{"no/such/texture"}}};
    std::vector<std::string> answers;
    const auto record = Unowned([&](const auto& picture) { answers.push_back(picture.key); });
    for (int i = 0; i < 2; ++i) {
        coin.GetSprite(record);
        jersey.GetTexture(record);
        missing.GetTexture(record);
    }
    EXPECT_THAT(answers, IsEmpty());
    Step(2);
    // Answers are grouped by picture, not by the order of asking, and the missing texture gives no
    // answer at all.
    EXPECT_THAT(answers, ElementsAre("icons/coin", "icons/coin", "jersey_3", "jersey_3"));
    coin.GetSprite(record);
    jersey.GetTexture(record);
    // Once loaded, a picture is handed over within the call, so two more answers arrive without a
    // step.
    EXPECT_EQ(answers.size(), 6U);
}

TEST_F(AssetLoaderTest, ALoadByKeyFailsForAnotherTypeOrKey) {
    Assets::Register("Number", 7);
    std::vector<int> answers;
    // A failed load passes a null pointer, recorded here as -1. The float request below fails on
    // the type and records false as 0.
    const Action<const int*> record = Unowned([&](const int* number) { answers.push_back(number ? *number : -1); });
    loader.LoadAsset<int>("Number", record);
    loader.LoadAsset<int>("Unknown", record);
    loader.LoadAssetAsync<float>("Number",
                                 Unowned([&](bool success, const AssetHandle&) { answers.push_back(success); }));
    Step(2);
    EXPECT_THAT(answers, ElementsAre(7, -1, 0));
}

TEST_F(AssetLoaderTest, TheCatalogueChainDownloadsWhatIsMissingAndRecordsLocations) {
    struct Remote : ContentDelivery {
        Query<std::int64_t> GetDownloadSize(const std::string& label) override {
            // A size of 0 means nothing to fetch, so "Prefab" is the one label that counts towards
            // the total in the reports.
            return std::make_shared<Answer<std::int64_t>>(Answer<std::int64_t>{{}, label == "Prefab" ? 1000 : 0});
        }
        Job Download(const std::string&) override { return download; }

        // Every download returns this same status, so the test moves the loader on by changing it.
        std::shared_ptr<Status> download = std::make_shared<Status>(Status{.isDone = false, .percentComplete = 0.25F});
    };
    const auto remote = std::make_shared<Remote>();
    Services::Provide<ContentDelivery>(remote);
    Assets::Register("Bat", Template{"Bat", [] {}});
    Ref<GameObject> bat;
    const auto makeBat = [&] {
        loader.InstantiateByKey("Bat", nullptr, false, Unowned([&](Ref<GameObject> made) { bat = made; }));
        Step(2);
    };
    // Bat is registered as an asset, but its location is not recorded until the chain below has
    // run, so nothing is made yet.
    makeBat();
    EXPECT_FALSE(bat);

    std::string report;
    const auto progress = [&](int total, int done, const std::string& label, float percent) {
        // The callback gets the total first, while the text shows the finished count first.
        report = fmt::format("{}/{} {} {}", done, total, label, percent);
    };
    loader.StartRoutine(loader.InitAdressableAsset(Unowned(progress), Unowned([&] { report = "complete"; })));
    Run(1);
    EXPECT_EQ(report, "0/1 Prefab 25");
    remote->download->isDone = true;
    // The last progress report stands for about two seconds after the download: it is still there
    // after 1.9 s and gone by 2.2 s.
    Run(1.9);
    EXPECT_EQ(report, "1/1 Prefab 100");
    Run(0.3);
    EXPECT_EQ(report, "complete");
    makeBat();
    EXPECT_TRUE(bat);
}

}  // namespace
}  // namespace brix
