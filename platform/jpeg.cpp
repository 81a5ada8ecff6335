/*
 * Decodes a JPEG held in memory into top-to-bottom RGB rows with libjpeg, turning every fatal
 * error and every corrupt-data warning into an RztError. The jump buffer is set before any libjpeg
 * call, so OnFatalError's longjmp lands in the block that destroys the decompressor and throws
 * with the library's formatted message.
 */
#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "base/errors.h"

namespace {

// libjpeg reports fatal errors through error_exit; jump back out of the
// decoder with the library's own message instead of letting it exit().
struct ErrorManager {
    // Must stay the first member: OnFatalError casts the library's error pointer back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// A truncated picture makes libjpeg warn and pad with grey; treat it as corrupt.
void OnWarning(j_common_ptr info, int level)
{
    // libjpeg passes -1 for warnings and 0 or more for trace messages, which are ignored.
    if (level < 0) OnFatalError(info);
}

}  // namespace

DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& name)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatalError;
    errors.base.emit_message = OnWarning;

    DecodedPicture picture;
    // Returns non-zero only when a longjmp comes back here.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        throw RztError("The picture " + name + " is not a valid JPEG image (" + errors.message + ")");
    }
    if (size == 0) {
        snprintf(errors.message, sizeof errors.message, "empty file");
        std::longjmp(errors.escape, 1);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Set after the header and before the start, so every picture comes out with three bytes a
    // pixel, as the buffer below is sized.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    while (info.output_scanline < info.output_height) {
        // Each row is decoded straight into its place in rgb, at scanline times width times three
        // bytes.
        JSAMPROW row = picture.rgb.data() + static_cast<std::size_t>(info.output_scanline) * picture.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}
