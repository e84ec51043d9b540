#include "platform/drawing/png_rows.h"

#include <bit>
#include <csetjmp>

// libpng reports a fault by jumping back to the last setjmp, so no function in between may own anything.

namespace kordo {
namespace {

static_assert(std::endian::native == std::endian::little, "Rows are read as the bytes B, G, R, A.");

void onFault(png_structp png, png_const_charp what) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = what;
  png_longjmp(png, 1);
}

void readBytes(png_structp png, png_bytep bytes, std::size_t count) {
  auto& file = *static_cast<std::ifstream*>(png_get_io_ptr(png));
  if (!file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count))) {
    png_error(png, "its page is missing or cut short");
  }
}

}  // namespace

PngRows::PngRows(const std::filesystem::path& file)
    : file_(file, std::ios::binary),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &problem_, onFault, nullptr)),
      info_(png_create_info_struct(png_)) {
  if (info_) readHeader();
}

PngRows::~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }

void PngRows::readHeader() {
  if (setjmp(png_jmpbuf(png_))) return;
  png_set_read_fn(png_, &file_, readBytes);
  // The file's own checksums already cover the data, and this second one is a good share of the work.
  png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png_, info_);
  if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) png_error(png_, "its page is interlaced");
  png_set_expand(png_);
  png_set_strip_16(png_);
  png_set_gray_to_rgb(png_);
  png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png_);
  row_.resize(png_get_image_width(png_, info_));
  rowsLeft_ = png_get_image_height(png_, info_);
}

std::span<const std::uint32_t> PngRows::next() {
  if (rowsLeft_ == 0 || !problem_.empty()) return {};
  if (setjmp(png_jmpbuf(png_))) return {};
  png_read_row(png_, reinterpret_cast<png_bytep>(row_.data()), nullptr);
  --rowsLeft_;
  return row_;
}

}  // namespace kordo
