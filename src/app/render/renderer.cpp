#include "app/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/render/draw_list.h"
#include "app/render/font_library.h"
#include "app/render/projection.h"
#include "app/render/shape_mesh.h"
#include "app/render/text_cache.h"

namespace qv::app {

using rt::Clip;
using rt::Matrix;
using rt::Point;

namespace {

// Text is drawn at the size it shows on screen; beyond this it is scaled up instead.
constexpr int kMaxTextPx = 256;
// Captions keep this much room at each side of their box, as text fields do.
constexpr double kGutter = 2;

SDL_Vertex texVertex(Point p, SDL_Color c, float u, float v) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{u, v}};
}

} // namespace

struct StageRenderer::Impl {
    SDL_Renderer* r;
    TextTextureCache texts;
    Mesh mesh;
    double outSX = 1, outSY = 1;
    // What the last frame was drawn from.
    struct Drawn {
        uint64_t changes = 0;
        uint32_t background = 0;
        std::string language;
        int w = 0, h = 0;
    };
    std::optional<Drawn> drawn;
    // The picture the target holds, and the one being made.
    std::vector<DrawItem> shown, next;
    size_t used = 0; // items of `next` filled this frame; the rest keep their buffers for reuse

    explicit Impl(SDL_Renderer* renderer) : r(renderer), texts(renderer) {}

    DrawItem& newItem(const Clip& c) {
        if (used == next.size()) next.emplace_back();
        DrawItem& item = next[used++];
        item.owner = &c;
        item.vertices.clear();
        item.indices.clear();
        item.text.reset();
        return item;
    }

    void collectClip(const Clip& c, const Matrix& parentPx, double parentAlpha,
                     const ProjectionContext& proj) {
        if (!c.visible()) return;
        double alpha = parentAlpha * std::clamp(c.alpha(), 0.0, 1.0);
        if (alpha <= 0) return;
        Matrix local = c.localMatrix();
        if (has3D(c)) {
            auto projected = projectedLocal(c, parentPx, proj);
            if (!projected) return; // behind the eye
            local = *projected;
        }
        const Matrix m = parentPx * local;

        mesh.clear();
        for (const auto& f : c.filters()) {
            if (f.kind != rt::Filter::Kind::Glow) continue;
            appendGlow(mesh, m.applyRect(c.ownBounds()), f.blurX * outSX, f.blurY * outSY, f.color,
                       f.alpha * alpha, f.strength);
        }
        appendShape(mesh, c.def().shape, m, alpha);
        std::optional<TextQuad> quad;
        if (c.hasText()) quad = textOf(c, m, alpha);
        if (!mesh.empty() || quad) {
            DrawItem& item = newItem(c);
            item.vertices.swap(mesh.vertices);
            item.indices.swap(mesh.indices);
            if (quad) {
                item.text = std::move(quad->req);
                std::copy(std::begin(quad->v), std::end(quad->v), item.textQuad);
            }
            item.close();
        }

        ProjectionContext inner = proj;
        if (c.perspective().set) {
            inner.centre = m.apply({c.perspective().centerX, c.perspective().centerY});
            inner.focal = focalLength(c.perspective().fieldOfView) * matrixScale(m);
        }
        for (const auto& child : c.children())
            collectClip(*child, m, alpha, inner);
    }

    struct TextQuad {
        TextBlockRequest req;
        SDL_Vertex v[4];
    };

