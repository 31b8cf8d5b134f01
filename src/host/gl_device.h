// A window with its GL context, which draws the frame's quads in as few calls as their order allows.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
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

    // The rectangle that holds a quad, in design units.
    struct Bounds {
        float left = 0, bottom = 0, right = 0, top = 0;

        static Bounds Of(const Quad& quad);
        void Take(const Bounds& other);
        // True when the two are more than this gap apart on some axis, so that no pixel can lie in both.
        bool IsApart(const Bounds& other, float gap) const;
    };

    // Quads of one texture and blend, drawn in one call: four corners each.
    struct Batch {
        unsigned texture = 0;
        Blend blend = Blend::Over;
        Bounds bounds;
        std::vector<BatchVertex> corners;
    };

    bool LinkProgram();
    Batch& FindBatch(unsigned texture, Blend blend, const Bounds& bounds);
    Batch& OpenBatch(unsigned texture, Blend blend, const Bounds& bounds);
    void Draw(Batch& batch);

    static inline GlDevice* ms_pCurrent = nullptr;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_pWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_pContext{nullptr, SDL_GL_DeleteContext};
    int m_iWidth = 0, m_iHeight = 0;
    unsigned m_iWhiteTexture = 0;
    unsigned m_iFramebuffer = 0, m_iFrameTexture = 0;

    float m_fPixel = 1;  // the side of a pixel in design units

    // The batches that a quad may still join, oldest first: the first m_iPending of the list. The rest keep their
    // memory for the batches to come.
    std::vector<Batch> m_listBatches;
    std::size_t m_iPending = 0;
    int m_iQuadsSinceFlush = 0;
    unsigned m_iQuadIndices = 0;  // the buffer of corner indices that every batch draws with
};

// What DrawQuad and DrawSolidRect do with the frame that follows.
void SetDrawing(Drawing drawing);

}  // namespace host
