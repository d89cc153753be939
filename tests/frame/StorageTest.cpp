/*
 * Checks that stored data keeps its exact form and that bad data is refused without being lost.
 * One cipher with a fixed key and vector serves the whole fixture: the secure preferences get a
 * copy, and the tests use the original to work out expected texts and to write and read files. The
 * save tests go through the serializer and also look at the raw bytes on disk, since a mere round
 * trip would not notice a changed format.
 */
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "FrameTest.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/math/Random.h"
#include "game/frame/storage/HalvEncryptionManager.h"
#include "game/frame/storage/MySerializer.h"
#include "game/frame/storage/Nrbf.h"
#include "game/frame/storage/PlayerPrefWrapper.h"

namespace brix {
namespace {

using namespace std::string_literals;
using Prefs = PlayerPrefWrapper;
using FileResult = HalvEncryptionManager::FileResult;

constexpr char kIv[] = "fedcba9876543210";
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kSave[] = "PlayerData.dat";

class StorageTest : public FrameTest {
protected:
    StorageTest() { Prefs::InitSecurePlayerPrefs(std::make_shared<HalvEncryptionManager>(cipher)); }

    static std::string Bytes(const std::string& name) { return Files::Read(Files::InDataFolder(name)).value(); }

    FileResult ReadSecure(const std::string& name) {
        // The callback writes to this local, so the answer has to arrive within the one Step
        // below; otherwise value() throws and the test fails.
        std::optional<FileResult> result;
        cipher.FileReadSecureAsync(name, Unowned([&](const FileResult& answer) { result = answer; }));
        Step();
        return result.value();
    }