    // The text block a clip shows and where it lands; without a font, a bar in the mesh instead.
    std::optional<TextQuad> textOf(const Clip& c, const Matrix& m, double alpha) {
        const rt::TextStyle& st = *c.textStyle();
        std::string text = c.text();
        if (text.empty() || st.size <= 0) return std::nullopt;
        double k = std::hypot(m.c, m.d); // output pixels per unit, across the lines
        int px = static_cast<int>(std::lround(st.size * k));
        if (px < 3) return std::nullopt; // too small to read; a smudge helps nobody
        if (px > kMaxTextPx) {
            px = kMaxTextPx;
            k = kMaxTextPx / st.size;
        }
        // A colour written without its alpha byte still means visible text.
        uint32_t argb = (st.color >> 24) == 0 ? (st.color | 0xff000000u) : st.color;
        SDL_Color col = colorOf(argb, alpha);

        TextQuad q;
        TextBlockRequest& req = q.req;
        req.text = std::move(text);
        req.px = px;
        req.bold = st.bold;
        req.align = st.align;
        req.boxW = std::max(1, static_cast<int>(std::lround((st.w - 2 * kGutter) * k)));
        req.boxH = std::max(1, static_cast<int>(std::lround(st.h * k)));
        req.cjk = cjkVariantFor(decodeUtf8(req.text), rt::Stage::language());
        const auto& block = texts.get(req);
        if (!block.texture) {
            if (!FontLibrary::instance().file(Face::Latin, false)) drawMissingText(st, req.text, m, col);
            return std::nullopt;
        }

        double w = block.w / k, h = block.h / k;
        double x = st.x + (st.w - w) / 2;
        if (st.align == rt::TextStyle::Align::Left)
            x = st.x + kGutter;
        else if (st.align == rt::TextStyle::Align::Right)
            x = st.x + st.w - kGutter - w;
        double y = st.y + (st.h - h) / 2;

        Point p[4] = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}), m.apply({x, y + h})};
        if (m.b == 0 && m.c == 0) {
            // Upright text lands on whole pixels, so that glyphs drawn at their size stay sharp.
            double dx = std::round(p[0].x) - p[0].x, dy = std::round(p[0].y) - p[0].y;
            for (auto& pt : p)
                pt = Point{pt.x + dx, pt.y + dy};
        }
        q.v[0] = texVertex(p[0], col, 0, 0);
        q.v[1] = texVertex(p[1], col, 1, 0);
        q.v[2] = texVertex(p[2], col, 1, 1);
        q.v[3] = texVertex(p[3], col, 0, 1);
        return q;
    }

    // Without any font the text still shows where it is: a faint bar of about its length.
    void drawMissingText(const rt::TextStyle& st, const std::string& text, const Matrix& m, SDL_Color col) {
        double len = std::min(st.w - 2 * kGutter, decodeUtf8(text).size() * st.size * 0.55);
        double h = std::min(st.h, st.size);
        double x = st.x + (st.w - len) / 2;
        if (st.align == rt::TextStyle::Align::Left)
            x = st.x + kGutter;
        else if (st.align == rt::TextStyle::Align::Right)
            x = st.x + st.w - kGutter - len;
        rt::ShapeDef bar;
        bar.kind = rt::ShapeDef::Kind::Box;
        bar.x = x;
        bar.y = st.y + (st.h - h) / 2;
        bar.w = len;
        bar.h = h;
        bar.fill = (static_cast<uint32_t>(col.a) << 24) | (col.r << 16) | (col.g << 8) | col.b;
        appendShape(mesh, bar, m, 0.25);
    }

    // Each item alone, so that a picture drawn piecewise batches exactly as one drawn whole.
    void drawItem(const DrawItem& item) {
        if (!item.indices.empty())
            SDL_RenderGeometry(r, nullptr, item.vertices.data(), static_cast<int>(item.vertices.size()),
                               item.indices.data(), static_cast<int>(item.indices.size()));
        if (item.text) {
            const auto& block = texts.get(*item.text);
            if (!block.texture) return;
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(r, block.texture, item.textQuad, 4, idx, 6);
        }
    }
};

StageRenderer::StageRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}
StageRenderer::~StageRenderer() = default;

size_t StageRenderer::cachedTexts() const {
    return impl_->texts.size();
}

bool StageRenderer::stale(const rt::Stage& stage) const {
    const auto& d = impl_->drawn;
    return !d || d->changes != stage.changeCount() || d->background != background ||
           d->language != rt::Stage::language();
}

