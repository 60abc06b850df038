/*
 * Owns the vertex arrays and buffers behind single quads, instanced billboards and indexed
 * triangles. A billboard batch borrows the unit quad's corners for attribute 0 and adds its own
 * per-instance data, while a textured batch uploads vertices and indices, then draws them at once
 * or later. The drawing calls return how many draw calls they issued, 0 for empty input, and
 * expect the shader program to be in use already.
 */
#include "app/stream_batches.h"

#include <cstddef>
#include <cstdint>


namespace app {

namespace {

// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// In triangle strip order: the two triangles share the diagonal from (1, -1) to (-1, 1).
constexpr float Corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

UnitQuad::UnitQuad(const GlApi& gl) : gl(gl) {
    gl.GenBuffers(1, &buffer);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners, GL_STATIC_DRAW);
    gl.GenVertexArrays(1, &vertexArray);
    gl.BindVertexArray(vertexArray);
    Attach();
    gl.BindVertexArray(0);
}

UnitQuad::~UnitQuad() {
    gl.DeleteVertexArrays(1, &vertexArray);
    gl.DeleteBuffers(1, &buffer);
}

// Records the corners in whichever vertex array is bound, so the caller binds its own first. The
// corner buffer stays bound afterwards.
void UnitQuad::Attach() const {
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
}

int UnitQuad::Draw() const {
    gl.BindVertexArray(vertexArray);
    gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 1);
    gl.BindVertexArray(0);
    return 1;
}

BillboardBatch::BillboardBatch(const GlApi& gl, const UnitQuad& quad) : gl(gl) {
    gl.GenVertexArrays(1, &vertexArray);
    gl.GenBuffers(1, &instanceBuffer);
    gl.BindVertexArray(vertexArray);
    quad.Attach();
    // An attribute pointer takes the buffer bound at the moment it is set, and Attach has left the
    // corner buffer there.
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Centre and size together in one vec4, then the colour.
    gl.EnableVertexAttribArray(1);
    // Reads four floats from center onwards, so the size must follow its three floats without a
    // gap.
    gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardInstance),
                           Offset(offsetof(BillboardInstance, center)));
    // Divisor 1 moves on once per instance; the corners keep the default 0 and move on with each
    // vertex.
    gl.VertexAttribDivisor(1, 1);
    gl.EnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BillboardInstance),
                           Offset(offsetof(BillboardInstance, color)));
    gl.VertexAttribDivisor(2, 1);
    gl.BindVertexArray(0);
}

BillboardBatch::~BillboardBatch() {
    gl.DeleteVertexArrays(1, &vertexArray);
    gl.DeleteBuffers(1, &instanceBuffer);
}

int BillboardBatch::Draw(std::span<const BillboardInstance> instances) const {
    if (instances.empty()) {
        return 0;
    }
    gl.BindVertexArray(vertexArray);
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replaces the buffer's whole contents but keeps its name, so the attribute pointers set in
    // the constructor still hold.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
                  GL_STREAM_DRAW);
    gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances.size()));
    gl.BindVertexArray(0);
    return 1;
}

TexturedBatch::TexturedBatch(const GlApi& gl) : gl(gl) {
    gl.GenVertexArrays(1, &vertexArray);
    gl.GenBuffers(1, &vertexBuffer);
    gl.GenBuffers(1, &indexBuffer);
    gl.BindVertexArray(vertexArray);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex),
                           Offset(offsetof(TexturedVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex), Offset(offsetof(TexturedVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TexturedVertex),
                           Offset(offsetof(TexturedVertex, color)));
    gl.EnableVertexAttribArray(3);
    gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex), Offset(offsetof(TexturedVertex, text)));
    // The vertex array remembers this binding, so it must be made while the array is bound; Upload
    // and DrawUploaded rely on it.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl.BindVertexArray(0);
}

TexturedBatch::~TexturedBatch() {
    gl.DeleteVertexArrays(1, &vertexArray);
    const GLuint buffers[] = {vertexBuffer, indexBuffer};
    gl.DeleteBuffers(2, buffers);
}

int TexturedBatch::Draw(const TexturedGeometry& geometry) {
    Upload(geometry);
    return DrawUploaded();
}

void TexturedBatch::Upload(const TexturedGeometry& geometry) {
    // Set before the early return, so that uploading empty geometry makes DrawUploaded draw
    // nothing instead of repeating the previous upload.
    uploadedIndices = static_cast<GLsizei>(geometry.indices.size());
    if (geometry.indices.empty()) {
        return;
    }
    gl.BindVertexArray(vertexArray);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(TexturedVertex)),
                  geometry.vertices.data(), GL_STREAM_DRAW);
    // The element buffer is part of the vertex array, so it is bound by binding the array.
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                  geometry.indices.data(), GL_STREAM_DRAW);
    gl.BindVertexArray(0);
}

int TexturedBatch::DrawUploaded() const {
    if (uploadedIndices == 0) {
        return 0;
    }
    gl.BindVertexArray(vertexArray);
    // With an element buffer bound, the null pointer means offset 0 into it.
    gl.DrawElements(GL_TRIANGLES, uploadedIndices, GL_UNSIGNED_INT, nullptr);
    gl.BindVertexArray(0);
    return 1;
}

} // namespace app
