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

int step(const StageCoefficients &c, int sample)
{
    History &h = s_history;
    h.x0 = h.x1;
    h.x1 = h.x2;
    h.x2 = sample / kInputGain;
    h.y0 = h.y1;
    h.y1 = h.y2;
    h.y2 = ((h.x0 + h.x2) - c.middleInputTap * h.x1) + kOlderOutputTap * h.y0 + c.newerOutputTap * h.y1;
    return int(h.y2);
}

// Runs one stage over the list in place, after the warm-up passes on the same data.
template <typename List>
void runStage(KessaButterworthFilter &filter, int (KessaButterworthFilter::*stage)(int), List &list)
{
    s_history = History();
    const int n = list.size();
    for (int fed = 0; fed < kWarmUpSamples; fed += n) {
        for (int i = 0; i < n; ++i)
            (filter.*stage)(int(list[i]));
    }
    for (int i = 0; i < n; ++i)
        list[i] = unsigned((filter.*stage)(int(list[i])));
}
} // namespace

int KessaButterworthFilter::filter1Hz(int sample)
{
    return step(k1HzStage, sample);
}

int KessaButterworthFilter::filter2Hz(int sample)
{
    return step(k2HzStage, sample);
}

void KessaButterworthFilter::filter(QSharedPointer<KessaRawData> in, QSharedPointer<KessaRawData> out)
{
    auto working = in->data;
    if (working.size() < kMinimumSamples || (m_flags & (Filter1Hz | Filter2Hz)) == 0) {
        out->data = working;
        return;
    }
    if (m_flags & Filter1Hz)
        runStage(*this, &KessaButterworthFilter::filter1Hz, working);
    if (m_flags & Filter2Hz)
        runStage(*this, &KessaButterworthFilter::filter2Hz, working);
    // A negative count is no sample; as an unsigned bit pattern it would wreck the
    // later stages. Between the stages it stays negative.
    for (auto &sample : working) {
        if (int(sample) < 0)
            sample = 0;
    }
    out->data = working;
}
