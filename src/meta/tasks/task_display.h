// What the task list and the task's popup show alike.
#pragma once

#include <string>

#include "core/records/table_rows.h"
#include "engine/scene/node.h"

namespace mg {

class DisplayItem;

std::string TaskTitle(const GameTask& task);
// 0 when the task names none.
int RequiredLevel(const GameTask& task);
// A cell for each needed item, with how many of it the player owns.
void AddNeedCells(const GameTask& task, const Template<DisplayItem>& cellTemplate, Node& parent);

}  // namespace mg
