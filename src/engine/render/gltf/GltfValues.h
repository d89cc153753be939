#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

namespace tinygltf {
class Model;
}

namespace brix {

/// The elements of one glTF accessor, as numbers or converted to the engine's space and colours.
class GltfValues {
public:
    /// No elements.
    GltfValues() = default;
    /// Throws when the accessor reaches outside its buffer.
    GltfValues(const tinygltf::Model& file, int accessorIndex);
    /// One element, or none for no numbers.
    explicit GltfValues(const std::vector<double>& element);

    std::size_t Count() const { return numbers.size() / width; }
    float Number(std::size_t element, std::size_t component = 0) const;
    Vector3 Triple(std::size_t element) const;
    Vector3 Point(std::size_t element) const;
    Quaternion Rotation(std::size_t element) const;
    Matrix Transform(std::size_t element) const;
    Color Colour(std::size_t element) const;

private:
    std::vector<float> numbers;
    std::size_t width = 1;
};

}  // namespace brix
