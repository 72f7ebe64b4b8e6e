// A picture file of the gallery: PNG or JPEG bytes, or anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    (void)engine::ImageCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
