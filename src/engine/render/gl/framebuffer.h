#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace Engine {

/// Somewhere to draw.
class Framebuffer {
public:
    /// The window's own pixels.
    static Framebuffer Window(Vector2Int size);

    /// Colours that can be read as a texture.
    static Framebuffer Colors(Vector2Int size);

    /// Colours that can be read as a texture, and depths of their own, to draw a world into without samples.
    static Framebuffer ColorsAndDepths(Vector2Int size);

    /// Depths that can be read by a shadow sampler.
    static Framebuffer Depths(Vector2Int size);

    /// Colours and depths with four samples to a pixel, to be resolved into a framebuffer whose `HasAlpha` is the same.
    static Framebuffer Multisampled(Vector2Int size, bool hasAlpha);

    Vector2Int Size() const { return _size; }
    bool HasAlpha() const { return _hasAlpha; }
    bool HasDepths() const { return static_cast<bool>(_depths); }
    unsigned TextureName() const { return _texture.Name(); }

    /// Sends what is drawn from now on here.
    void Bind() const;

    /// Binds it, and resets every colour and depth.
    void Clear(Color color) const;

    /// Averages the samples of each pixel into `target`, which has the same size.
    void ResolveInto(const Framebuffer& target) const;

    Bitmap Read() const;

private:
    Framebuffer(Vector2Int size, bool hasAlpha) : _size(size), _hasAlpha(hasAlpha) {}

    static Framebuffer WithTexture(Vector2Int size, unsigned format, unsigned attachment);

    Vector2Int _size;
    bool _hasAlpha;
    GlObject _framebuffer;
    GlObject _texture;
    GlObject _colorSamples;
    GlObject _depths;  ///< A renderbuffer, multisampled where the colours are.
};

}  // namespace Engine
