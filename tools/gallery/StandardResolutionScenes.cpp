#include "Scenes.h"
#include "model/StandardResolutionClass.h"
#include "ui/forms/TStandardResolutionForm.h"
#include "ui/window/Application.h"

#include <memory>

namespace {

void Open(const StandardResolutionClass &resolution) {
    static StandardResolutionClass element;
    static std::unique_ptr<TStandardResolutionForm> form;
    element = resolution;
    form = std::make_unique<TStandardResolutionForm>(nullptr);
    form->SetElement(&element);
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

} // namespace

// A row of the mode list: "1920x1080 (16:9)" at 60 Hz.
void OpenStandardTableMode() {
    StandardResolutionClass r;
    const unsigned char code[2] = {0xD1, 0xC0};
    r.Read(code, 2);
    Open(r);
}

// "Other resolution" with the widest size and rate the codes allow.
void OpenStandardOther() {
    StandardResolutionClass r;
    const unsigned char code[2] = {0xFF, 0x3F};
    r.Read(code, 2);
    Open(r);
}

// "Other resolution" with a width that is no multiple of 8 and a rate out of range.
void OpenStandardInvalid() {
    StandardResolutionClass r;
    r.SetMode(StandardResolutionClass::OtherMode);
    r.SetWidth(1366);
    r.SetHeight(768);
    r.SetRate(124);
    Open(r);
}
