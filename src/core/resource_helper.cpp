/*
 * Answers lookups over the lists set on the scene's registry, and reads one order's state once at
 * the start, so finishing that order later does not change the flag.
 */
#include "core/resource_helper.h"

#include "core/data/data_controller.h"
#include "core/helpers/lists.h"

namespace mg {
namespace {

std::string PickFigure(const std::vector<std::string>& figures, int number) {
  // The unsigned cast keeps a negative number from giving a negative index: with 4 figures, -1
  // picks index 3.
  return figures.empty() ? std::string() : figures[static_cast<unsigned>(number) % figures.size()];
}

}  // namespace

void ResourceHelper::Start() { IsDoneTask0_1_12 = Data().IsDoneTask("0_1_12"); }

bool ResourceHelper::CanEffectItemHightLightBlue(const std::string& ID) const {
  return Contains(EffectItemHightLightBlue, ID);
}

std::string ResourceHelper::GetCustomerFigure(int ID) const { return PickFigure(SDACustomer, ID); }

std::string ResourceHelper::GetCustomerFigureDaily(int ID) const { return PickFigure(SDACustomerDaily, ID); }

}  // namespace mg
