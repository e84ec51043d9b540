#include "engine/storage/storage.h"

#include <utility>

namespace kordo {
namespace {

/// A slider being dragged changes the store in every frame.
constexpr int kFramesBetweenSaves = kFramesPerSecond / 2;
/// A full or read-only folder is not likely to mend quickly, and every try is logged.
constexpr int kFramesAfterFailure = 60 * kFramesPerSecond;

}  // namespace

void Storage::open(std::string folder, UserFiles::Flush flush) {
  files_.useFolder(std::move(folder), std::move(flush));
  store_.load();
}

void Storage::onStage(Stage stage) {
  if (stage != Stage::FrameEnd) return;
  if (framesUntilSave_ > 0) {
    --framesUntilSave_;
  } else if (store_.hasUnsavedChanges() && !store_.inBatch()) {
    store_.save();
    framesUntilSave_ = store_.hasUnsavedChanges() ? kFramesAfterFailure : kFramesBetweenSaves;
  }
}

}  // namespace kordo
