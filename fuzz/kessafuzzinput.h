#ifndef KESSAFUZZINPUT_H
#define KESSAFUZZINPUT_H

#include <QString>

#include <cstddef>
#include <cstdint>

// The readers take paths: each input goes into one memory file that they open
// by its /proc path, so no input touches the disk.
class KessaFuzzInput
{
public:
    KessaFuzzInput();
    ~KessaFuzzInput();

    // Replaces the file's content; aborts when the memory file cannot be written.
    void set(const uint8_t *data, size_t size);
    QString path() const;

    // Drops Qt's and protobuf's diagnostics: the readers are chatty about bad
    // input by design, and printing would slow the runs.
    static void silenceDiagnostics();

private:
    KessaFuzzInput(const KessaFuzzInput &) = delete;
    KessaFuzzInput &operator=(const KessaFuzzInput &) = delete;

    int m_fd;
    QString m_path;
};

// Quiets the diagnostics (KessaFuzzInput::silenceDiagnostics()) and names the
// target for kessaFuzzFail(); every target's LLVMFuzzerInitialize calls it first.
void kessaFuzzStart(const char *targetName);

// A finding: prints "<target name>: <why>" and aborts, so libFuzzer keeps the input.
[[noreturn]] void kessaFuzzFail(const char *why);

// The LLVMFuzzerInitialize of a target that needs nothing more than kessaFuzzStart().
#define KESSA_FUZZ_INITIALIZE(targetName)                    \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)     \
    {                                                        \
        kessaFuzzStart(targetName);                          \
        return 0;                                            \
    }

#endif // KESSAFUZZINPUT_H
