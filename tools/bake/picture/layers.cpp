#include "picture/layers.h"

#include <algorithm>
#include <random>

namespace {

// A number stands still; the keys of an array are spread evenly over the layer's life.
double Track(const Settings& layer, std::string_view key, double time, double fallback) {
    const std::vector<double> keys = layer.Numbers(key);
    if (keys.empty()) return fallback;
    const double at = time * (keys.size() - 1);
    const size_t before = static_cast<size_t>(at);
    return std::lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - before);
}

double Ease(const Settings& layer, double time) {
    const std::string ease = layer.Text("ease", "none");
    if (ease == "in") return time * time;
    if (ease == "out") return time * (2 - time);
    if (ease == "both") return time * time * (3 - 2 * time);
    if (ease != "none") Fail(layer.Need("ease"), "ease is in, out, both or none");
    return time;
}

// What sets one copy of a swarm apart from the others.
struct Particle {
    Point start;
    double heading = 0, distance = 0, size = 1, spin = 0;
    int delay = 0;
};

std::vector<Particle> Scatter(const Settings& layer) {
    if (!layer.Find("count")) return {Particle{}};
    // The standard fixes this engine's output, but not that of its distributions.
    std::mt19937 random(layer.Integer("seed", 1));
    const auto draw = [&] { return random() / 4294967296.0; };
    const auto within = [&](std::string_view key, Point fallback, double share) {
        const Point range = layer.Pair(key).value_or(fallback);
        return std::lerp(range.x, range.y, share);
    };

    std::vector<Particle> particles(std::max(layer.Integer("count", 1), 0));
    const Point area = layer.Pair("area").value_or(Point{});
    for (size_t i = 0; i < particles.size(); ++i) {
        // Each copy takes its own slice of the fan, so that a small burst is never lopsided.
        particles[i] = {.start = {(draw() - 0.5) * area.x, (draw() - 0.5) * area.y},
                        .heading = within("heading", {0, 360}, (i + draw()) / particles.size()),
                        .distance = within("distance", {}, draw()),
                        .size = within("size", {1, 1}, draw()),
                        .spin = within("spin", {}, draw()),
                        .delay = Round(within("delay", {}, draw()))};
    }
    return particles;
}

}  // namespace

std::vector<LayerState> AnimateLayer(const Settings& layer, int frame, int frames, bool loops) {
    const Point span = layer.Pair("during").value_or(Point{0, frames - 1.0});
    const int life = Round(span.y - span.x) + 1;
    // A layer that fills a loop reaches its last key just as the loop starts again.
    const int steps = std::max(loops && life == frames ? life : life - 1, 1);

    std::vector<LayerState> states;
    for (const Particle& particle : Scatter(layer)) {
        int age = frame - Round(span.x) - particle.delay;
        if (loops) age = (age % frames + frames) % frames;
        if (age < 0 || age >= life) continue;

        const double time = 1.0 * age / steps, eased = Ease(layer, time);
        const Point at = layer.Pair("at").value_or(Point{}) + particle.start +
                         Point{Track(layer, "x", eased, 0), Track(layer, "y", eased, 0)} +
                         Rotate({particle.distance * eased, 0}, particle.heading) +
                         Point{0, layer.Number("fall", 0) * time * time};
        const double aim = layer.Switch("aim") ? particle.heading : 0;
        const Placement placement = {at, Track(layer, "angle", eased, 0) + aim + particle.spin * time,
                                     Track(layer, "scale", eased, 1) * particle.size, layer.Switch("flip")};
        const Variation variation = {Track(layer, "opacity", time, 1),
                                     {Track(layer, "wide", eased, 1), Track(layer, "tall", eased, 1)},
                                     layer.Number("detail", 1)};
        const Placement pivot = {layer.Pair("pivot").value_or(Point{}) * -1};
        states.push_back({age, (age + 0.5) / life, placement * pivot, variation});
    }
    return states;
}
