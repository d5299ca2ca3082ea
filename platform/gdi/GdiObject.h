#pragma once

#include <algorithm>
#include <vector>

class SelectionSlot;

// Base of the objects a device context can select (bitmaps, palettes, fonts). Destroying an
// object that is still selected somewhere empties those selections, so no device context is
// ever left pointing at freed memory. Objects neither copy nor move: they are owned where
// they were made (usually a unique_ptr) and selected by address.
class GdiObject {
 public:
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  bool isSelected() const { return !holders_.empty(); }

 protected:
  GdiObject() = default;
  ~GdiObject();

 private:
  friend class SelectionSlot;
  std::vector<SelectionSlot*> holders_;
};

// One device context's hold on a selected object.
class SelectionSlot {
 public:
  SelectionSlot() = default;
  SelectionSlot(const SelectionSlot&) = delete;
  SelectionSlot& operator=(const SelectionSlot&) = delete;
  ~SelectionSlot() { set(nullptr); }

 protected:
  GdiObject* object() const { return object_; }
  void set(GdiObject* object) {
    if (object_) std::erase(object_->holders_, this);
    object_ = object;
    if (object_) object_->holders_.push_back(this);
  }

 private:
  friend class GdiObject;
  GdiObject* object_ = nullptr;
};

inline GdiObject::~GdiObject() {
  for (SelectionSlot* holder : holders_) holder->object_ = nullptr;
}

template <typename T>
class Selection : public SelectionSlot {
 public:
  T* get() const { return static_cast<T*>(object()); }
  // Selects `next` and gives what was selected before.
  T* exchange(T* next) {
    T* previous = get();
    set(next);
    return previous;
  }
};
