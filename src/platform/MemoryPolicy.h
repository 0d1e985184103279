#pragma once

// How the program's memory allocator keeps memory, set once at program start
// (main() calls it before anything else). Without it the program works the
// same, only slower to start and to redo large actions.
namespace MemoryPolicy {

// With the GNU C library, and not under a sanitizer (which brings an
// allocator of its own), sets:
// - Blocks under 32 MB come from the heap, and the heap gives back its free
//   end only once that end passes 64 MB. The allocator would otherwise map a
//   block apart and give it back when freed, and learn only slowly, block by
//   block, to keep such blocks: an action that builds and drops
//   megabytes (a list of every player, a picture of the whole board) would
//   ask the system for its pages anew each time. These are the limits the
//   allocator itself reaches when it learns: a block from 32 MB up is still
//   mapped apart (unless memory the heap keeps free holds it) and goes back
//   when freed, so the program does not keep over a day what one very large
//   action used.
// - The heap takes 14 MB ahead of what it holds, at once, and asks for them
//   in 2 MB pages where the system has them: a page is only in memory once
//   touched, and a start-up touches several megabytes of new heap, stopping
//   for the system at the first touch of every small page but only once for
//   a large one.
// - SQLite keeps no count of the memory it uses: the count takes a lock at
//   each allocation that every connection shares.
// Elsewhere it does nothing. Calling it again, or late, does no harm.
void apply();

} // namespace MemoryPolicy
