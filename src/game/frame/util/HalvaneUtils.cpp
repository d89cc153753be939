/*
 * Provides the shared cipher, switchable logging, delayed calls, clock and calendar conversions,
 * network checks and text shortening. InitUtilityManager sets the cipher and has to run before
 * secure preferences are used; the other functions do not depend on it. Unix times convert to and
 * from UTC dates, while GetMinutesTillHour works on the device's local time.
 */
#include "game/frame/util/HalvaneUtils.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/storage/HalvEncryptionManager.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/StringExtensions.h"
#include "game/frame/util/TextEncoding.h"

namespace brix {
namespace {

constexpr int kFirstCalendarYear = 1900;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr double kSecondsPerMinute = 60;

}  // namespace

void HalvaneUtils::InitUtilityManager(const NetworkAssetManager& networkAssetManager) {
    const AssetSecurity& security = networkAssetManager.assetSecurity;
    const auto manager = std::make_shared<HalvEncryptionManager>();
    // The cipher is set up before it is published, because both holders below keep it as const.
    manager->SetSecurityForEncription(security.IV, security.KEY, security.IV_SIZE, security.KEY_SIZE);
    encryptionManager = manager;
    PlayerPrefWrapper::InitSecurePlayerPrefs(manager);
}

void HalvaneUtils::Log(std::string_view line) {
    if (ProjectSetting::enableDebugDefine) EngineLog::Info(line);
}

void HalvaneUtils::LogWarning(std::string_view line) {
    if (ProjectSetting::enableDebugDefine) EngineLog::Warning(line);
}

void HalvaneUtils::DelayedCallback(double delayInSeconds, Action<> callBack) {
    constexpr double kMilliseconds = 1000;
    // Rounds to whole milliseconds: 1.2346 s becomes 1235 ms and so 1.235 s. A delay under half a
    // millisecond becomes 0.
    CallAfter(std::round(delayInSeconds * kMilliseconds) / kMilliseconds, std::move(callBack));
}

std::int64_t HalvaneUtils::GetEpochTime() {
    return static_cast<std::int64_t>(Time::WallClock());
}

std::int64_t HalvaneUtils::GetEpochTime(const DateTime& dateTime) {
    // std::tm counts months from 0 and years from 1900, so March 2024 is month 2 of year 124.
    std::tm utc{.tm_sec = dateTime.second,
                .tm_min = dateTime.minute,
                .tm_hour = dateTime.hour,
                .tm_mday = dateTime.day,
                .tm_mon = dateTime.month - 1,
                .tm_year = dateTime.year - kFirstCalendarYear};
    // timegm reads the fields as UTC, where mktime would take them as local time. It also carries
    // over fields that are out of range: 31 April counts as 1 May.
    return timegm(&utc);
}

DateTime HalvaneUtils::GetTimeAsDateTime(std::int64_t time) {
    constexpr std::int64_t kYearOne = -62'135'596'800;
    constexpr std::int64_t kYearTenThousand = 253'402'300'800;
    // The upper bound is exclusive, so 9999-12-31 23:59:59 is the last time accepted. The check
    // also keeps the year within what std::tm can hold, so gmtime_r needs no check of its own.
    if (time < kYearOne || time >= kYearTenThousand) throw std::out_of_range("The time lies outside the calendar");
    const std::time_t seconds = time;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return {utc.tm_year + kFirstCalendarYear, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

DateTime HalvaneUtils::GetTimeAsDateTime(std::string_view time) {
    // Empty text means 1970-01-01 00:00:00, but text of only white space still throws.
    return GetTimeAsDateTime(time.empty() ? 0 : StringExtensions::ParseLong(time));
}

double HalvaneUtils::GetMinutesTillHour(int hour) {
    if (hour < 0 || hour >= kHoursPerDay) throw std::out_of_range("An hour must lie between 0 and 23");
    const double now = Time::WallClock();
    const auto wholeSeconds = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // Once the local hour has reached `hour`, the target is tomorrow's. At 14:30:00, hour 16 gives
    // 2 * 60 - 30 = 90 minutes and hour 14 gives 24 * 60 - 30 = 1410.
    const int hours = hour - local.tm_hour + (local.tm_hour < hour ? 0 : kHoursPerDay);
    const double seconds = local.tm_sec + (now - static_cast<double>(wholeSeconds));
    return hours * kMinutesPerHour - local.tm_min - seconds / kSecondsPerMinute;
}

bool HalvaneUtils::IsNetworkAvailable() {
    return Device::Current().isNetworkReachable;
}

int HalvaneUtils::NetworkTypeConnection() {
    if (!IsNetworkAvailable()) return -1;
    return Device::Current().isOnCarrierData ? 1 : 0;
}

std::string HalvaneUtils::ShortenString(std::string_view input, int length) {
    // Cutting decoded characters avoids splitting a multi-byte sequence. A negative length
    // converts to a huge count and leaves the text whole.
    return TextEncoding::EncodeUtf8(TextEncoding::DecodeUtf8(input).substr(0, length));
}

}  // namespace brix
