#include "kessabutterworthfilter.h"

#include "kessarawdata.h"

namespace {
// Lists shorter than this pass unchanged.
const int kMinimumSamples = 21;
// The warm-up feeds whole passes until this many samples settled the stage.
const int kWarmUpSamples = 500;

const double kInputGain = 1.015709255;
const double kOlderOutputTap = -0.9690674172;

struct StageCoefficients
{
    double middleInputTap;
    double newerOutputTap;
};
const StageCoefficients k1HzStage = {1.9962997354, 1.965424382};
const StageCoefficients k2HzStage = {1.9844742223, 1.9537817657};

struct History
{
    double x0 = 0.0, x1 = 0.0, x2 = 0.0;
    double y0 = 0.0, y1 = 0.0, y2 = 0.0;
};
History s_history;

inline int step(History &h, const StageCoefficients &c, int sample)
{
    h.x0 = h.x1;
    h.x1 = h.x2;
    h.x2 = sample / kInputGain;
    h.y0 = h.y1;
    h.y1 = h.y2;
    h.y2 = ((h.x0 + h.x2) - c.middleInputTap * h.x1) + kOlderOutputTap * h.y0 + c.newerOutputTap * h.y1;
    return int(h.y2);
}

// Runs one stage from input into output (which may be the same list), after the
// warm-up passes on the same data. The history is worked on in a local copy (it
// stays in registers) and left in the shared one, as the steps one by one would
// leave it. Samples are read as ints: between the stages a negative result stays
// negative.
template <typename Input, typename Output>
void runStage(const StageCoefficients &c, const Input &input, Output &output)
{
    History h;
    const int n = input.size();
    for (int fed = 0; fed < kWarmUpSamples; fed += n) {
        for (auto it = input.constBegin(); it != input.constEnd(); ++it)
            step(h, c, int(*it));
    }
    auto target = output.begin(); // detaches before input is read
    for (auto it = input.constBegin(); it != input.constEnd(); ++it, ++target)
        *target = unsigned(step(h, c, int(*it)));
    s_history = h;
}
} // namespace

int KessaButterworthFilter::filter1Hz(int sample)
{
    return step(s_history, k1HzStage, sample);
}

int KessaButterworthFilter::filter2Hz(int sample)
{
    return step(s_history, k2HzStage, sample);
}

void KessaButterworthFilter::filter(QSharedPointer<KessaRawData> in, QSharedPointer<KessaRawData> out)
{
    const auto &samples = in->data;
    if (samples.size() < kMinimumSamples || (m_flags & (Filter1Hz | Filter2Hz)) == 0) {
        out->data = samples;
        return;
    }
    // Written in place when out already has the length: no allocation per call.
    auto &result = out->data;
    if (result.size() != samples.size())
        result = samples;
    if (m_flags & Filter1Hz)
        runStage(k1HzStage, samples, result);
    if (m_flags & Filter2Hz)
        runStage(k2HzStage, (m_flags & Filter1Hz) ? result : samples, result);
    // A negative count is no sample; as an unsigned bit pattern it would read as a
    // count near 4.29e9 in the later stages of the chain.
    for (auto &sample : result) {
        if (int(sample) < 0)
            sample = 0;
    }
}
