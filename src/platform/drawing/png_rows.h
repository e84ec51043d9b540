#pragma once

#include <png.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace kordo {

/// Reads a PNG file one row at a time, so that a large page never has to be in memory as a whole.
class PngRows {
public:
  explicit PngRows(const std::filesystem::path& file);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  /// 0xAARRGGBB with straight alpha. Empty after the last row, or after a fault.
  std::span<const std::uint32_t> next();
  /// Empty while all is well.
  const std::string& problem() const { return problem_; }

private:
  void readHeader();

  std::ifstream file_;
  std::string problem_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<std::uint32_t> row_;
  std::uint32_t rowsLeft_ = 0;
};

}  // namespace kordo
