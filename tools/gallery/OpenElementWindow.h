#pragma once

#include "ui/window/Application.h"

#include <memory>

// Opens the element window `Window` on a copy of `block`, without waiting. The copy and the
// window live in statics until the gallery's message loop ends; closing the window ends it.
template <class Window, class Element> void OpenElementWindow(const Element &block) {
    static std::unique_ptr<Element> element;
    static std::unique_ptr<Window> form;
    element = std::make_unique<Element>(block);
    form = std::make_unique<Window>(nullptr);
    form->SetElement(element.get());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

// An element read from a data block's bytes.
template <class Element> Element Decoded(Element element, const unsigned char *block, int size) {
    element.Read(block, size);
    return element;
}
