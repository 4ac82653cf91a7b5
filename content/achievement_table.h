/*
 * Declares the achievement table's filler; a forward declaration suffices for its reference
 * parameter.
 */
#pragma once

namespace Corvel {
class AchievementSystemInfo;
}

namespace content {

void FillAchievementTable(Corvel::AchievementSystemInfo& a_Table);

} // namespace content
