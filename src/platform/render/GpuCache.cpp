/*
 * Copies meshes, bitmaps and picture files into OpenGL objects on first use and binds the same
 * objects afterwards. Files are read on background threads, but uploads happen in the binding
 * calls, which like Trim and the destructor need the GL context to be current. Copies of meshes
 * and bitmaps go once their owners are gone; textures from files stay as long as the cache.
 */
#include "platform/render/GpuCache.h"

#include <GLES3/gl3.h>
#include <SDL_thread.h>
#include <cstddef>

#include "engine/assets/Assets.h"
#include "platform/render/PictureFiles.h"

namespace brix::platform {
namespace {

void DescribeVertex() {
    GLuint location = 0;
    const auto attribute = [&location](GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised and floats are not, so a colour byte of 255 reaches the shader as
        // 1.0. The locations run from 0 in the order of the calls below, and the shaders must
        // number their inputs alike.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    attribute(3, GL_FLOAT, offsetof(Vertex, position));
    attribute(3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

GLuint Upload(const Bitmap& bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost of each pixel in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

/// Runs on a thread that SDL did not start, which must let go of what SDL keeps for it, such as a missing file's error.
Bitmap ReadOnItsOwnThread(const std::string& path) {
    // A destructor does this after the picture is read and also when reading throws.
    struct LetGo {
        ~LetGo() { SDL_TLSCleanup(); }
    } letGo;
    return ReadPicture(path);
}

}  // namespace

// The futures of files still being read are destroyed after this, and each waits for its thread.
GpuCache::~GpuCache() {
    for (const auto& [mesh, buffers] : meshes) Free(buffers);
    for (const auto& [bitmap, texture] : bitmaps) glDeleteTextures(1, &texture);
    for (const auto& [key, texture] : files) glDeleteTextures(1, &texture);
}

// Leaves the mesh's vertex array bound for the draw call that follows. The data is uploaded again
// only when the mesh's revision has changed.
void GpuCache::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh);
    Buffers& buffers = entry->second;
    if (isNew) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertices);
        glGenBuffers(1, &buffers.indices);
    }
    glBindVertexArray(buffers.vertexArray);
    if (!isNew && buffers.revision == mesh->revision) return;

    buffers.revision = mesh->revision;
    const GLenum usage = mesh->revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The vertex array must be bound by now, because it records the index buffer that the second
    // call binds.
    Fill(GL_ARRAY_BUFFER, buffers.vertices, mesh->vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh->indices, usage);
    // Attributes refer to the vertex buffer bound at that moment, so this has to follow the
    // upload. Later uploads reuse the buffer's name and need no new description.
    if (isNew) DescribeVertex();
}

// A file takes precedence over a bitmap. With neither, the texture bound before stays bound.
void GpuCache::BindTexture(const Material& material) {
    if (!material.texture && !material.bitmap) return;
    const std::string& key = material.texture.key;
    if (material.texture && !files.contains(key)) {
        Prepare(material.texture);
        // Waits here if the file is still being read. The entry is taken out first, so after a
        // failed read the next call starts afresh.
        files.emplace(key, Upload(filesBeingRead.extract(key).mapped().get()));
    }
    // A new bitmap entry starts as 0, a name OpenGL never gives to a texture, so 0 means not
    // uploaded yet.
    GLuint& texture = material.texture ? files.at(key) : bitmaps[material.bitmap];
    if (texture == 0) texture = Upload(*material.bitmap);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GpuCache::Prepare(const Texture& texture) {
    if (!texture || files.contains(texture.key) || filesBeingRead.contains(texture.key)) return;
    filesBeingRead.emplace(texture.key,
                           std::async(std::launch::async, ReadOnItsOwnThread, Assets::Path(texture.File())));
}

// The maps order their keys by owner and not by address, so an expired key keeps its place and a
// new mesh cannot be taken for an old one.
void GpuCache::Trim() {
    std::erase_if(meshes, [](const auto& entry) {
        if (entry.first.expired()) Free(entry.second);
        return entry.first.expired();
    });
    std::erase_if(bitmaps, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second);
        return entry.first.expired();
    });
}

void GpuCache::Free(const Buffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
}

}  // namespace brix::platform
