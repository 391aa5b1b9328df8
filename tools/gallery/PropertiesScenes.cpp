#include "Scenes.h"
#include "model/PropertiesClass.h"
#include "model/Unset.h"
#include "ui/forms/TPropertiesForm.h"
#include "ui/window/Application.h"

#include <memory>

namespace {

// A monitor's properties as the main window hands them over.
PropertiesClass Filled() {
    PropertiesClass p;
    p.SetRegisteredID("ACI24A1");
    p.SetProductID("ACI24A1");
    p.SetSerialID(16843009);
    p.SetName("ASUS MK241");
    p.SetSerialNumber("83LMMS015673");
    p.SetIncludeSerialNumber(true);
    p.SetMinVRate(55);
    p.SetMaxVRate(75);
    p.SetMinHRate(30);
    p.SetMaxHRate(80);
    p.SetMaxPClock(170);
    return p;
}

void Open(const PropertiesClass &properties) {
    static PropertiesClass element;
    static std::unique_ptr<TPropertiesForm> form;
    element = properties;
    form = std::make_unique<TPropertiesForm>(nullptr);
    form->SetElement(&element);
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

} // namespace

void OpenPropertiesFilled() {
    Open(Filled());
}

// Widest values in every edit, a manufacturer that is not a letter, an empty serial ID and range
// limits that contradict each other: red edits, Reset enabled and OK disabled.
void OpenPropertiesInvalid() {
    PropertiesClass p = Filled();
    p.SetProductID("@WM09FF");
    p.SetSerialID(Unset64);
    p.SetName("WWWWWWWWWWWWW");
    p.SetMinVRate(200);
    p.SetMaxVRate(150);
    p.SetMinHRate(888);
    p.SetMaxPClock(2555);
    Open(p);
}

// Nothing but the product ID: the state of a display without descriptors.
void OpenPropertiesEmpty() {
    PropertiesClass p;
    p.SetRegisteredID("PNP09FF");
    p.SetProductID("PNP09FF");
    p.SetSerialID(0);
    Open(p);
}
