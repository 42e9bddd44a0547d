/*
 * Fills the two columns of the home screen and ties the starter pack's opening to the end of
 * loading. The builders run in the order in which their icons are to stand in each column. A small
 * component on the pack icon's node listens for the message and passes it on to the icon.
 */
#include "monetization/pack_offers/home_offers.h"

#include "core/bus/message_manager.h"
#include "monetization/daily_pack/daily_pack_view.h"
#include "monetization/lucky_gift/lucky_gift_view.h"
#include "monetization/pack_offers/pack_offers_view.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/relax/relax_corner_view.h"
#include "monetization/remove_ads/remove_ads.h"

namespace mg {
namespace {

class OpenStarterAfterLoading : public Component, public IMessageHandle {
 public:
  Ref<StarterPackIcon> icon;

  void Handle(const Message&) override {
    // The icon is tested first because the reference may be empty when the message comes.
    if (icon) icon->CheckOpenPanelStater();
  }

 private:
  void Start() override { Subscribe(*this, {Msg::OnLoadingCompleted}); }
};

}  // namespace

StarterPackIcon& BuildHomeOffers(Node& leftColumn, Node& rightColumn) {
  StarterPackIcon& packs = BuildStarterPackIcon(leftColumn);
  // The icon must be set here, or the handler would do nothing.
  packs.node().Add<OpenStarterAfterLoading>().icon = packs;
  BuildDailyOfferIcon(leftColumn);
  BuildRemoveAdsIcon(leftColumn);
  BuildRelaxCornerIcon(rightColumn);
  BuildCharacterGift(rightColumn);
  return packs;
}

}  // namespace mg
