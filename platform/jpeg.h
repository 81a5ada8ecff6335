#pragma once
// Decodes a JPEG picture with libjpeg into 8-bit RGB pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

// Throws RztError naming the picture when the data is not a whole JPEG.
DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& name);
