/*
 * Serves the engine's kit interfaces on the machine alone, with no online service. Events and
 * crash notes are appended to logs, people properties and notifications each overwrite a JSON
 * document, and requests with a callback are answered with fixed results through AnswerLater.
 * ProvideLocalKits registers one object per kit; whatever state a kit has lives in that object,
 * and nothing written to the files is read back into it.
 */
#include "platform/kits/LocalKits.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/async/Waits.h"
#include "engine/core/Services.h"
#include "engine/device/Files.h"
#include "engine/kits/AnalyticsKits.h"
#include "engine/kits/AttributionKits.h"
#include "engine/kits/CrashReportKit.h"
#include "engine/kits/NotificationKit.h"
#include "engine/kits/RemoteConfigKit.h"

namespace brix::platform {
namespace {

using json = nlohmann::ordered_json;

// An indent of -1 puts the document on one line, which the line-based logs rely on. With the
// replace handler, invalid UTF-8 becomes the replacement character instead of an exception.
std::string Dump(const json& document) {
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Nothing that a kit writes is the player's progress, so a failed write is let go.
void Write(std::string_view file, const json& document) {
    std::ofstream(Files::InDataFolder(file)) << Dump(document) << '\n';
}

/// Whether the file ends partway through a line, as a write that a full disk cut short leaves it.
bool EndsMidLine(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) return false;
    file.seekg(-1, std::ios::end);
    return file.get() != '\n';
}

/// A full log takes the place of the one before it, so the two together stay bounded. Each record starts on a line of
/// its own, so that one cut short spoils only itself.
void Append(std::string_view file, const json& line) {
    // 4 << 20 is 4,194,304 bytes, or 4 MiB. The size is checked before a record is added, so a log
    // can pass it by one record.
    constexpr std::uintmax_t kFullBytes = 4 << 20;
    const std::string path = Files::InDataFolder(file);
    std::error_code error;
    // On failure, as for a log that does not exist yet, file_size returns the largest possible
    // number, so the size test alone would call the log full; the error, set by then, rules that
    // out.
    if (std::filesystem::file_size(path, error) >= kFullBytes && !error) {
        std::filesystem::rename(path, path + ".old", error);
    }
    std::ofstream log(path, std::ios::app);
    if (EndsMidLine(path)) log << '\n';
    log << Dump(line) << '\n';
}

json ToJson(const AnalyticsParameters& parameters) {
    // Starts as an object, so an empty list gives {} and not null.
    json object = json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each value keeps its own JSON type; a name that comes twice keeps the last value.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

void AppendEvent(const char* sink, const std::string& name, const AnalyticsParameters& parameters) {
    Append("analytics.jsonl", {{"sink", sink}, {"event", name}, {"params", ToJson(parameters)}});
}

// Posts the answer through CallAfter with no delay instead of calling action on the spot. The
// values have types of their own, so a literal passed for a const std::string& is copied as a
// pointer and becomes a string only when action runs.
template <class... Parameters, class... Values>
void AnswerLater(Action<Parameters...> action, Values... values) {
    CallAfter(0, Unowned([action, values...] { action(values...); }));
}

class LocalFirebase final : public FirebaseKit {
    void CheckDependencies(Action<const std::string&> done) override { AnswerLater(done, ""); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        AppendEvent("firebase", name, parameters);
    }
};

class LocalMixpanel final : public MixpanelKit {
    void Initialize(const std::string& /*token*/) override { isInitialized = true; }
    bool IsInitialized() const override { return isInitialized; }
    void Identify(const std::string& id) override { person = id; }
    void Track(const std::string& name, const AnalyticsParameters& properties) override {
        AppendEvent("mixpanel", name, properties);
    }
    void SetPeopleProperties(const AnalyticsParameters& properties) override {
        // Holds the last call's properties only, under the person that Identify named last.
        Write("people.json", {{"id", person}, {"properties", ToJson(properties)}});
    }

    std::string person;
    bool isInitialized = false;
};

/// A service that holds no values, so the defaults stay in force.
class LocalRemoteConfig final : public RemoteConfigKit {
    void SetDefault(const std::string& key, bool value, Action<bool> done) override {
        values[key] = value;
        AnswerLater(done, true);
    }
    void Fetch(Action<bool> done) override { AnswerLater(done, true); }
    void Activate() override {}
    // The contains test comes first because at() throws for an unknown key, which therefore reads
    // as false.
    bool GetBool(const std::string& key) const override { return values.contains(key) && values.at(key); }

    std::map<std::string, bool> values;
};

/// No link ever opens the game on a desktop.
class LocalDeepLinks final : public DeepLinkKit {
    void StartSession(Answer done) override { AnswerLater(done, "{}", ""); }
    void SetIdentity(const std::string& /*id*/, Answer done) override { AnswerLater(done, "{}", ""); }
    void SendEvent(const std::string& /*name*/) override {}
};

class LocalCrashReports final : public CrashReportKit {
    // The text becomes a JSON string, whose line breaks are escaped, so each note fills one line.
    void Log(const std::string& line) override { Append("crash-notes.jsonl", line); }
};

class LocalSocial final : public SocialKit {
    void Initialize(Action<> done) override {
        // Set before the answer is posted, so IsInitialized is already true when `done` runs.
        isInitialized = true;
        AnswerLater(done);
    }
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}

    bool isInitialized = false;
};

class LocalNotifications final : public NotificationKit {  // NOLINT(bugprone-exception-escape)
    void Initialize(const std::vector<NotificationChannel>& channels) override {
        isInitialized = true;
        for (const NotificationChannel& channel : channels) {
            // A missing entry starts as null, which push_back turns into an array. The braces, a
            // list of pairs with a string first, become an object.
            state["channels"].push_back(
                {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
        }
        // Writes the channels out too, and empties the schedule that an earlier run left in the
        // file.
        CancelAll();
    }
    bool IsInitialized() const override { return isInitialized; }
    void Schedule(const LocalNotification& notification) override {
        state["scheduled"].push_back({{"id", notification.id},
                                      {"title", notification.title},
                                      {"body", notification.body},
                                      {"group", notification.group},
                                      {"smallIcon", notification.smallIcon},
                                      {"largeIcon", notification.largeIcon},
                                      {"deliveryTime", notification.deliveryTime}});
        Write(kFile, state);
    }
    void CancelAll() override {
        state["scheduled"] = json::array();
        Write(kFile, state);
    }
    std::optional<int> OpenedFrom() const override { return std::nullopt; }

    static constexpr std::string_view kFile = "notifications.json";
    json state;
    bool isInitialized = false;
};

}  // namespace

void ProvideLocalKits() {
    Services::Provide<CrashReportKit>(std::make_shared<LocalCrashReports>());
    Services::Provide<FirebaseKit>(std::make_shared<LocalFirebase>());
    Services::Provide<MixpanelKit>(std::make_shared<LocalMixpanel>());
    Services::Provide<RemoteConfigKit>(std::make_shared<LocalRemoteConfig>());
    Services::Provide<DeepLinkKit>(std::make_shared<LocalDeepLinks>());
    Services::Provide<SocialKit>(std::make_shared<LocalSocial>());
    Services::Provide<NotificationKit>(std::make_shared<LocalNotifications>());
}

}  // namespace brix::platform
