// The HUD that both scenes share: the top bar and the scene's UIController.
//
//   Hud hud = BuildHud(scene);
//   hud.ui.goBtnPlay = play.node();
//   hud.ui.AniLeft = AddSideMenuAnimator(leftButtons, SideMenu::Left);
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Animator;
class TopBarController;
class UIController;

inline constexpr float kTopBarHeight = 170;

struct Hud {
  TopBarController& topBar;
  UIController& ui;
};

// The bar lies along the top edge of `parent`. Its buttons are "Level", "Energy", "Coins" and "Shop".
Hud BuildHud(Node& parent);

enum class SideMenu { Left, Right, BottomLeft, BottomRight, TopRight };

// Gives a group of buttons the two states in which UIController slides it on and off the screen.
Animator& AddSideMenuAnimator(Node& group, SideMenu menu);

}  // namespace mg
