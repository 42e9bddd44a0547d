// A cell of the board, as the board, the items and the screens see it. It holds at most one item, whose node
// is a child of the cell's.
#pragma once

#include "core/records/ingame_item_data.h"
#include "engine/scene/component.h"

namespace mg {

class IItem;

class IHolder : public Component {
 public:
  virtual Point GetPoint() = 0;
  // A cell whose item is lifted counts as empty.
  virtual bool IsEmptyHolder() = 0;
  // Both are null for an empty cell.
  virtual ItemPtr GetChildIngameItemData() = 0;
  virtual IItem* GetIItem() = 0;
  virtual void SetIItem(IItem* item) = 0;
  Node& GetTransform() const { return node(); }
  // On the stage.
  virtual Vec2 GetPosition() const = 0;
};

}  // namespace mg
