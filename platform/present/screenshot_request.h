#pragma once

#include <string>

#include "platform/render/image.h"

namespace sg {

// The command line's --screenshot FILE --at S: the first frame whose real time has reached S
// seconds is written once; later frames are left alone.
class ScreenshotRequest {
 public:
  ScreenshotRequest(std::string path, double at) : path_(std::move(path)), at_(at) {}

  bool requested() const { return !path_.empty(); }
  bool DueAt(double realtime) const { return requested() && !done_ && realtime + 1e-9 >= at_; }
  // Writes the picture; afterwards nothing is due any more, whatever the outcome.
  bool Write(const PixelImage& image);
  void Fail(std::string why);

  bool done() const { return done_; }
  bool written() const { return written_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  double at_ = 0;
  bool done_ = false;
  bool written_ = false;
  std::string error_;
};

}  // namespace sg
