#include "platform/DrawList.h"

namespace hf {

DrawItem& DrawList::Add(DrawItem::Kind kind) {
    if (count_ == items_.size()) items_.emplace_back();
    DrawItem& item = items_[count_++];
    item.kind = kind;
    item.color = Color{};
    item.sprite = nullptr;
    item.text.clear();
    item.points.clear();
    return item;
}

}  // namespace hf
