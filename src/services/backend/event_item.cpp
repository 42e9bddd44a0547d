/*
 * Collects an event's parameters in order and writes them as one JSON object, every value as a
 * text.
 */
#include "services/backend/event_item.h"

#include <algorithm>

#include "engine/data/json_writer.h"

namespace mg {

void EventItem::AddParameter(Parameter parameter) {
  // Adding a=1, b=2 and then a=3 leaves a=3, b=2, so no name is written twice.
  const auto earlier = std::ranges::find(parameters, parameter.name, &Parameter::name);
  if (earlier == parameters.end()) {
    parameters.push_back(std::move(parameter));
  } else {
    *earlier = std::move(parameter);
  }
}

std::string EventItem::ToJson() const {
  JsonWriter out;
  out.BeginObject();
  out.FieldName("eventName");
  out.String(eventName);
  out.FieldName("parameters");
  out.BeginObject();
  for (const Parameter& parameter : parameters) {
    out.Key(parameter.name);
    out.String(parameter.value);
  }
  out.EndObject();
  out.EndObject();
  return out.Take();
}

}  // namespace mg
