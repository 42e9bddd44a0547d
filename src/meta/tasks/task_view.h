// How the task list ("TaskList": rows "Task", with "Finish" or "Go") and a task's popup ("TaskDetail":
// "Claim", or "Start" and "Close") look.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class TaskDetailPanel;

Node& BuildTaskList(Node& parent);
// Opened through TaskDetailPanel::Spawn.
TaskDetailPanel& BuildTaskDetail(Node& parent);

}  // namespace mg
