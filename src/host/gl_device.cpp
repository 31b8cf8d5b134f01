#include "host/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace host {

namespace {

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

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Open(int width, int height, Uint32 windowFlags) {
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
    glViewport(0, 0, width, height);
    // Blend::Over takes its source factor from the frame buffer's alpha.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Add(unsigned texture, Blend blend, const Quad& quad, Colour colour) {
    if (texture != m_iBatchTexture || blend != m_eBatchBlend) Flush();
    m_iBatchTexture = texture;
    m_eBatchBlend = blend;
    for (const int corner : {0, 1, 2, 2, 1, 3}) m_listBatch.push_back({quad[corner], colour});
}

void GlDevice::Flush() {
    if (m_listBatch.empty()) return;
    glBindTexture(GL_TEXTURE_2D, m_iBatchTexture);
    ApplyBlend(m_eBatchBlend);
    glVertexAttribPointer(VertexAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), &m_listBatch[0].vertex);
    glVertexAttribPointer(ColourAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), &m_listBatch[0].colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_listBatch.size()));
    m_listBatch.clear();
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
    if (texture == m_iBatchTexture) Flush();
    glDeleteTextures(1, &texture);
}

}  // namespace host