    HalvEncryptionManager cipher = HalvEncryptionManager().SetSecurityForEncription(kIv, kKey, 128, 256);
};

// The encrypted texts come from `openssl enc -aes-256-cbc -base64`.
TEST_F(StorageTest, TheCipherMatchesKnownEncryptions) {
    // Padding is added even to a full block: sixteen letters become 32 bytes, which is 44
    // characters of base64, and the empty text still gives one block. A character outside ASCII is
    // lost before encryption and comes back as a single question mark, although it takes two bytes
    // in UTF-8.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "BJiXSBVu/WANms7iJn3Mww==", ""},
        {"sixteen letters!", "nGMo3Vx6lXAtZT533Yjznu0LmYN4BPqpCJ2ZDgw7FUE=", "sixteen letters!"},
        {"café", "7EiNmbznCR4RS6twonyKJg==", "caf?"},
    };
    for (const auto& [plain, encrypted, readBack] : cases) {
        EXPECT_EQ(cipher.EncryptString(plain), encrypted);
        EXPECT_EQ(cipher.DecryptString(encrypted), readBack);
    }
    // The two long rows differ in length only: 20 characters decode to 15 bytes, which is no whole
    // block, while the other decodes to exactly 16, so there the refusal must come from the
    // decrypted contents.
    for (const char* bad : {"", "not base64!!", "====", "AAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAAAA==", "A=AA"}) {
        std::string error;
        EXPECT_EQ(cipher.TryDecryptString(bad, error), "") << bad;
        EXPECT_NE(error, "") << bad;
    }
}

TEST_F(StorageTest, PreferencesKeepTheirEncodingsAcrossARestart) {
    using enum PlayerPrefKeys;
    // A collection that was never stored reads as one empty string, not as an empty array.
    EXPECT_THAT(Prefs::GetPlayerPrefsStringCollectionAsArray(QuestAnalyticsCollection), ElementsAre(""));
    Prefs::SetPlayerPrefsBool(OnboardingStatus, true);
    Prefs::SetPlayerPrefsInt(IsRewarded, 2);
    Prefs::SetSecurePlayerPrefsInt(lm_current_lives, 5);
    Prefs::SetSecurePlayerPrefsFloat("7Rate", 0.1F);
    for (const char* quest : {"q1", "q2"}) Prefs::AddPlayerPrefsStringCollection(QuestAnalyticsCollection, quest);
    Restart();

    EXPECT_EQ(Preferences::GetInt("OnboardingStatus"), 1);
    // The stored 2 reads as false although the default is true, so the default does not replace a
    // stored number, and being nonzero is not enough to count as true.
    EXPECT_FALSE(Prefs::GetPlayerPrefsBool(IsRewarded, true));
    EXPECT_EQ(Preferences::GetString("lm_current_lives"), cipher.EncryptString("5"));
    EXPECT_EQ(Prefs::GetSecurePlayerPrefsInt(lm_current_lives), 5);
    EXPECT_EQ(Prefs::GetSecurePlayerPrefsFloat("7Rate"), 0.1F);
    EXPECT_THAT(Prefs::GetPlayerPrefsStringCollectionAsArray(QuestAnalyticsCollection), ElementsAre("q1", "q2"));

    // These texts are stored without encryption. Blank text counts as no value and gives the
    // default of 3, whereas "5" is a value that does not decrypt and gives 0, not the default.
    for (const auto& [stored, lives] : {std::pair{"  ", 3}, {"5", 0}}) {
        Prefs::SetPlayerPrefsAsString(lm_current_lives, stored);
        EXPECT_EQ(Prefs::GetSecurePlayerPrefsInt(lm_current_lives, 3), lives);
    }
}

TEST_F(StorageTest, ASecureFileThatDoesNotDecryptIsAFailure) {
    // A file that is not there is no failure: callers must look at fileExists as well as success.
    FileResult result = ReadSecure("save");
    EXPECT_TRUE(result.success && !result.fileExists);

    cipher.FileWriteSecureAsync("save", "secret", nullptr);
    result = ReadSecure("save");
    EXPECT_TRUE(result.success && result.fileExists);
    EXPECT_EQ(result.text, "secret");

    cipher.FileWriteAsync("save", "aé🏏", nullptr);
    // The plain file is UTF-16 with the low byte first, so the emoji U+1F3CF becomes the pair D83C
    // DFCF, stored as 3C D8 CF DF. The literal needs its s suffix, or it would end at the first
    // zero byte. No Step comes before this read, so the write must be finished when the call
    // returns.
    EXPECT_EQ(Bytes("save.text"), "a\0\xE9\0\x3C\xD8\xCF\xDF"s);
    result = ReadSecure("save");
    EXPECT_TRUE(!result.success && result.fileExists && !result.error.empty());
}

TEST_F(StorageTest, TheObjectStreamHasThePublishedLayout) {
    const Nrbf::TextClass type{"Lib", "Class", "m"};
    // 300 characters need a length prefix of two bytes, seven bits in each with the lowest first:
    // 300 = 2 * 128 + 44, so the prefix is 0xAC (44 with the continuation bit set), then 2.
    const std::string text(300, 'x');
    const std::string stream = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s  // Header.
                               + "\x0C\2\0\0\0\3Lib"s                         // Library.
                               + "\5\1\0\0\0\5Class\1\0\0\0\1m\1\2\0\0\0"s    // Class.
                               + "\6\3\0\0\0\xAC\2"s + text + "\x0B";         // Text, end.
    EXPECT_EQ(Nrbf::Write(type, text), stream);
    EXPECT_EQ(Nrbf::Read(type, stream), text);
}

TEST_F(StorageTest, ADamagedOrForeignSaveIsSetAside) {
    EXPECT_FALSE(MySerializer::Load(kSave));
    MySerializer::Save(kSave, {"{}"});
    EXPECT_EQ(MySerializer::Load(kSave)->playerDataString, "{}");

    const std::string whole = Bytes(kSave);
    // The last four bytes are the length prefix, the two characters of "{}" and the end mark.
    // Cutting them off lets the cases below put in a length far beyond the data, or one whose
    // continuation bits never stop.
    const std::string beforeText = whole.substr(0, whole.size() - 4);
    std::string noise(200, 0);
    for (char& byte : noise) byte = static_cast<char>(Random::Range(0, 256));
    std::vector<std::string> damaged = {noise, whole + 'x', beforeText + "\xFF\xFF\xFF\xFF\x7F{}\x0B",
                                        beforeText + std::string(12, '\x80'),
                                        Nrbf::Write({"Lib", "Other", "playerDataString"}, "{}")};
    // Every proper prefix is tried, from the empty file to the one that lacks just its last byte.
    for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

    for (const std::string& bytes : damaged) {
        Files::WriteAtomically(Files::InDataFolder(kSave), bytes);
        EXPECT_FALSE(MySerializer::Load(kSave));
        EXPECT_FALSE(MySerializer::Exists(kSave));
        EXPECT_EQ(Bytes("PlayerData.dat.damaged"), bytes);
        // Removed so that the next round cannot find this round's copy and take it for its own.
        Files::Remove(Files::InDataFolder("PlayerData.dat.damaged"));
    }
}

TEST_F(StorageTest, AFailedSaveThrowsAndLeavesTheOldFile) {
    MySerializer::Save(kSave, {"old"});
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because an ordinary process may not raise its hard limit
    // again. The 5000 characters below cannot fit into 1000 bytes.
    const rlimit nearlyFull{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error instead, and the save can turn that into an exception.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(MySerializer::Save(kSave, {std::string(5000, 'x')}), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(MySerializer::Load(kSave).value().playerDataString, "old");
}

}  // namespace
}  // namespace brix
