// Three facts about the player that analytics keeps as user properties: the days since the first visit to
// the board, the days played, and the paying class. Each is sent only when it has changed.
#pragma once

namespace mg {

inline constexpr char RETENT_TYPE[] = "retent_type";
inline constexpr char DAYS_PLAYER[] = "days_played";
inline constexpr char PAYING_TYPE[] = "paying_type";

// At each visit to the board.
void ReportPlayHistory();

}  // namespace mg
