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

// A folder of this process for targets that need real files (a save's rename, a
// box's folder): in /dev/shm where there is one, so that nothing reaches the disk.
// It goes when the process exits or a target fails; a run that ends otherwise (a
// sanitizer report, a timeout) leaves it, and the next run of any target removes
// it once its process is gone.
QString kessaFuzzFolder();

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
