// Walking the window's named controls and reading what each one shows.
#include <map>
#include <vector>

#include "report/control_facts.h"

namespace {

// Pages lie together in the window's page control, apart from the controls laid on the window.
constexpr int kPageControl = -2;

class Walk {
 public:
  explicit Walk(const FormState& form) : form_(form), children_(form.Controls().size() + 1) {
    const std::vector<ControlState>& controls = form.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
      children_[static_cast<size_t>(controls[i].parent + 1)].push_back(i);
    }
    // Every control is described once; grown by doubling, the descriptions would be moved
    // several times over and the abandoned blocks would touch fresh pages of the heap.
    controls_.reserve(controls.size());
  }

  std::vector<ControlFacts> Run() {
    Visit(-1, -1, true);
    return std::move(controls_);
  }

 private:
  // Depth first, each control before the ones lying in it, those in the order they were
  // added: the creation order of the window.
  void Visit(int parent, int page, bool shown) {
    for (size_t index : children_[static_cast<size_t>(parent + 1)]) {
      const ControlState& control = form_.Controls()[index];
      int child_page = page;
      bool child_shown = shown && control.visible;
      if (control.kind == ControlKind::Page) {
        child_page = static_cast<int>(controls_.size());
        child_shown = true;
      }
      controls_.push_back(Describe(control, page, child_shown));
      Visit(static_cast<int>(index), child_page, child_shown);
    }
  }

  ControlFacts Describe(const ControlState& control, int page, bool shown) {
    ControlFacts facts;
    facts.name = control.name;
    facts.kind = control.kind;
    facts.caption = control.caption;
    facts.lines = control.lines;
    facts.enabled = control.enabled;
    facts.visible = control.visible;
    facts.font_rgb = control.font_rgb.value_or(kWindowTextColor);
    facts.page = page;
    facts.parent = ParentId(control.kind == ControlKind::Page ? kPageControl : control.parent);
    facts.left = control.x;
    facts.top = control.y;
    facts.width = control.w;
    facts.height = control.h;
    facts.shown = shown;
    const ValueNaming& named = control.named_by;
    facts.named_by = {named.caption, named.place, named.unit, named.row};
    return facts;
  }

  int ParentId(int parent) {
    auto [it, inserted] = parents_.try_emplace(parent, static_cast<int>(parents_.size()));
    return it->second;
  }

  const FormState& form_;
  std::vector<std::vector<size_t>> children_;  // by parent index + 1
  std::vector<ControlFacts> controls_;
  std::map<int, int> parents_;
};

}  // namespace

std::vector<ControlFacts> CollectControls(const FormState& form) {
  return Walk(form).Run();
}
