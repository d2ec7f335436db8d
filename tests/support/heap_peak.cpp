/*
 * Replaces the global operator new and delete so that each allocation adds its block's usable size
 * to a running total and raises a recorded peak, and each release subtracts the same size.
 * HeapPeak resets the peak to the current total when made, and Rise gives the peak minus that
 * start.
 */
#include "tests/support/heap_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) noexcept {
  // A zero-byte request still gets a distinct block.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) return nullptr;
  // The usable size can exceed the request, and Release subtracts the same figure, so the total
  // balances.
  const std::size_t now = held += malloc_usable_size(block);
  // Raises peak only while now exceeds it; a failed exchange reloads most and retries.
  for (std::size_t most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
  }
  return block;
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  held -= malloc_usable_size(block);
  std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Release(block);
}

namespace qm::test {

HeapPeak::HeapPeak() : start_(held) {
  // Forgets any earlier peak, so Rise starts at 0.
  peak = start_;
}

std::size_t HeapPeak::Rise() const {
  return peak - start_;
}

}  // namespace qm::test
