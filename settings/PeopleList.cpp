/*
 * Edits a list of people in memory, checking each addition before it touches the list.
 */
#include "settings/PeopleList.h"

#include <algorithm>

std::optional<PeopleList::Refusal> PeopleList::Add(const QString& typedName, int32_t birthDay) {
  // Tested before the name is trimmed, so a tab at the end of the typed text is refused, not
  // trimmed away.
  if (HoldsControls(typedName)) return Refusal::Controls;
  const std::optional<QString> name = PersonName(typedName);
  if (!name) return Refusal::BadName;
  if (std::any_of(people_.begin(), people_.end(),
                  [&](const Person& kept) { return kept.Name == *name; }))
    return Refusal::NameTaken;
  if (qsizetype(people_.size()) >= kMostPeople) return Refusal::Full;
  people_.push_back({birthDay, *name});
  return std::nullopt;
}

bool PeopleList::Remove(size_t index) {
  if (index >= people_.size()) return false;
  people_.erase(people_.begin() + qsizetype(index));
  return true;
}
