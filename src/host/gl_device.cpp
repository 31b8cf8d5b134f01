#include "host/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {

namespace {

// The software GL's threads and the picture decoders would each get a heap of their own from the C library, which
// keeps what was freed there, and once a big picture has been freed it would serve the next ones from those heaps
// too: the resident size then climbs by 60 MB over the first hundred screens. Two heaps, and pictures always mapped
// apart and handed back whole when freed, keep it flat from the first screens, for some milliseconds of loading.
void ShareTheHeaps() {
#if defined(__GLIBC__)
    constexpr int c_iHeaps = 2;
    constexpr int c_iBigPicture = 1 << 20;  // bytes; a block of this size or more is mapped apart
    mallopt(M_ARENA_MAX, c_iHeaps);
    mallopt(M_MMAP_THRESHOLD, c_iBigPicture);
#endif
}

constexpr const char* c_strVertexShader = R"(
attribute vec4 a_vertex;
attribute vec4 a_colour;
uniform vec2 u_designSize;
varying vec2 v_texel;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_vertex.xy * 2.0 / u_designSize - 1.0, 0.0, 1.0);
    v_texel = a_vertex.zw;
    v_colour = a_colour;
})";

constexpr const char* c_strFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texel;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_texel) * v_colour;
})";

enum Attribute : GLuint { VertexAttribute, ColourAttribute };

// A quad may join any of the last few batches, newest first, as long as it overlaps none of the batches after it.
constexpr std::size_t c_iBatchesOpen = 16;
// Corner indices are 16 bits wide, so a longer batch is drawn in several calls.
constexpr std::size_t c_iQuadsPerCall = 65536 / 4;
// The driver draws only what it has been handed. Handing it the frame in parts lets it draw the first parts while the
// game builds the rest.
constexpr int c_iQuadsPerFlush = 400;

void AttachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void ApplyBlend(Blend blend) {
    switch (blend) {
    case Blend::Over: glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Glow: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    case Blend::Add: glBlendFunc(GL_ONE, GL_ONE); break;
    }
}

// A quad wholly beyond one edge of the frame covers no pixel: left out, it saves the driver two triangles, and the
// quads on either side may share a call.
bool IsOutsideFrame(const Quad& quad) {
    const auto all = [&quad](auto beyond) { return std::ranges::all_of(quad, beyond); };
    return all([](const Vertex& corner) { return corner.x <= 0; }) ||
           all([](const Vertex& corner) { return corner.x >= c_fDesignWidth; }) ||
           all([](const Vertex& corner) { return corner.y <= 0; }) ||
           all([](const Vertex& corner) { return corner.y >= c_fDesignHeight; });
}

