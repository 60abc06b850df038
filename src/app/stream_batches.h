#pragma once

#include <span>

#include "app/gl_api.h"
#include "app/render_vertices.h"

namespace app {

// A square from (-1, -1) to (1, 1), as a triangle strip of four corners at attribute 0: the shape
// that the sea and every billboard are drawn from.
class UnitQuad {
public:
    explicit UnitQuad(const GlApi& gl);
    ~UnitQuad();
    UnitQuad(const UnitQuad&) = delete;
    UnitQuad& operator=(const UnitQuad&) = delete;

    // Binds the corners to attribute 0 of the vertex array bound now.
    void Attach() const;
    // The quad alone, for the sea; each returns the draw calls made.
    int Draw() const;

private:
    const GlApi& gl;
    GLuint buffer = 0;
    GLuint vertexArray = 0;
};

// Copies of the unit quad, each placed by a BillboardInstance (attributes 1 and 2), rebuilt every
// frame: blob shadows and particles.
class BillboardBatch {
public:
    BillboardBatch(const GlApi& gl, const UnitQuad& quad);
    ~BillboardBatch();
    BillboardBatch(const BillboardBatch&) = delete;
    BillboardBatch& operator=(const BillboardBatch&) = delete;

    // Nothing is drawn for no instances.
    int Draw(std::span<const BillboardInstance> instances) const;

private:
    const GlApi& gl;
    GLuint vertexArray = 0;
    GLuint instanceBuffer = 0;
};

// Indexed triangles of TexturedVertex: lines, uploaded every frame, and interface geometry, uploaded
// only when it changed and drawn again from the GPU's copy until it does.
class TexturedBatch {
public:
    explicit TexturedBatch(const GlApi& gl);
    ~TexturedBatch();
    TexturedBatch(const TexturedBatch&) = delete;
    TexturedBatch& operator=(const TexturedBatch&) = delete;

    // Upload, then DrawUploaded.
    int Draw(const TexturedGeometry& geometry);
    void Upload(const TexturedGeometry& geometry);
    // What was uploaded last; nothing for no triangles. Returns the draw calls made.
    int DrawUploaded() const;

private:
    const GlApi& gl;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei uploadedIndices = 0;
};

} // namespace app
