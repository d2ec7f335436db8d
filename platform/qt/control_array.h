// Control arrays: controls of one name told apart by an index ("lblCards(12)"). Member 0 is
// designed on its window; Load(k) creates member k at run time as a copy of that design, and
// the handlers connected to the array receive the member's index first.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qm {

template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const std::string& Name() const { return name_; }

  // Creates a member on its container at design time; its window owns it.
  T& Design(QWidget* parent, int index = 0) {
    auto* member = new T(parent, name_);  // owned by parent
    Add(index, *member);
    return *member;
  }

  // Creates member index as a copy of the lowest member's design: caption, geometry, colours,
  // font, visibility and the rest of its look, on the same container.
  T& Load(int index) {
    if (Contains(index)) throw std::logic_error(name_ + ": member already loaded");
    T& design = First();
    auto* member = new T(design.parentWidget(), name_);  // owned by the same container
    member->CopyDesignFrom(design);
    Add(index, *member);
    return *member;
  }

  // Removes a member loaded at run time.
  void Unload(int index) {
    const auto found = members_.find(index);
    if (found == members_.end()) return;
    if (T* member = found->second) {
      member->hide();
      member->deleteLater();
    }
    members_.erase(found);
  }

  bool Contains(int index) const {
    const auto found = members_.find(index);
    return found != members_.end() && found->second;
  }

  T& operator()(int index) const { return Member(index); }
  T& operator[](int index) const { return Member(index); }

  int Count() const { return static_cast<int>(members_.size()); }
  int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }

  // Connects an event of every member, present and loaded later, to handler(index, args...).
  template <class... Args, class Handler>
  void Connect(void (T::*signal)(Args...), Handler handler) {
    auto bind = [signal, handler](T& member, int index) {
      QObject::connect(&member, signal, &member,
                       [handler, index](Args... args) { handler(index, args...); });
    };
    for (auto& [index, member] : members_)
      if (member) bind(*member, index);
    binders_.push_back(std::move(bind));
  }

  // The same with a handler that is a member function of the window: (window->*handler)(index,
  // ...).
  template <class... Args, class Window, class... HandlerArgs>
  void Connect(void (T::*signal)(Args...), Window* window,
               void (Window::*handler)(HandlerArgs...)) {
    Connect(signal,
            [window, handler](int index, Args... args) { (window->*handler)(index, args...); });
  }

 private:
  void Add(int index, T& member) {
    if (Contains(index)) throw std::logic_error(name_ + ": member already loaded");
    member.SetIndex(index);
    members_[index] = &member;
    for (const auto& bind : binders_) bind(member, index);
  }

  T& First() const {
    for (const auto& [index, member] : members_)
      if (member) return *member;
    throw std::logic_error(name_ + ": no member designed");
  }

  T& Member(int index) const {
    const auto found = members_.find(index);
    if (found == members_.end() || !found->second)
      throw std::out_of_range(name_ + "(" + std::to_string(index) + ") is not loaded");
    return *found->second;
  }

  std::string name_;
  std::map<int, QPointer<T>> members_;
  std::vector<std::function<void(T&, int)>> binders_;
};

}  // namespace qm
