/*
 * Turns one glTF accessor into a flat list of floats and hands its elements out in the engine's
 * terms. The constructor checks the accessor against its buffer and converts every number at once,
 * so later reads need neither the file nor the component type. Points, rotations and matrices are
 * mirrored along x on the way out, and colours go from linear to sRGB.
 */
#include "engine/render/gltf/GltfValues.h"

#include <tiny_gltf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace brix {
namespace {

// Copies with memcpy because the bytes need not be aligned for T. Normalized integers are divided
// by the largest T: the unsigned byte 51 becomes 51 / 255 = 0.2.
template <class T>
float Read(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

float ToSrgb(float linear) {
    return linear <= 0.0031308F ? 12.92F * linear : 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F;
}

constexpr Vector3 Mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}

}  // namespace

GltfValues::GltfValues(const tinygltf::Model& file, int accessorIndex) {
    const tinygltf::Accessor& accessor = file.accessors.at(accessorIndex);
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
    const std::size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    width = tinygltf::GetNumComponentsInType(accessor.type);
    // At zero, `count - 1` below would wrap round.
    if (accessor.count == 0) return;
    // Each number is compared alone first, to catch a huge one before the sum. The last element
    // needs only its own bytes, not a whole stride: 3 elements of 12 bytes at stride 16 from byte
    // 8 end at 8 + 32 + 12 = 52.
    if (std::max({accessor.count, stride, start}) > data.size() ||
        start + (accessor.count - 1) * stride + width * componentSize > data.size()) {
        throw std::runtime_error("an accessor reaches outside its buffer");
    }

    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t component = 0; component < width; ++component) {
            numbers.push_back(ReadComponent(&data[start + element * stride + component * componentSize], accessor));
        }
    }
}

// An empty list gets width 1, so that Count does not divide by zero.
GltfValues::GltfValues(const std::vector<double>& element)
    : numbers(element.begin(), element.end()), width(std::max<std::size_t>(element.size(), 1)) {}

float GltfValues::Number(std::size_t element, std::size_t component) const {
    return numbers.at(element * width + component);
}

Vector3 GltfValues::Triple(std::size_t element) const {
    return {Number(element, 0), Number(element, 1), Number(element, 2)};
}

Vector3 GltfValues::Point(std::size_t element) const {
    return Mirrored(Triple(element));
}

// Mirroring along x keeps the turn about x and reverses those about y and z.
Quaternion GltfValues::Rotation(std::size_t element) const {
    return {Number(element, 0), -Number(element, 1), -Number(element, 2), Number(element, 3)};
}

// Numbers are stored column by column. Both input and output space are mirrored: Mirrored negates
// the x row and the extra minus the first column, so the top left number keeps its sign.
Matrix GltfValues::Transform(std::size_t element) const {
    const auto column = [&](std::size_t first) {
        return Mirrored({Number(element, first), Number(element, first + 1), Number(element, first + 2)});
    };
    return {-column(0), column(4), column(8), column(12)};
}

Color GltfValues::Colour(std::size_t element) const {
    const Vector3 linear = Triple(element);
    return {ToSrgb(linear.x), ToSrgb(linear.y), ToSrgb(linear.z), width > 3 ? Number(element, 3) : 1};
}

}  // namespace brix
