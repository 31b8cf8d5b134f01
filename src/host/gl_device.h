// A window with its GL context, which draws the frame's quads in as few calls as their order allows.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "host/headless.h"

namespace host {

class GlDevice {
public:
    // Null when there is no display or no OpenGL ES 2; SDL_GetError then says why.
    static std::unique_ptr<GlDevice> Open(int width, int height, Uint32 windowFlags);
    static GlDevice* Find() { return ms_pCurrent; }
    ~GlDevice();

    SDL_Window* Window() const { return m_pWindow.get(); }

    // Sends the following frames to a picture of this size instead of the window.
    void DrawOffscreen(int width, int height);
    void BeginFrame(int width, int height);
    void Add(unsigned texture, Blend blend, const Quad& quad, Colour colour);
    void Flush();
    void Finish();
    Image ReadPixels();

    unsigned Upload(const Image& image);
    void Free(unsigned texture);
    unsigned WhiteTexture() const { return m_iWhiteTexture; }

private:
    struct BatchVertex {
        Vertex vertex;
        Colour colour;
    };

    bool LinkProgram();

    static inline GlDevice* ms_pCurrent = nullptr;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_pWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_pContext{nullptr, SDL_GL_DeleteContext};
    int m_iWidth = 0, m_iHeight = 0;
    unsigned m_iWhiteTexture = 0;
    unsigned m_iFramebuffer = 0, m_iFrameTexture = 0;

    std::vector<BatchVertex> m_listBatch;
    unsigned m_iBatchTexture = 0;
    Blend m_eBatchBlend = Blend::Over;
};

// What DrawQuad and DrawSolidRect do with the frame that follows.
void SetDrawing(Drawing drawing);

}  // namespace host
