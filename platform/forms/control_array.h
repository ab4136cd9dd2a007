#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/control.h"

namespace rt {

// Controls that share a name and one handler per event, told apart by index.
template <class C>
class ControlArray {
 public:
  struct Element {
    VisualControl::Common common;
    typename C::Design design{};
  };

  ControlArray(Form& form, const QString& name, std::initializer_list<Element> elements) {
    int index = 0;
    for (const Element& element : elements)
      items_.push_back(std::make_unique<C>(form, QStringLiteral("%1(%2)").arg(name).arg(index++),
                                           element.common, element.design));
  }

  C& operator[](int index) { return *items_.at(index); }
  const C& operator[](int index) const { return *items_.at(index); }
  int size() const { return int(items_.size()); }

  // One handler for the event of every element, called with the element's index.
  void bind(Event C::*event, const std::function<void(int)>& handler) {
    for (int index = 0; index < size(); ++index)
      items_[index].get()->*event = [handler, index] { handler(index); };
  }

 private:
  std::vector<std::unique_ptr<C>> items_;
};

}  // namespace rt
