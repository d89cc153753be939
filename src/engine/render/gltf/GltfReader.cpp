/*
 * Converts a binary glTF file into the engine's Model. Parse loads the container with its pictures
 * still encoded, and Converter then reads materials, nodes, geometry and clips in that order.
 * Nodes are renumbered on the way, and nodePlaces leads from a file's index to the model's, which
 * the bones need. Input that the engine has no form for ends in an exception, not in a partial
 * model.
 */
#include "engine/render/gltf/GltfReader.h"

#include <tiny_gltf.h>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/render/gltf/GltfValues.h"

namespace brix {
namespace {

// Stands in for the loader's own decoding and keeps the encoded bytes, so that Decode can
// recognise equal pictures before it spends time on them.
bool KeepEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/, int /*width*/,
                 int /*height*/, const unsigned char* bytes, int size, void* /*context*/) {
    image->image.assign(bytes, bytes + size);
    return true;
}

constexpr float kCrowdHop = 0.16F;
/// A stepped track holds its value until this long before the next key.
constexpr float kStepSeconds = 0.0001F;

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) {
        // Only the first line of the loader's report is passed on; without a line break, substr
        // takes it all.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return file;
}

// Sorts the four slots by weight and scales them to a sum of 1. Weights of 0, 0.2, 0.6 and 0
// become 0.75 for the third slot's joint, then 0.25 for the second's. The order matters, because
// SkinnedMeshRenderer stops at the first zero.
Skin::Influence ReadInfluence(const GltfValues& joints, const GltfValues& weights, std::size_t vertex) {
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return weights.Number(vertex, a) > weights.Number(vertex, b); });
    float total = 0;
    for (const std::size_t slot : order) total += weights.Number(vertex, slot);
    // A vertex without weights follows joint 0 entirely; with no influence at all it would
    // collapse to the origin.
    if (total <= 0) return {.weights = {1}};

    Skin::Influence influence;
    for (std::size_t k = 0; k < order.size(); ++k) {
        influence.joints[k] = static_cast<std::uint16_t>(joints.Number(vertex, order[k]));
        influence.weights[k] = weights.Number(vertex, order[k]) / total;
    }
    return influence;
}

/// The figures all carry the same few pictures, so equal ones are decoded and held only once.
BitmapPtr Decode(const std::vector<unsigned char>& encoded) {
    // The encoded bytes themselves are the key. The weak pointers let a bitmap go once no material
    // holds it, and the next request decodes it again.
    static std::map<std::string, std::weak_ptr<const Bitmap>> decoded;
    // This adds an empty entry for a new picture. If decoding then throws, the entry stays empty
    // and a later call simply tries again.
    std::weak_ptr<const Bitmap>& known = decoded[{encoded.begin(), encoded.end()}];
    if (BitmapPtr bitmap = known.lock()) return bitmap;

    tinygltf::Image image;
    std::string error;
    if (!tinygltf::LoadImageData(&image, 0, &error, nullptr, 0, 0, encoded.data(), static_cast<int>(encoded.size()),
                                 nullptr)) {
        throw std::runtime_error("a picture cannot be decoded");
    }
    // A 16-bit picture is refused here, as its bytes would be misread as twice as many pixels.
    if (image.component != 4 || image.bits != 8) throw std::runtime_error("a picture is not 8-bit colour");
    const auto bitmap = std::make_shared<Bitmap>(Bitmap{image.width, image.height, std::move(image.image)});
    known = bitmap;
    return bitmap;
}

// Serves for one conversion: Convert moves the model out and leaves the object spent.
class Converter {
public:
    explicit Converter(std::string_view bytes) : file(Parse(bytes)) {}

    Model Convert() {
        for (const tinygltf::Material& material : file.materials) model.materials.push_back(ReadMaterial(material));
        model.materials.emplace_back();  // For parts that name none.
        // The default scene is -1 when the file names none, and then the first scene is used.
        // Nodes that this scene does not reach are left out.
        for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) AddNode(root, Model::kNone);
        // Geometry waits until all nodes are placed, because a skin may name joints anywhere in
        // the tree. By now model.nodes no longer grows either, so the references passed here stay
        // valid.
        for (const auto& [source, place] : nodePlaces) AddGeometry(file.nodes[source], model.nodes[place]);
        for (const tinygltf::Animation& animation : file.animations) model.clips.push_back(ReadClip(animation));
        // A member is not moved on return by itself; without std::move the whole model would be
        // copied.
        return std::move(model);
    }