void StageRenderer::forget() {
    impl_->drawn.reset();
}

std::vector<SDL_Rect> StageRenderer::draw(rt::Stage& stage, int outW, int outH) {
    Impl& im = *impl_;
    // Before the change count is taken, so that what it changes is part of this picture.
    stage.prepareDraw();
    outW = std::max(0, outW);
    outH = std::max(0, outH);
    // What the clips do not say changes everything: a picture of another size, another background,
    // texts shaped for another language, or a target that no longer holds the last picture.
    const bool whole = !im.drawn || im.drawn->background != background ||
                       im.drawn->language != rt::Stage::language() || im.drawn->w != outW ||
                       im.drawn->h != outH;
    im.drawn = Impl::Drawn{stage.changeCount(), background, rt::Stage::language(), outW, outH};

    im.used = 0;
    im.outSX = outW / rt::Stage::kWidth;
    im.outSY = outH / rt::Stage::kHeight;
    Matrix out{im.outSX, 0, 0, im.outSY, 0, 0};
    // The stage's own projection: a field of view of 55 degrees about the stage centre.
    ProjectionContext proj{out.apply({rt::Stage::kWidth / 2, rt::Stage::kHeight / 2}),
                           focalLength(55) * matrixScale(out)};
    if (outW > 0 && outH > 0) im.collectClip(*stage.root(), out, 1.0, proj);
    im.next.resize(im.used);

    std::vector<SDL_Rect> region;
    if (whole)
        region.push_back(SDL_Rect{0, 0, outW, outH});
    else
        region = changedRegion(im.shown, im.next, outW, outH);
    im.shown.swap(im.next);

    SDL_Renderer* r = im.r;
    SDL_SetRenderDrawColor(r, (background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff, 255);
    if (whole) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (const auto& item : im.shown)
            im.drawItem(item);
        return region;
    }
    for (const SDL_Rect& part : region) {
        SDL_RenderSetClipRect(r, &part);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, &part);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (const auto& item : im.shown) {
            SDL_Rect meet;
            if (SDL_IntersectRect(&item.bounds, &part, &meet)) im.drawItem(item);
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    return region;
}

void renderStage(rt::Stage& stage, SDL_Renderer* renderer, int outW, int outH) {
    StageRenderer sr(renderer);
    sr.draw(stage, outW, outH);
    SDL_RenderFlush(renderer);
}

bool renderStageToPng(rt::Stage& stage, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    };
    auto refuse = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    // A picture goes to a new name or over an earlier picture, never over a device, a pipe or a link.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return refuse(path + " is not a regular file");
    } else if (errno != ENOENT) {
        return refuse("cannot write " + path + ": " + std::strerror(errno));
    }
    const int w = static_cast<int>(rt::Stage::kWidth), h = static_cast<int>(rt::Stage::kHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return fail("cannot make the picture");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return fail("cannot make a software renderer");
    }
    {
        StageRenderer sr(renderer);
        sr.draw(stage, w, h);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);

    // Written to a fresh file of our own beside the target and renamed, so that a reader never sees
    // half a picture and nothing already there is written through.
    std::string tmp = path + ".part-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        SDL_FreeSurface(surface);
        return refuse("cannot write " + path + ": " + std::strerror(errno));
    }
    // mkostemp makes the file private; a picture is as readable as any file the user makes.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    FILE* out = ::fdopen(fd, "wb");
    SDL_RWops* rw = out ? SDL_RWFromFP(out, SDL_TRUE) : nullptr;
    if (!rw) {
        if (out)
            std::fclose(out);
        else
            ::close(fd);
        ::unlink(tmp.c_str());
        SDL_FreeSurface(surface);
        return fail("cannot write " + path);
    }
    bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + path);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return refuse("cannot write " + path + ": " + std::strerror(errno));
    }
    return true;
}

} // namespace qv::app
