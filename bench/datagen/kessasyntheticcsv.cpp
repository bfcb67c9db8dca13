/*
 * Generates sample text from a seeded generator, one line per time step: three lead-in samples,
 * then periods that each open with a mark line and follow one sine wave with noise.
 */
#include "kessasyntheticcsv.h"

#include <cmath>
#include <random>

namespace {

void line(QByteArray &text, int time, int mark, int value)
{
    // value = 4096 - 256 * high - low
    const int raw = 4096 - value;
    // A value of 2000 gives raw 2096, written as 8 and 48.
    text += QByteArray::number(time) + '\t' + "0\t" + QByteArray::number(mark) + '\t'
            + QByteArray::number(raw / 256) + '\t' + QByteArray::number(raw % 256) + "\r\n";
}

} // namespace

QByteArray KessaSyntheticCsv::text(int periods, int samplesPerPeriod, unsigned int seed)
{
    std::mt19937 random(seed);
    QByteArray text;
    int time = 0;
    for (int i = 0; i < 3; ++i)
        line(text, time++, 0, 2000 + int(random() % 50));
    for (int p = 0; p < periods; ++p) {
        // Marks alternate between 1 and 2, starting with 1.
        line(text, time++, p % 2 == 0 ? 1 : 2, 2000);
        for (int s = 0; s < samplesPerPeriod; ++s) {
            const double shape = 300.0 * std::sin(2.0 * M_PI * s / qMax(1, samplesPerPeriod));
            line(text, time++, 0, 2000 + int(shape) + int(random() % 20));
        }
    }
    return text;
}
