/*
 * Turns a constant row into actions running on two sprites. The row's path is built once and
 * cached, scaled into a new point array for the play, and followed by both arrow and brush at
 * their own durations. The brush's sequence carries the end call, so the brush alone decides when
 * the scene goes on. Erasing is separate: the caller repeats it while the brush moves, and it
 * stamps wherever the brush then stands.
 */
#include "tracing/demonstration/demonstration.h"

#include <cmath>
#include <map>

#include "engine/log.h"

namespace tracing {

const std::vector<PathPoint>& rowPath(const DemoRow& row) {
    // Keyed by the row's address, so a row must stay in place while its path is in use. Map nodes
    // do not move, so references handed out earlier survive later insertions. Lookup and insertion
    // take no lock: call from one thread.
    static std::map<const DemoRow*, std::vector<PathPoint>> built;
    auto it = built.find(&row);
    if (it != built.end()) return it->second;
    BuiltPath b = buildPath(row.path);
    if (!b.ok()) {
        engine::Log::instance().write("demo", "demonstration path not built: " + b.error);
        b.points.clear();
    }
    return built.emplace(&row, std::move(b.points)).first->second;
}

engine::Ptr<engine::PointArray> demoPoints(const std::vector<PathPoint>& path, float posx, float posy) {
    auto points = engine::PointArray::create(kDemoPointRoom);
    for (PathPoint p : path) points->addControlPoint(engine::Vec2(posx * float(p.x), posy * float(p.y)));
    return points;
}

namespace {

engine::FiniteActionPtr stepAction(const ScheduleStep& s) {
    switch (s.kind) {
        case ScheduleStep::Turn:
            return engine::RotateTo::create(s.seconds, s.value);
        case ScheduleStep::Wait:
            return engine::DelayTime::create(s.value);
        case ScheduleStep::Hide:
            return engine::Hide::create();
        case ScheduleStep::Show:
            return engine::Show::create();
    }
    return nullptr;
}

}  // namespace

engine::FiniteActionPtr scheduleAction(std::span<const ScheduleStep> steps) {
    if (steps.empty()) return nullptr;
    if (steps.size() == 1) return stepAction(steps.front());
    std::vector<engine::FiniteActionPtr> list;
    list.reserve(steps.size());
    for (const ScheduleStep& s : steps) list.push_back(stepAction(s));
    return engine::Sequence::create(std::move(list));
}

void playDemoRow(const DemoRow& row, engine::Sprite* arrow, engine::Sprite* brush,
                 engine::Ptr<engine::PointArray> points, std::function<void()> endCall, float posx,
                 float posy) {
    // Leaves before either sprite changes, and without making the end call.
    if (!arrow || !brush || !points || points->count() == 0) return;
    if (row.brushScale) {
        brush->setScaleX(static_cast<float>(double(posx) * row.brushScale->x));
        brush->setScaleY(static_cast<float>(double(posy) * row.brushScale->y));
    }
    // Comes after the two-axis scale, so it wins when a row sets both. Factor 0.5 with posx 1 and
    // posy 2 gives 0.75.
    if (row.uniformBrushScale) brush->setScale(*row.uniformBrushScale * (posx + posy) / 2.0f);
    if (row.arrowVisible) arrow->setVisible(true);

    std::vector<engine::FiniteActionPtr> arrowPath;
    if (row.showInPathSequence) arrowPath.push_back(engine::Show::create());
    arrowPath.push_back(engine::CardinalSplineTo::create(row.arrowDuration, points, 0));
    arrowPath.push_back(engine::Hide::create());
    arrow->runAction(engine::Sequence::create(std::move(arrowPath)));
    if (row.startAngle) arrow->setRotation(*row.startAngle);
    // Runs beside the path move, so a wait here delays turns but not the travel.
    if (auto s = scheduleAction(row.schedule)) arrow->runAction(s);
    if (auto s = scheduleAction(row.extraArrowSteps)) arrow->runAction(s);

    brush->runAction(engine::Sequence::create({
        engine::CardinalSplineTo::create(row.brushDuration, points, 0),
        engine::CallFunc::create(std::move(endCall)),
    }));
}

void playDemoRowOrEnd(const DemoRow& row, engine::Sprite* arrow, engine::Sprite* brush,
                      std::function<void()> endCall, float posx, float posy) {
    const std::vector<PathPoint>& path = rowPath(row);
    if (path.empty()) {
        engine::Log::instance().write("demo", "demonstration skipped: its path was not built");
        // Runs before this function returns, with both sprites untouched.
        if (endCall) endCall();
        return;
    }
    playDemoRow(row, arrow, brush, demoPoints(path, posx, posy), std::move(endCall), posx, posy);
}

void eraseStep(engine::RenderTexture* texture, engine::Sprite* brush, const engine::Node* layer,
               std::array<engine::Vec2, 2>& scratch) {
    if (!texture || !brush) return;
    scratch[0] = brush->position();
    scratch[1] = brush->position() - engine::Vec2(1, 1);
    if (layer) {
        scratch[0] = layer->convertToNodeSpace(scratch[0]);
        scratch[1] = layer->convertToNodeSpace(scratch[1]);
    }
    // The conversion affects just the stamp count, not where the brush is drawn. Without a layer d
    // is about 1.41, giving 2 stamps; a y scale of 0.1 makes it about 10.05, giving 11.
    const float d = scratch[0].distance(scratch[1]);
    int stamps = 0;
    while (stamps < kMaxErasePasses && float(stamps) < d) ++stamps;  // NaN: none
    texture->begin();
    for (int i = 0; i < stamps; ++i) brush->visit();
    texture->end();
}

}  // namespace tracing
