// The host core's hot paths: posing one finger joint and reading its world rotation, and the
// channel sets of applying one pose preset (~1,300 values) to a Genesis 8 figure.
#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <benchmark/benchmark.h>

#include <QtMath>

#include <memory>
#include <vector>

namespace {


// A chain of depth nodes, each turned a little, with the last one returned.
DzNode *buildChain(DzNode *root, int depth)
{
    // The root counts towards the depth: depth 10 adds joint1 to joint9 below it, and a depth of 1
    // or less returns the root itself.
    DzNode *last = root;
    for (int i = 1; i < depth; ++i) {
        auto *b = new DzBone(QString("joint%1").arg(i));
        b->setOrigin(DzVec3(0, float(i) * 3.0f, 0));
        b->getZRotControl()->setValue(0, 5.0f);
        last->addNodeChild(b);
        last = b;
    }
    return last;
}

// Each pass changes the joint's own rotation before reading its world rotation, so the read never
// follows an unchanged pose.
void setRotationReadWorld(benchmark::State &state, DzNode *joint)
{
    double angle = 0.0;
    for (auto _ : state) {
        // Climbs in steps of 0.01 and returns to 0 once past 1.0, so two passes in a row never set
        // the same angle.
        angle = angle > 1.0 ? 0.0 : angle + 0.01;
        joint->setLocalRot(0, DzQuat(DzVec3(1, 0, 0), angle));
        benchmark::DoNotOptimize(joint->getWSRot(0));
    }
}

void BM_FingerJoint_HandBuiltChain10(benchmark::State &state)
{
    dzInitCore();
    // Owns the chain's root for the whole run; the measured joint is only a borrowed pointer into
    // it.
    auto root = std::make_unique<DzSkeleton>("chain");
    setRotationReadWorld(state, buildChain(root.get(), 10));
}
BENCHMARK(BM_FingerJoint_HandBuiltChain10);

void BM_FingerJoint_Genesis8Female_lIndex3(benchmark::State &state)
{
    dzInitCore();
    std::unique_ptr<DzSkeleton> figure(DzFigureFactory::createFigure("Genesis8Female"));
    // A missing figure gives a null joint too, so the one test below covers both cases and skips
    // the run.
    DzBone *joint = figure ? figure->findBone("lIndex3") : nullptr;
    if (!joint) {
        state.SkipWithError("the Genesis8Female figure is not available");
        return;
    }
    setRotationReadWorld(state, joint);
}
BENCHMARK(BM_FingerJoint_Genesis8Female_lIndex3);

// The channels a full pose preset writes: every bone's rotation and translation, then every
// figure control, 1,300 in all.
std::vector<DzFloatProperty *> presetChannels(DzSkeleton *figure)
{
    // Borrowed pointers, usable only while the figure lives.
    std::vector<DzFloatProperty *> all;
    for (int i = 0; i < figure->getNumBones(); ++i) {
        DzBone *b = figure->getBone(i);
        for (DzFloatProperty *p : {b->getXRotControl(), b->getYRotControl(), b->getZRotControl(),
                                   b->getXPosControl(), b->getYPosControl(), b->getZPosControl()})
            all.push_back(p);
    }
    // Properties that are not float channels fail the cast and are left out.
    for (int i = 0; i < figure->getNumProperties(); ++i)
        if (auto *p = qobject_cast<DzFloatProperty *>(figure->getProperty(i)))
            all.push_back(p);
    // Brings the list to exactly 1,300: a longer one is cut, a shorter one starts over. With 500
    // channels, the last slot takes 1299 % 500 = 299. An empty list ends the loop at once, before
    // the modulo could divide by zero.
    std::vector<DzFloatProperty *> out;
    for (size_t i = 0; out.size() < 1300 && !all.empty(); ++i)
        out.push_back(all[i % all.size()]);
    return out;
}

void BM_PoseChannelSets1300(benchmark::State &state)
{
    dzInitCore();
    const bool inHold = state.range(0) != 0;
    std::unique_ptr<DzSkeleton> figure(DzFigureFactory::createFigure("Genesis8Female"));
    if (!figure) {
        state.SkipWithError("the Genesis8Female figure is not available");
        return;
    }
    const std::vector<DzFloatProperty *> channels = presetChannels(figure.get());
    float value = 0.0f;
    for (auto _ : state) {
        value = value > 1.0f ? 0.0f : value + 0.125f;  // every set really changes the value
        if (inHold) {
            // The hold lives only in this block, so it has ended before the stack is cleared
            // below.
            DzUndoStackHold hold;
            for (DzFloatProperty *p : channels)
                p->setValue(0, value);
            hold.accept("tarnwick_stack");
        } else {
            for (DzFloatProperty *p : channels)
                p->setValue(0, value);
        }
        if (inHold) {
            // Drops the pass's undo step off the clock; otherwise the stack would grow with the
            // number of iterations.
            state.PauseTiming();
            dzUndoStack->clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(channels.size()));
}
// Argument 0 sets the channels directly, 1 inside an undo hold; the difference is the cost of
// recording undo.
BENCHMARK(BM_PoseChannelSets1300)->ArgName("inUndoHold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
