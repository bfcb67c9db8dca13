#include "kessabarsample.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESSA_BAR_BLOCKS_POISONED
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KESSA_BAR_BLOCKS_POISONED
#endif
#ifdef KESSA_BAR_BLOCKS_POISONED
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Each thread fills a block of its own, bar after bar; a freed cell is not
// reused. A block lives while a bar in it does or a thread still fills it: its
// count holds one for each cell and one for the filling thread, and whoever
// drops the last one frees it, on whatever thread. The cells are counted when
// the block is made, so that taking one is no atomic operation; a thread that
// ends before its block is full drops the cells it did not hand out. Blocks are
// aligned to their size, so a bar finds its block from its own address.
const std::size_t kBlockSize = 64 * 1024;
const std::size_t kCellSize = sizeof(KessaBarSample);
const std::size_t kFirstCell = 64;
const std::size_t kCells = (kBlockSize - kFirstCell) / kCellSize;

static_assert(kCellSize % alignof(KessaBarSample) == 0, "cells keep the bar's alignment");

struct Block
{
    std::atomic<std::size_t> holders;
};

static_assert(sizeof(Block) <= kFirstCell, "the count fits before the first cell");

char *cell(Block *block, std::size_t index)
{
    return reinterpret_cast<char *>(block) + kFirstCell + index * kCellSize;
}

void drop(Block *block, std::size_t count)
{
    if (block->holders.fetch_sub(count, std::memory_order_acq_rel) != count)
        return;
#ifdef KESSA_BAR_BLOCKS_POISONED
    ASAN_UNPOISON_MEMORY_REGION(block, kBlockSize);
#endif
    block->~Block();
    std::free(block);
}

struct Filling
{
    Block *block = nullptr;
    std::size_t next = 0;

    ~Filling()
    {
        if (block)
            drop(block, kCells - next + 1);
        block = nullptr;
    }

    void *take()
    {
        if (!block || next == kCells) {
            void *bytes = std::aligned_alloc(kBlockSize, kBlockSize);
            if (!bytes)
                throw std::bad_alloc();
            if (block)
                drop(block, 1);
            block = new (bytes) Block{{kCells + 1}};
            next = 0;
#ifdef KESSA_BAR_BLOCKS_POISONED
            ASAN_POISON_MEMORY_REGION(cell(block, 0), kCells * kCellSize);
#endif
        }
        char *bar = cell(block, next++);
#ifdef KESSA_BAR_BLOCKS_POISONED
        ASAN_UNPOISON_MEMORY_REGION(bar, kCellSize);
#endif
        return bar;
    }
};

thread_local Filling filling;

} // namespace

void *KessaBarSample::operator new(std::size_t size)
{
    // A derived type of another size takes the heap.
    if (size != kCellSize)
        return ::operator new(size);
    return filling.take();
}

void KessaBarSample::operator delete(void *pointer, std::size_t size) noexcept
{
    if (!pointer)
        return;
    if (size != kCellSize) {
        ::operator delete(pointer);
        return;
    }
#ifdef KESSA_BAR_BLOCKS_POISONED
    ASAN_POISON_MEMORY_REGION(pointer, kCellSize);
#endif
    drop(reinterpret_cast<Block *>(reinterpret_cast<std::uintptr_t>(pointer) & ~std::uintptr_t(kBlockSize - 1)), 1);
}
