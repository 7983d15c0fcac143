// What a window feature may do to the main window's contents: change its state and show it.
#pragma once

#include "form/form_state.h"

class FormStateOwner {
 public:
  // What the window shows, as data; after changing it, ShowState shows the change.
  virtual FormState& State() = 0;
  virtual void ShowState() = 0;

 protected:
  ~FormStateOwner() = default;
};
