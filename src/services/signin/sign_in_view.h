// The account popups: sign-in with its states, log-out, delete account, gift code, and data consent.
#pragma once

namespace mg {

class Node;
class LoginPanelController;
class GiftCodePanel;
class GDPRPopup;

LoginPanelController& BuildLoginPanel(Node& parent);
LoginPanelController& BuildLogOutPopup(Node& parent);
LoginPanelController& BuildDeleteAccountPopup(Node& parent);
GiftCodePanel& BuildGiftCodePanel(Node& parent);
GDPRPopup& BuildConsentPopup(Node& parent);

}  // namespace mg
