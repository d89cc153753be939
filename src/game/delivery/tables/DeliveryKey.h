#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

/// How quick a delivery type is. The values index per-group tables.
enum class DeliveryGroup { Spin, Fast, Medium };

/// Types outside the tables count as medium.
DeliveryGroup GroupOfDeliveryType(int deliveryType);

/// The integer in one of the underscore-separated fields of a key; throws when there is none.
int NumberInKey(std::string_view key, int field);

/// The four fields that name a delivery. As text they read "type_releasePoint_" and then line and length, a digit each.
struct DeliveryKey {
    static constexpr int kTypeCount = 29;
    static constexpr int kReleasePointCount = 2;
    static constexpr int kLineCount = 6;
    /// From the fullest ball to the shortest: the order of every table.
    static constexpr std::array<int, 4> kLengths = {7, 1, 3, 5};

    int type = 0;
    int releasePoint = 1;
    int line = 1;
    int length = kLengths[0];

    /// Every key, ordered by type, release point, line and length.
    static const std::vector<DeliveryKey>& All();

    int LengthIndex() const;
    std::string ToString() const;
};

}  // namespace brix