private:
    // Some settings come from words in the material's name: "Additive", "Unlit" and "Crowd" count
    // wherever they appear in it.
    Material ReadMaterial(const tinygltf::Material& source) const {
        const auto isNamed = [&](const char* word) { return source.name.find(word) != std::string::npos; };
        Material material{.name = source.name};
        material.color = GltfValues(source.pbrMetallicRoughness.baseColorFactor).Colour(0);
        if (!source.emissiveFactor.empty()) material.emission = GltfValues(source.emissiveFactor).Colour(0);
        material.bitmap = ReadBitmap(source.pbrMetallicRoughness.baseColorTexture.index);
        if (source.alphaMode == "MASK") material.blend = Material::Blend::CutOut;
        if (source.alphaMode == "BLEND") material.blend = Material::Blend::Transparent;
        // Follows the alpha modes so that the name overrides them.
        if (isNamed("Additive")) material.blend = Material::Blend::Additive;
        material.unlit = isNamed("Unlit") || isNamed("Additive") || source.extensions.contains("KHR_materials_unlit");
        material.doubleSided = source.doubleSided;
        material.sway = isNamed("Crowd") ? kCrowdHop : 0;
        return material;
    }

    // Follows the texture to its image. A negative index means that the material has no picture.
    BitmapPtr ReadBitmap(int texture) const {
        if (texture < 0) return nullptr;
        return Decode(file.images.at(file.textures.at(texture).source).image);
    }

    // Appends a node and then its children, depth first, so a parent has a lower index than its
    // children.
    void AddNode(int index, int parent) {
        const tinygltf::Node& source = file.nodes.at(index);
        const int place = static_cast<int>(model.nodes.size());
        // Meeting a node twice also reveals a cycle, which would otherwise recurse without end.
        if (!nodePlaces.emplace(index, place).second) throw std::runtime_error("a node has two parents");
        // Model nodes hold position, rotation and scale separately, with no place for a matrix.
        if (!source.matrix.empty()) throw std::runtime_error("nodes placed by a matrix are not supported");

        Model::Node node{.name = source.name, .parent = parent};
        // The loader leaves these lists empty when the file omits them, and the node's defaults
        // then stand.
        if (!source.translation.empty()) node.position = GltfValues(source.translation).Point(0);
        if (!source.rotation.empty()) node.rotation = GltfValues(source.rotation).Rotation(0);
        if (!source.scale.empty()) node.scale = GltfValues(source.scale).Triple(0);
        model.nodes.push_back(std::move(node));
        for (const int child : source.children) AddNode(child, place);
    }

    void AddGeometry(const tinygltf::Node& source, Model::Node& node) {
        if (source.mesh < 0) return;
        const tinygltf::Mesh& geometry = file.meshes.at(source.mesh);
        // Nodes that name the same mesh share one Mesh, which is read at the first of them.
        MeshPtr& mesh = meshes[source.mesh];
        if (!mesh) mesh = ReadMesh(geometry);
        node.mesh = mesh;
        for (const tinygltf::Primitive& primitive : geometry.primitives) {
            // One entry per primitive keeps materials in step with the mesh's parts. The index
            // past the file's own materials is the plain one that Convert appended.
            node.materials.push_back(primitive.material < 0 ? static_cast<int>(file.materials.size())
                                                            : primitive.material);
        }
        if (source.skin < 0) return;
        const tinygltf::Skin& skin = file.skins.at(source.skin);
        node.skin = ReadSkin(skin, geometry, *mesh);
        // Bones keep the order of the skin's joints, since the influences refer to them by
        // position. A joint outside the scene makes at() throw.
        for (const int joint : skin.joints) node.bones.push_back(nodePlaces.at(joint));
    }

    // A missing attribute gives empty values, so callers test Count() instead of handling an
    // error.
    GltfValues Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? GltfValues() : GltfValues(file, found->second);
    }

    // Joins the primitives into one mesh with a part for each. Their indices count from 0, so they
    // are shifted by the vertices before them: after a primitive of 100 vertices, index 3 becomes
    // 103.
    MeshPtr ReadMesh(const tinygltf::Mesh& source) const {
        auto mesh = std::make_shared<Mesh>();
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0) {
                throw std::runtime_error("only indexed triangles are supported");
            }
            const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
            AppendVertices(primitive, mesh->vertices);
            const GltfValues indices(file, primitive.indices);
            for (std::size_t i = 0; i < indices.Count(); ++i) {
                mesh->indices.push_back(first + static_cast<std::uint32_t>(indices.Number(i)));
            }
            mesh->EndPart();
        }
        return mesh;
    }

    void AppendVertices(const tinygltf::Primitive& primitive, std::vector<Vertex>& vertices) const {
        const GltfValues positions = Attribute(primitive, "POSITION");
        const GltfValues normals = Attribute(primitive, "NORMAL");
        const GltfValues uvs = Attribute(primitive, "TEXCOORD_0");
        const GltfValues colours = Attribute(primitive, "COLOR_0");
        // Positions set the number of vertices; the other attributes are optional and are read at
        // the same index.
        for (std::size_t i = 0; i < positions.Count(); ++i) {
            Vertex vertex{positions.Point(i)};
            if (normals.Count() > 0) vertex.normal = normals.Point(i);
            if (uvs.Count() > 0) vertex.uv = {uvs.Number(i, 0), uvs.Number(i, 1)};
            if (colours.Count() > 0) vertex.color = Vertex::Pack(colours.Colour(i));
            vertices.push_back(vertex);
        }
    }

    std::shared_ptr<Skin> ReadSkin(const tinygltf::Skin& source, const tinygltf::Mesh& geometry,
                                   const Mesh& mesh) const {
        auto skin = std::make_shared<Skin>();
        const GltfValues matrices(file, source.inverseBindMatrices);
        for (std::size_t i = 0; i < source.joints.size(); ++i) skin->joints.push_back({matrices.Transform(i)});
        // Walks the primitives in the same order as ReadMesh, which makes influence i belong to
        // vertex i.
        for (const tinygltf::Primitive& primitive : geometry.primitives) {
            const GltfValues joints = Attribute(primitive, "JOINTS_0");
            const GltfValues weights = Attribute(primitive, "WEIGHTS_0");
            for (std::size_t i = 0; i < joints.Count(); ++i) {
                skin->influences.push_back(ReadInfluence(joints, weights, i));
            }
        }
        // Finds each joint's reach: the greatest distance, in the bone's own space, of a vertex
        // that it moves. ReadBones builds its bounds from this. Too few influences for the
        // vertices make at() throw.
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Skin::Influence& influence = skin->influences.at(i);
            for (std::size_t k = 0; k < influence.weights.size() && influence.weights[k] > 0; ++k) {
                Skin::Joint& joint = skin->joints.at(influence.joints[k]);
                joint.reach = std::max(joint.reach, joint.meshToBone.Point(mesh.vertices[i].position).Length());
            }
        }
        return skin;
    }

    ClipPtr ReadClip(const tinygltf::Animation& source) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = source.name;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            // Reads one channel into the list of tracks for its kind. Channels with other targets,
            // such as morph weights, match none of the tests below and are dropped.
            const auto addTo = [&](auto& tracks, auto convert) {
                auto& track = tracks.emplace_back();
                // Tracks refer to nodes by name, not by index.
                track.node = file.nodes.at(channel.target_node).name;
                ReadKeys(source.samplers.at(channel.sampler), convert, track);
                // The clip lasts until the latest last key among its tracks.
                if (!track.times.empty()) clip->length = std::max(clip->length, track.times.back());
            };
            if (channel.target_path == "translation") addTo(clip->positions, &GltfValues::Point);
            if (channel.target_path == "rotation") addTo(clip->rotations, &GltfValues::Rotation);
            if (channel.target_path == "scale") addTo(clip->scales, &GltfValues::Triple);
        }
        return clip;
    }

    // Copies the keys as points to be joined by straight lines. `convert` chooses how a value is
    // read, so that one function serves positions, rotations and scales.
    template <class T>
    void ReadKeys(const tinygltf::AnimationSampler& sampler, T (GltfValues::*convert)(std::size_t) const,
                  AnimationTrack<T>& track) const {
        const GltfValues times(file, sampler.input);
        const GltfValues values(file, sampler.output);
        // A spline's value lies between its two tangents, which straight lines between keys have no use for.
        const bool isSpline = sampler.interpolation == "CUBICSPLINE";
        for (std::size_t key = 0; key < times.Count(); ++key) {
            // Repeating the old value just before the new key imitates a step: keys A at 0 s and B
            // at 1 s become A at 0, A at 0.9999 and B at 1.
            if (key > 0 && sampler.interpolation == "STEP") {
                track.times.push_back(times.Number(key) - kStepSeconds);
                track.values.push_back(track.values.back());
            }
            track.times.push_back(times.Number(key));
            // A spline stores three entries per key with the value in the middle, so key 2 is read
            // from entry 7.
            track.values.push_back((values.*convert)(isSpline ? 3 * key + 1 : key));
        }
    }

    const tinygltf::Model file;
    Model model;
    // From a node's index in the file to its index in model.nodes.
    std::map<int, int> nodePlaces;
    // From a mesh's index in the file to the Mesh made from it.
    std::map<int, MeshPtr> meshes;
};

}  // namespace

Model ReadGltf(std::string_view bytes) {
    return Converter(bytes).Convert();
}

}  // namespace brix
