#pragma once
// Draws the display tree with the packages' shapes and captions. The window and the headless
// screenshot share it, so that a screenshot is the picture the window shows.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/stage.h"

struct SDL_Renderer;

namespace qv::app {

// Draws a stage into one SDL renderer, keeping that renderer's text textures between frames. The
// window holds one for its whole life; it must go before its renderer does.
class StageRenderer {
  public:
    explicit StageRenderer(SDL_Renderer* renderer);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Lets the stage prepare (Stage::prepareDraw), clears to the background and draws the stage scaled
    // to fill `outW` x `outH` pixels exactly in both directions. Invisible clips and their children are
    // skipped; alpha multiplies down the tree.
    void draw(rt::Stage& stage, int outW, int outH);

    // What shows where no clip draws (RGB).
    uint32_t background = 0xffffff;

    // True when a frame drawn now could differ from the last one drawn: the stage changed since, or
    // what this renderer draws from besides the clips (the background, the language its texts are
    // shaped for), or nothing was drawn yet. A front end that draws only then draws the same pictures.
    bool stale(const rt::Stage& stage) const;

    // Cached text blocks, for the tests of the cache's bound.
    size_t cachedTexts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Draws the whole stage into an SDL renderer whose output is `outW` x `outH` pixels; the stage is
// scaled to fill it exactly in both directions. Keeps nothing between calls: a front end that draws
// every frame uses a StageRenderer.
void renderStage(rt::Stage& stage, SDL_Renderer* renderer, int outW, int outH);

// Renders the stage at 1280 x 768 without a window and writes a PNG; false with a message on failure.
// Needs no display: only a software renderer on a surface.
bool renderStageToPng(rt::Stage& stage, const std::string& path, std::string* error);

} // namespace qv::app
