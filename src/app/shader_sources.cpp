/*
 * Holds the GLSL text of six vertex and fragment pairs. The vertex stages read their attributes
 * from fixed locations, which must agree with the ones the vertex arrays set up, and project with
 * uViewProjection. Outputs of one stage meet inputs of the next by name and type, so changing one
 * means changing both strings of the pair.
 */
#include "app/shader_sources.h"

namespace app::Shaders {

// The four aModel attributes are the columns of the instance's matrix. Under a scale of (2, 1, 1)
// the inverse transpose turns the normal (1, 1, 0) into (0.5, 1, 0), still square to the stretched
// face but no longer of its old length, so the fragment stage normalises it.
const std::string_view MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    // The inverse transpose keeps normals square to their faces under uneven scales.
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor * aTint;
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// uTowardLight is not normalised here, so it must arrive with length one. Faces turned away from
// the light get a diffuse of 0 and keep only the ambient part.
const std::string_view MeshFragment = R"(
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
in vec3 vNormal;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), uTowardLight), 0.0);
    vec3 lit = vColor.rgb * (uAmbient + uLightColor * diffuse);
    fragColor = vec4(lit * vColor.a, vColor.a);
}
)";

// Corners run from -1 to 1, so uExtent is half the side: a centre x of 10 and an extent of 100
// cover -90 to 110. Waves are computed from the world place, so they do not slide along when the
// centre moves.
const std::string_view WaterVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCenter;
uniform float uExtent;
out vec2 vPlace;
void main() {
    vec3 world = vec3(uCenter.x + aCorner.x * uExtent, uCenter.y, uCenter.z + aCorner.y * uExtent);
    vPlace = world.xz;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// uShore has the centre of the shallows in x and y (world x and z) and the distance that scales
// them in z. With a z of 20 and no swell, the shallow share is full up to 15 from the centre and
// gone at 32; the swell shifts that by at most 2. A wave speed of 1.6 makes 16 whole turns in the
// 20 pi second period, so the clock's wrap does not show.
const std::string_view WaterFragment = R"(
uniform vec3 uDeep;
uniform vec3 uShallow;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uShore;
// Seconds within a period after which every wave is back (app/renderer_wave_clock.h): each speed below
// must stay a whole multiple of 0.1 rad/s.
uniform float uTime;
in vec2 vPlace;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 p = vPlace;
    // Light over the shallows round the island, deepening away from it; a slow swell moves the edge.
    float swell = sin(p.x * 0.21 + uTime * 0.5) * sin(p.y * 0.17 - uTime * 0.4);
    float shallow = 1.0 - smoothstep(uShore.z * 0.75, uShore.z * 1.6, length(p - uShore.xy) + swell * 2.0);
    vec3 color = mix(uDeep, uShallow, shallow * 0.85);
    // Three short wave trains from different headings; where they add up, a bright crest.
    float w1 = sin(dot(p, vec2(0.8, 0.6)) * 1.3 + uTime * 1.6);
    float w2 = sin(dot(p, vec2(-0.5, 0.87)) * 1.7 - uTime * 1.2);
    float w3 = sin(dot(p, vec2(0.2, -0.98)) * 2.3 + uTime * 2.1);
    float crest = (w1 + w2 + w3) / 3.0;
    color += smoothstep(0.5, 0.95, crest) * 0.14;
    fragColor = vec4(color * (uAmbient + uLightColor * 0.7), 1.0);
}
)";

// The size in w is half the side here, since the corners already reach 1 either way; the particles
// halve theirs.
const std::string_view BlobVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main() {
    vec3 world = aCenterSize.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aCenterSize.w;
    vCorner = aCorner;
    vOpacity = aColor.a;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Black stays black when multiplied by alpha, so the colour is premultiplied as it stands. The
// shade is gone at distance 1, which leaves the quad's corners, at about 1.41, clear.
const std::string_view BlobFragment = R"(
in vec2 vCorner;
in float vOpacity;
layout(location = 0) out vec4 fragColor;
void main() {
    float shade = vOpacity * (1.0 - smoothstep(0.3, 1.0, length(vCorner)));
    fragColor = vec4(0.0, 0.0, 0.0, shade);
}
)";

// The size in w is the full side: a size of 2 puts the edges one unit from the centre, provided
// the camera axes have length one.
const std::string_view ParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    float half_size = aCenterSize.w * 0.5;
    vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * half_size;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string_view ParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, length(vCorner)));
    fragColor = vec4(vColor.rgb * alpha, alpha);
}
)";

// Positions are taken as world space, so there is no model matrix.
const std::string_view LineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Across is 0 on the centre line and 1 at both edges. Adding 0.35 of it to u makes the edges reach
// each phase 0.35 earlier along the strip, so the middle leads and forms the point. The second
// half of each phase is a gap.
const std::string_view LineFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    // One chevron per texture width along the strip, pointing toward its end; v runs 0 to 1 across.
    float across = abs(fract(vUv.y) * 2.0 - 1.0);
    float phase = fract(vUv.x + across * 0.35);
    float chevron = smoothstep(0.0, 0.06, phase) * (1.0 - smoothstep(0.42, 0.5, phase));
    float edge = 1.0 - smoothstep(0.85, 1.0, across);
    float alpha = vColor.a * chevron * edge;
    fragColor = vec4(vColor.rgb * alpha, alpha);
}
)";

// The text flag is interpolated like the rest, so all corners of a quad must carry the same value.
const std::string_view UiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aText;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vText;
void main() {
    vUv = aUv;
    vColor = aColor;
    vText = aText;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Neither branch multiplies the colour by its own alpha, so vertex colours and image texels must
// come premultiplied. The floor under width keeps the two smoothstep edges apart where the
// distance is constant; GLSL leaves equal edges undefined.
const std::string_view UiFragment = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in float vText;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 texel = texture(uAtlas, vUv);
    if (vText > 0.5) {
        // The glyph's edge is where the distance field crosses one half; smoothing over about one
        // screen pixel keeps text sharp at every size.
        float distance = texel.a;
        float width = max(fwidth(distance) * 0.75, 0.001);
        fragColor = vColor * smoothstep(0.5 - width, 0.5 + width, distance);
    } else {
        fragColor = texel * vColor;
    }
}
)";

} // namespace app::Shaders