// The two triangles of each quad, in strip order, as the frame has always drawn them.
unsigned MakeQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(c_iQuadsPerCall * 6);
    for (std::size_t quad = 0; quad < c_iQuadsPerCall; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

GlDevice::Bounds GlDevice::Bounds::Of(const Quad& quad) {
    Bounds bounds{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const Vertex& corner : quad) {
        bounds.left = std::min(bounds.left, corner.x);
        bounds.bottom = std::min(bounds.bottom, corner.y);
        bounds.right = std::max(bounds.right, corner.x);
        bounds.top = std::max(bounds.top, corner.y);
    }
    return bounds;
}

void GlDevice::Bounds::Take(const Bounds& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

bool GlDevice::Bounds::IsApart(const Bounds& other, float gap) const {
    return right + gap < other.left || other.right + gap < left || top + gap < other.bottom || other.top + gap < bottom;
}

std::unique_ptr<GlDevice> GlDevice::Open(int width, int height, Uint32 windowFlags) {
    ShareTheHeaps();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;

    // With the minor version left at SDL's default, X11 refuses the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    auto device = std::make_unique<GlDevice>();
    device->m_pWindow.reset(SDL_CreateWindow("Zelkorin 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                             height, windowFlags | SDL_WINDOW_OPENGL));
    if (device->m_pWindow) device->m_pContext.reset(SDL_GL_CreateContext(device->Window()));
    if (!device->m_pContext || !device->LinkProgram()) return nullptr;

    glEnable(GL_BLEND);
    device->m_iQuadIndices = MakeQuadIndices();
    device->m_iWhiteTexture = device->Upload({1, 1, {255, 255, 255, 255}});
    ms_pCurrent = device.get();
    return device;
}

GlDevice::~GlDevice() {
    ms_pCurrent = nullptr;
}

bool GlDevice::LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, c_strVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, c_strFragmentShader);
    glBindAttribLocation(program, VertexAttribute, "a_vertex");
    glBindAttribLocation(program, ColourAttribute, "a_colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        SDL_SetError("the shader program does not link");
        return false;
    }

    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_designSize"), c_fDesignWidth, c_fDesignHeight);
    glEnableVertexAttribArray(VertexAttribute);
    glEnableVertexAttribArray(ColourAttribute);
    return true;
}

void GlDevice::DrawOffscreen(int width, int height) {
    if (m_iFramebuffer && width == m_iWidth && height == m_iHeight) return;
    if (!m_iFramebuffer) glGenFramebuffers(1, &m_iFramebuffer);

    Free(m_iFrameTexture);
    m_iFrameTexture = Upload({width, height});
    glBindFramebuffer(GL_FRAMEBUFFER, m_iFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_iFrameTexture, 0);
}

void GlDevice::BeginFrame(int width, int height) {
    m_iWidth = width;
    m_iHeight = height;
    m_fPixel = std::max(c_fDesignWidth / static_cast<float>(std::max(width, 1)),
                        c_fDesignHeight / static_cast<float>(std::max(height, 1)));
    glViewport(0, 0, width, height);
    // Blend::Over takes its source factor from the frame buffer's alpha.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Add(unsigned texture, Blend blend, const Quad& quad, Colour colour) {
    if (IsOutsideFrame(quad)) return;
    const Bounds bounds = Bounds::Of(quad);
    Batch& batch = FindBatch(texture, blend, bounds);
    batch.bounds.Take(bounds);
    for (const Vertex& corner : quad) batch.corners.push_back({corner, colour});
}

// Where two quads share no pixel, either may be drawn first and the frame comes out the same, to the bit. So a quad
// joins the newest batch of its texture and blend when it overlaps no batch after that one.
GlDevice::Batch& GlDevice::FindBatch(unsigned texture, Blend blend, const Bounds& bounds) {
    for (std::size_t i = m_iPending; i-- > 0;) {
        Batch& batch = m_listBatches[i];
        if (batch.texture == texture && batch.blend == blend) return batch;
        if (!bounds.IsApart(batch.bounds, m_fPixel)) break;
    }
    return OpenBatch(texture, blend, bounds);
}

GlDevice::Batch& GlDevice::OpenBatch(unsigned texture, Blend blend, const Bounds& bounds) {
    if (m_iPending == c_iBatchesOpen) {
        Draw(m_listBatches.front());
        std::rotate(m_listBatches.begin(), m_listBatches.begin() + 1, m_listBatches.begin() + m_iPending--);
    }
    if (m_iPending == m_listBatches.size()) m_listBatches.emplace_back();
    Batch& batch = m_listBatches[m_iPending++];
    batch.texture = texture;
    batch.blend = blend;
    batch.bounds = bounds;
    return batch;
}

void GlDevice::Draw(Batch& batch) {
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    ApplyBlend(batch.blend);
    const std::size_t quads = batch.corners.size() / 4;
    for (std::size_t first = 0; first < quads; first += c_iQuadsPerCall) {
        const BatchVertex* corners = &batch.corners[first * 4];
        glVertexAttribPointer(VertexAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), &corners->vertex);
        glVertexAttribPointer(ColourAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), &corners->colour);
        const auto count = static_cast<GLsizei>(std::min(quads - first, c_iQuadsPerCall) * 6);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    }
    batch.corners.clear();

    m_iQuadsSinceFlush += static_cast<int>(quads);
    if (m_iQuadsSinceFlush < c_iQuadsPerFlush) return;
    glFlush();
    m_iQuadsSinceFlush = 0;
}

void GlDevice::Flush() {
    for (std::size_t i = 0; i < m_iPending; ++i) Draw(m_listBatches[i]);
    m_iPending = 0;
}

void GlDevice::Finish() {
    Flush();
    glFinish();
}

Image GlDevice::ReadPixels() {
    Flush();
    const std::ptrdiff_t stride = m_iWidth * 4;
    Image image{m_iWidth, m_iHeight, std::vector<std::uint8_t>(stride * m_iHeight)};
    glReadPixels(0, 0, m_iWidth, m_iHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    const auto row = [&](int y) { return image.rgba.begin() + y * stride; };
    for (int y = 0; y < m_iHeight / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(m_iHeight - 1 - y));
    return image;
}

unsigned GlDevice::Upload(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.empty() ? nullptr : image.rgba.data());
    return texture;
}

void GlDevice::Free(unsigned texture) {
    const auto pending = std::span(m_listBatches).first(m_iPending);
    if (std::ranges::any_of(pending, [texture](const Batch& batch) { return batch.texture == texture; })) Flush();
    glDeleteTextures(1, &texture);
}

}  // namespace host
