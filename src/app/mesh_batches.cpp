/*
 * Keeps one vertex array and its buffers per distinct mesh and groups the frame's copies under it.
 * A frame runs BeginFrame, then Add for each copy, then the draws; Add uploads a mesh the first
 * time it meets it. The entries hold the data while byMesh maps a mesh address to an index among
 * them, so the two must change together. The GL context has to be current throughout, in the
 * destructor too.
 */
#include "app/mesh_batches.h"

#include <cstdint>

namespace app {

namespace {

// These slots have to agree with the inputs of the mesh vertex shader.
constexpr GLuint PositionAttribute = 0;
constexpr GLuint NormalAttribute = 1;
constexpr GLuint ColorAttribute = 2;
// The model matrix takes four attribute slots, one per column.
constexpr GLuint ModelAttribute = 3;
// The model's columns fill slots 3 to 6, so 7 is the next free one.
constexpr GLuint TintAttribute = 7;

// GL takes an offset into the bound buffer through a pointer parameter, so this value is a byte
// count and is not dereferenced.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

MeshBatches::MeshBatches(const GlApi& gl) : gl(gl) {}

MeshBatches::~MeshBatches() {
    for (Entry& entry : entries) {
        Release(entry);
    }
}

void MeshBatches::BeginFrame() {
    instanceCount = 0;
    bool anyGone = false;
    for (Entry& entry : entries) {
        // Clearing keeps the capacity, so a steady scene does not allocate its instance lists
        // again each frame.
        entry.opaque.clear();
        entry.translucent.clear();
        if (entry.source.expired()) {
            Release(entry);
            anyGone = true;
        }
    }
    if (!anyGone) {
        return;
    }
    // Erasing moves later entries down, which makes the stored indices stale, so the map is
    // rebuilt: if entry 1 of 0, 1, 2 goes, the mesh at 2 is now at 1.
    std::erase_if(entries, [](const Entry& entry) { return entry.source.expired(); });
    byMesh.clear();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        byMesh.emplace(entries[k].key, k);
    }
}

void MeshBatches::Add(const std::shared_ptr<const engine::Mesh>& mesh, const glm::mat4& model,
                      const engine::Color& tint) {
    if (!mesh || mesh->Indices().empty()) {
        return;
    }
    // The current size is the index the new entry is about to get, so emplace_back has to follow
    // at once. For a known address the argument is ignored.
    auto [found, isNew] = byMesh.try_emplace(mesh.get(), entries.size());
    if (isNew) {
        entries.emplace_back();
    }
    Entry& entry = entries[found->second];
    // Release returns at once for a new entry; for a reused address it frees the old buffers
    // before Upload overwrites their names.
    if (isNew || entry.source.expired()) {
        // New, or a new mesh at the address of one that has just gone.
        Release(entry);
        entry.key = mesh.get();
        entry.source = mesh;
        Upload(entry, *mesh);
    }
    (tint.a < 1.0f ? entry.translucent : entry.opaque).push_back({model, tint});
    ++instanceCount;
}

void MeshBatches::Upload(Entry& entry, const engine::Mesh& mesh) {
    // Flat shading needs a normal per face; a mesh made without them gets them here.
    engine::Mesh shaded;
    const engine::Mesh* source = &mesh;
    if (mesh.Normals().size() != mesh.VertexCount()) {
        // The caller's mesh is const and shared, so the normals are computed on a local copy.
        shaded = mesh;
        shaded.RecalculateNormals();
        source = &shaded;
    }
    // Colours count only if there is one for each vertex; otherwise the whole mesh is uploaded
    // white.
    const bool colored = source->Colors().size() == source->VertexCount();
    staging.clear();
    for (std::size_t k = 0; k < source->VertexCount(); ++k) {
        staging.push_back({source->Positions()[k], source->Normals()[k],
                           ToRgba8(colored ? source->Colors()[k] : engine::Color::White())});
    }
    const std::vector<std::uint32_t>& indices = source->Indices();
    entry.indexCount = static_cast<GLsizei>(indices.size());

    gl.GenVertexArrays(1, &entry.vertexArray);
    gl.GenBuffers(1, &entry.vertexBuffer);
    gl.GenBuffers(1, &entry.indexBuffer);
    gl.GenBuffers(1, &entry.instanceBuffer);
    // The vertex array records the attribute layout and the index buffer set while it is bound, so
    // Draw need not repeat them.
    gl.BindVertexArray(entry.vertexArray);

    gl.BindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(MeshVertex)), staging.data(),
                  GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(PositionAttribute);
    gl.VertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                           Offset(offsetof(MeshVertex, position)));
    gl.EnableVertexAttribArray(NormalAttribute);
    gl.VertexAttribPointer(NormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                           Offset(offsetof(MeshVertex, normal)));
    gl.EnableVertexAttribArray(ColorAttribute);
    gl.VertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                           Offset(offsetof(MeshVertex, color)));

    // Only the layout is set here; Draw supplies the data. The attributes refer to the buffer's
    // name, so they stay valid when its store is replaced.
    gl.BindBuffer(GL_ARRAY_BUFFER, entry.instanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
        gl.EnableVertexAttribArray(ModelAttribute + column);
        gl.VertexAttribPointer(ModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                               Offset(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        gl.VertexAttribDivisor(ModelAttribute + column, 1);
    }
    gl.EnableVertexAttribArray(TintAttribute);
    gl.VertexAttribPointer(TintAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                           Offset(offsetof(MeshInstance, tint)));
    gl.VertexAttribDivisor(TintAttribute, 1);

    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                  indices.data(), GL_STATIC_DRAW);
    // Unbinding keeps later index buffer bindings from changing this vertex array.
    gl.BindVertexArray(0);
}

void MeshBatches::Release(Entry& entry) {
    // Zero marks an entry with nothing on the GPU, so a second Release does nothing.
    if (entry.vertexArray == 0) {
        return;
    }
    gl.DeleteVertexArrays(1, &entry.vertexArray);
    const GLuint buffers[] = {entry.vertexBuffer, entry.indexBuffer, entry.instanceBuffer};
    gl.DeleteBuffers(3, buffers);
    entry.vertexArray = 0;
}

int MeshBatches::DrawOpaque() { return Draw(false); }

int MeshBatches::DrawTranslucent() { return Draw(true); }

int MeshBatches::Draw(bool translucent) {
    int draws = 0;
    for (Entry& entry : entries) {
        const std::vector<MeshInstance>& instances = translucent ? entry.translucent : entry.opaque;
        if (instances.empty()) {
            continue;
        }
        gl.BindVertexArray(entry.vertexArray);
        // The array buffer binding is not part of the vertex array's state, so it is set again for
        // BufferData to reach the right buffer.
        gl.BindBuffer(GL_ARRAY_BUFFER, entry.instanceBuffer);
        // A fresh store each frame: the driver never waits for last frame's draws to finish with it.
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                      instances.data(), GL_STREAM_DRAW);
        gl.DrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr,
                                 static_cast<GLsizei>(instances.size()));
        ++draws;
    }
    gl.BindVertexArray(0);
    return draws;
}

} // namespace app
