// How the two lucky gifts look. Each joins a row or a column of icons as "LuckyGift", and takes no room
// there while it is away.
#pragma once

namespace mg {

class CharacterGift;
class IngameLuckyGift;
class Node;

CharacterGift& BuildCharacterGift(Node& icons);
IngameLuckyGift& BuildIngameLuckyGift(Node& icons);

}  // namespace mg
