#pragma once

namespace engine {

// The C library's heap, kept from holding on to what the program frees. Large
// blocks (pictures, canvases, textures) are each mapped apart, so that freeing
// one gives its pages back at once; and what a scene change freed between
// smaller blocks goes back to the system instead of staying resident.
class ProcessMemory {
public:
    // Once, before the first large block.
    static void MapLargeBlocksApart();
    // After a scene change has freed the scene left.
    static void ReturnFreedPages();
};

}  // namespace engine
