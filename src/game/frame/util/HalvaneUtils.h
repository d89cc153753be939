#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"

namespace brix {

class HalvEncryptionManager;
struct NetworkAssetManager;

/// A calendar date and time of day, without a zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

/// Small helpers that the whole game uses.
class HalvaneUtils {
public:
    HalvaneUtils() = delete;

    /// Builds the shared cipher and hands it to the preference store.
    static void InitUtilityManager(const NetworkAssetManager& networkAssetManager);
    static inline std::shared_ptr<const HalvEncryptionManager> encryptionManager;

    /// These write only in a development build, and only until start-up switches the log off.
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line) { LogWarning(line); }

    /// Calls back after that much game time, never within this call, and also if the action's owner is hidden by then.
    static void DelayedCallback(double delayInSeconds, Action<> callBack);
    /// The same, with arguments that are copied now.
    template <class First, class... Rest>
    static void DelayedCallback(double delayInSeconds, std::type_identity_t<Action<First, Rest...>> callBack,
                                First first, Rest... rest) {
        DelayedCallback(delayInSeconds, Unowned([=] { callBack(first, rest...); }));
    }

    /// Unix time in whole seconds.
    static std::int64_t GetEpochTime();
    static std::int64_t GetEpochTime(const DateTime& dateTime);
    /// The UTC date and time of a Unix time. The text form throws for a text that is no integer.
    static DateTime GetTimeAsDateTime(std::int64_t time);
    static DateTime GetTimeAsDateTime(std::string_view time);
    /// Until the local clock next reads `hour`:00:00: more than 0, at most a day. Throws for an hour outside 0 to 23.
    static double GetMinutesTillHour(int hour);

    /// Whether a route exists, not whether a server answers.
    static bool IsNetworkAvailable();
    /// 1 on carrier data, 0 on a local network, -1 without a network.
    static int NetworkTypeConnection();

    /// Moves the elements out of `list`, in uniformly random order.
    template <class T>
    static std::vector<T> RandomizeList(std::vector<T>& list) {
        RandomGenerator generator = Random::NewGenerator();
        std::vector<T> result = std::exchange(list, {});
        for (int i = static_cast<int>(result.size()) - 1; i > 0; --i) {
            std::swap(result[i], result[generator.Range(0, i + 1)]);
        }
        return result;
    }

    /// Permutes in place, always in one cycle: no element stays where it was.
    template <class Array>
    static Array& ShuffleArray(Array& arr) {
        for (int i = static_cast<int>(std::size(arr)) - 1; i > 0; --i) std::swap(arr[i], arr[Random::Range(0, i)]);
        return arr;
    }

    static constexpr Color ColorRGB(float r, float g, float b) { return ColorRGBA(r, g, b, 255); }
    static constexpr Color ColorRGBA(float r, float g, float b, float a) {
        return {r / 255, g / 255, b / 255, a / 255};
    }

    /// A negative number is cut towards zero.
    static constexpr int RoundToNearestTen(int number) { return number - number % 10 + (number % 10 < 5 ? 0 : 10); }
    static constexpr int RoundToUpwardsHundered(int number) {
        return number % 100 == 0 ? number : number - number % 100 + 100;
    }
    /// The first `length` characters, not bytes.
    static std::string ShortenString(std::string_view input, int length);
};

}  // namespace brix
