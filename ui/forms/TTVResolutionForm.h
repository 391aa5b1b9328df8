#pragma once

#include "model/TVResolutionClass.h"
#include "ui/forms/TVideoCodeForm.h"
#include "ui/window/CheckBox.h"

// "TV Resolution": edits one short video descriptor in place, chosen by resolution and rate or
// typed as a code under "Other resolution", with its native flag.
class TTVResolutionForm : public TVideoCodeForm {
  public:
    explicit TTVResolutionForm(Form *owner);

    void SetElement(TVResolutionClass *resolution) { Resolution = resolution; }

    void NativeClick();

    CheckBox Native;

  protected:
    bool HasRecord() const override { return Resolution != nullptr; }
    bool GetModeText(int mode, char *buffer, int size) override {
        return TVResolutionClass::GetModeText(mode, buffer, size);
    }
    bool GetFormatText(int format, char *buffer, int size) override;
    int GetMode() override { return Resolution->GetMode(); }
    void SetMode(int mode) override { Resolution->SetMode(mode); }
    int GetFormat() override { return Resolution->GetFormat(); }
    void SetFormat(int format) override { Resolution->SetFormat(format); }
    int GetCode() override { return Resolution->GetCode(); }
    void SetCode(int code) override { Resolution->SetCode(code); }
    bool IsOther() override { return Resolution->IsOther(); }
    bool IsValid() override { return Resolution->IsValid(); }
    void RefreshOwn(const Control *sender) override;

  private:
    int GetWidestFormat() const;

    TVResolutionClass *Resolution = nullptr;
};
