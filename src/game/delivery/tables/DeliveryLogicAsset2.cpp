/*
 * Checks a delivery record's key when it is built and derives several numberings from its line and
 * length. The type and release point are parsed from the key at each call, and the numberings all
 * go through `GetCorrectedCpLength`.
 */
#include "game/delivery/tables/DeliveryLogicAsset2.h"

#include <stdexcept>

#include "game/delivery/tables/DeliveryKey.h"

namespace brix {
namespace {

constexpr int kLengthsPerLine = 6;

}  // namespace

DeliveryLogicAsset2::DeliveryLogicAsset2(std::string key, int cpLine, int cpLength)
    : key(std::move(key)), cpLine(cpLine), cpLength(cpLength) {
    // The parameter has been moved from, hence `this->key`. The two searches agree when there is
    // no underscore or just one.
    if (this->key.find('_') == this->key.rfind('_'))
        throw std::invalid_argument("Not a bounce-point key: " + this->key);
    // Called only for their exceptions, so that a malformed number is refused here and not at a
    // later read.
    GetDeliveryType();
    GetReleasePointIndex();
}

int DeliveryLogicAsset2::GetDeliveryType() const {
    return NumberInKey(key, 0);
}

int DeliveryLogicAsset2::GetReleasePointIndex() const {
    return NumberInKey(key, 1);
}

int DeliveryLogicAsset2::GetCorrectedCpLength() const {
    return cpLength == 7 || cpLength == 8 ? cpLength - kLengthsPerLine : cpLength;
}

int DeliveryLogicAsset2::GetCpIndex() const {
    return kLengthsPerLine * cpLine + GetCorrectedCpLength();
}

int DeliveryLogicAsset2::GetCpIndex2() const {
    const int length = GetCorrectedCpLength();
    const int band = length == 1 ? 0 : (length == 3 ? 1 : 2);
    return 3 * (cpLine - 1) + band;
}

int DeliveryLogicAsset2::GetCpNumber() const {
    return 10 * cpLine + GetCorrectedCpLength();
}

}  // namespace brix
