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
    };
    std::optional<Drawn> drawn;

    explicit Impl(SDL_Renderer* renderer) : r(renderer), texts(renderer) {}

    void flush() {
        if (mesh.empty()) return;
        SDL_RenderGeometry(r, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
        mesh.clear();
    }

    void drawClip(const Clip& c, const Matrix& parentPx, double parentAlpha, const ProjectionContext& proj) {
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

        for (const auto& f : c.filters()) {
            if (f.kind != rt::Filter::Kind::Glow) continue;
            appendGlow(mesh, m.applyRect(c.ownBounds()), f.blurX * outSX, f.blurY * outSY, f.color,
                       f.alpha * alpha, f.strength);
        }
        appendShape(mesh, c.def().shape, m, alpha);
        if (c.hasText()) drawText(c, m, alpha);

        ProjectionContext inner = proj;
        if (c.perspective().set) {
            inner.centre = m.apply({c.perspective().centerX, c.perspective().centerY});
            inner.focal = focalLength(c.perspective().fieldOfView) * matrixScale(m);
        }
        for (const auto& child : c.children())
            drawClip(*child, m, alpha, inner);
    }

    void drawText(const Clip& c, const Matrix& m, double alpha) {
        const rt::TextStyle& st = *c.textStyle();
        std::string text = c.text();
        if (text.empty() || st.size <= 0) return;
        double k = std::hypot(m.c, m.d); // output pixels per unit, across the lines
        int px = static_cast<int>(std::lround(st.size * k));
        if (px < 3) return; // too small to read; a smudge helps nobody
        if (px > kMaxTextPx) {
            px = kMaxTextPx;
            k = kMaxTextPx / st.size;
        }
        // A colour written without its alpha byte still means visible text.
        uint32_t argb = (st.color >> 24) == 0 ? (st.color | 0xff000000u) : st.color;
        SDL_Color col = colorOf(argb, alpha);

        TextBlockRequest req;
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
            return;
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
            for (auto& q : p)
                q = Point{q.x + dx, q.y + dy};
        }
        SDL_Vertex v[4] = {texVertex(p[0], col, 0, 0), texVertex(p[1], col, 1, 0), texVertex(p[2], col, 1, 1),
                           texVertex(p[3], col, 0, 1)};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        flush();
        SDL_RenderGeometry(r, block.texture, v, 4, idx, 6);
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

void StageRenderer::draw(rt::Stage& stage, int outW, int outH) {
    // Before the change count is taken, so that what it changes is part of this picture.
    stage.prepareDraw();
    impl_->drawn = Impl::Drawn{stage.changeCount(), background, rt::Stage::language()};
    SDL_Renderer* r = impl_->r;
    SDL_SetRenderDrawColor(r, (background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff, 255);
    SDL_RenderClear(r);
    if (outW <= 0 || outH <= 0) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    impl_->outSX = outW / rt::Stage::kWidth;
    impl_->outSY = outH / rt::Stage::kHeight;
    Matrix out{impl_->outSX, 0, 0, impl_->outSY, 0, 0};
    // The stage's own projection: a field of view of 55 degrees about the stage centre.
    ProjectionContext proj{out.apply({rt::Stage::kWidth / 2, rt::Stage::kHeight / 2}),
                           focalLength(55) * matrixScale(out)};
    impl_->drawClip(*stage.root(), out, 1.0, proj);
    impl_->flush();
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
