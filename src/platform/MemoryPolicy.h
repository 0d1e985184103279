#pragma once

#include <cstddef>

// How the program's memory allocator keeps and returns memory, set once at
// program start, before anything is allocated; and memory asked for ahead.
namespace MemoryPolicy {

// Blocks under 16 MB come from the heap, and freed memory up to 16 MB stays
// with the program, so an action that builds and drops a few megabytes (a
// list of every player, a page of a report) finds its memory ready the next
// time instead of asking the system for it page by page. Without it the
// allocator's own limits slide with what the program did before, and the
// same list took four times as long in one run as in the next. Larger blocks,
// and freed memory beyond the 16 MB, go back to the system, so the program
// does not keep what it no longer uses over a day.
// The heap takes 14 MB ahead of what it holds, at once, and asks for them in
// 2 MB pages where the system has them: a page is only in memory once
// touched, and a start-up touches some 8 MB of new heap, where every first
// touch of a 4 KB page stops for the system (about 10 microseconds on a
// virtual machine) and of a 2 MB page once for all of it.
// SQLite keeps no count of the memory it uses: the count takes a lock that
// every connection shares at each allocation, and the opening of a file
// reads it on two connections at once.
void apply();

// Asks the system at once for the memory pages of a block about to be
// written whole, rather than page by page as the writing first reaches each:
// every first write to a page stops for the system (about 10 microseconds a
// page on a virtual machine, against a tenth of that asked together). What
// the block holds is left as it is; where the system cannot, nothing is done.
void readyPages(void* block, std::size_t bytes);

// Readies `bytes` of the calling thread's heap ahead of the allocations
// that are about to fill it: asked for at once, in 2 MB pages where the
// system has them. On a virtual machine even a page asked for ahead is slow
// at its first write (4 MB took 5 ms written after being asked for, against
// 0.07 ms in 2 MB pages).
void readyHeap(std::size_t bytes);

// Gives the system back the freed memory every thread's heap holds, but for
// the reserve ahead of the program's own heap.
void returnFreed();

} // namespace MemoryPolicy
