#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace sg {

// Surface properties of a renderer, compared by identity where games swap or compare them. The
// colour property every game uses is "_Color". Unlit materials ignore the light (flat UI-like 3D).
class Material {
 public:
  explicit Material(std::string name = "Default", Color color = Color::White())
      : name_(std::move(name)) {
    colors_["_Color"] = color;
  }

  static std::shared_ptr<Material> Create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
  }

  const std::string& name() const { return name_; }
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  Color GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::White();
  }
  void SetColor(std::string_view property, Color c) {
    colors_.insert_or_assign(std::string(property), c);
  }
  bool HasProperty(std::string_view property) const {
    return colors_.find(property) != colors_.end();
  }

  bool unlit = false;
  float emission = 0;  // 0..1: glows regardless of the light

  // A copy with its own identity (a per-object material instance).
  std::shared_ptr<Material> Instance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ += " (Instance)";
    return copy;
  }

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace sg
