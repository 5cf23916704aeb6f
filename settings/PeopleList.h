#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "settings/PeopleSection.h"

// The people a family keeps, in their order, as the settings file's [People] section holds
// them: a list that refuses what its rules refuse and says why, so that a window only shows it.
class PeopleList {
 public:
  enum class Refusal {
    Controls,   // with a control character or a bidirectional control (HoldsControls)
    BadName,    // empty once trimmed, too long or with a line break (PersonName)
    NameTaken,  // someone of that name is kept already
    Full,       // kMostPeople are kept
  };

  PeopleList() = default;
  explicit PeopleList(std::vector<Person> people) : people_(std::move(people)) {}

  const std::vector<Person>& People() const { return people_; }
  size_t size() const { return people_.size(); }
  const Person& operator[](size_t index) const { return people_[index]; }

  // Adds the person at the end, the name trimmed as PersonName keeps it; nothing on success,
  // else the first rule of those above that the person breaks.
  std::optional<Refusal> Add(const QString& typedName, int32_t birthDay);

  // Removes the person at index; false when there is none there.
  bool Remove(size_t index);

 private:
  std::vector<Person> people_;
};
