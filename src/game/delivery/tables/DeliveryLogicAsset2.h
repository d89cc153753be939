#pragma once

#include <string>

namespace brix {

/// The record of one delivery: for a bounce-point key, the line and length at which the ball reaches the bat.
class DeliveryLogicAsset2 {
public:
    DeliveryLogicAsset2() = default;
    /// Throws unless `key` is two integers and a third field, joined by underscores.
    DeliveryLogicAsset2(std::string key, int cpLine, int cpLength);

    std::string key;
    int cpLine = 0;
    int cpLength = 0;

    int GetDeliveryType() const;
    int GetReleasePointIndex() const;
    int GetCorrectedCpLine() const { return cpLine; }
    int GetRawCpLength() const { return cpLength; }
    /// Lengths 7 and 8 count as 1 and 2.
    int GetCorrectedCpLength() const;
    int GetCpIndex() const;
    int GetCpIndex2() const;
    int GetCpNumber() const;

    bool operator==(const DeliveryLogicAsset2&) const = default;
};

}  // namespace brix
