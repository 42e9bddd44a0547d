// The templates of the energy popup and the gem exchange.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class BuyEnergyController;
class CashExchangeController;

BuyEnergyController& BuildBuyEnergyPopup(Node& parent);
CashExchangeController& BuildCashExchangePopup(Node& parent);

}  // namespace mg
