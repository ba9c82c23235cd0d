/*
 * Records how the one screenshot attempt went; both outcomes set done_, so a failed write is not
 * retried.
 */
#include "platform/present/screenshot_request.h"

namespace sg {

bool ScreenshotRequest::Write(const PixelImage& image) {
  done_ = true;
  written_ = WritePng(image, path_);
  if (!written_)
    error_ = "cannot write the file";
  return written_;
}

void ScreenshotRequest::Fail(std::string why) {
  done_ = true;
  error_ = std::move(why);
}

}  // namespace sg
