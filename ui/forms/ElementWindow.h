#pragma once

#include "ui/window/Form.h"

// Opens the element window `Window` modally on `element`, `extra` going to its SetElement after
// the element; true when it closed with OK. The caller stores the element only then.
template <class Window, class Element, class... Extra>
bool EditInWindow(Form *owner, Element &element, const Extra &...extra) {
    Window window(owner);
    window.SetElement(&element, extra...);
    return window.ShowModal() == ModalResult::OK;
}
