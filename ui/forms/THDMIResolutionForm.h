#pragma once

#include "model/HDMIResolutionClass.h"
#include "ui/forms/TVideoCodeForm.h"

// "HDMI Resolution": edits one HDMI video code in place, either a format of a 4K mode or a code
// typed in under "Other resolution".
class THDMIResolutionForm : public TVideoCodeForm {
  public:
    explicit THDMIResolutionForm(Form *owner);

    void SetElement(HDMIResolutionClass *resolution) { Resolution = resolution; }

  protected:
    bool HasRecord() const override { return Resolution != nullptr; }
    bool GetModeText(int mode, char *buffer, int size) override;
    bool GetFormatText(int format, char *buffer, int size) override;
    int GetMode() override { return Resolution->GetMode(); }
    void SetMode(int mode) override { Resolution->SetMode(mode); }
    int GetFormat() override { return Resolution->GetFormatIndex(); }
    void SetFormat(int format) override { Resolution->SetFormatIndex(format); }
    int GetCode() override { return Resolution->GetCode(); }
    void SetCode(int code) override { Resolution->SetCode(code); }
    bool IsOther() override { return Resolution->IsOther(); }
    bool IsValid() override { return Resolution->IsValid(); }

  private:
    HDMIResolutionClass *Resolution = nullptr;
};
