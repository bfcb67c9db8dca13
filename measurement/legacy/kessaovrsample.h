#ifndef KESSAOVRSAMPLE_H
#define KESSAOVRSAMPLE_H

// One value of a legacy recording: x is its index (bar index of a peak value,
// running index of a high-resolution sample), y its value in micrometres.
struct KessaOVRSample
{
    int x = 0;
    int y = 0;
};

#endif // KESSAOVRSAMPLE_H
