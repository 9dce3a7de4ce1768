// One frame tick of a busy stage: 500 clips of which 20 play.

#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"

namespace {

using namespace qv::rt;

std::shared_ptr<TimelineDef> symbol(const char* name, int frames) {
    auto d = std::make_shared<TimelineDef>();
    d->name = name;
    d->frameCount = frames;
    d->shape.kind = ShapeDef::Kind::Box;
    d->shape.w = d->shape.h = 10;
    return d;
}

void BM_TickOf500ClipsWith20Playing(benchmark::State& state) {
    EventLoop loop(true);
    Stage stage(loop);
    auto still = symbol("still", 1);
    auto anim = symbol("anim", 24);
    ClipRef layer = Clip::createEmpty("layer");
    stage.root()->addChild(layer);
    int made = 1;
    // 24 groups of 20 clips under 24 containers: 24 + 480 = 504 clips, 20 of them animating.
    for (int g = 0; g < 24 && made < 500; ++g) {
        ClipRef group = Clip::createEmpty("g");
        layer->addChild(group);
        ++made;
        for (int i = 0; i < 20 && made < 500; ++i, ++made) {
            bool playing = (g * 20 + i) % 24 == 0;
            ClipRef c = Clip::create(playing ? anim : still, nullptr);
            if (!playing) c->stop();
            group->addChild(c);
        }
    }
    loop.advanceOneFrame(); // clips made before the first tick may advance from now on
    for (auto _ : state)
        stage.tick();
}
BENCHMARK(BM_TickOf500ClipsWith20Playing)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
