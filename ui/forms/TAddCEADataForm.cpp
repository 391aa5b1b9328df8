/*
 * Builds the CEA-861 "Add Data Block" window by pairing each CEA data block kind with its radio
 * button; the shared base creates and lays out the buttons.
 */
#include "ui/forms/TAddCEADataForm.h"

TAddCEADataForm::TAddCEADataForm(Form *owner) : TAddDataForm(owner) {
    // The kind table orders them.
    const KindButton buttons[] = {
        {CEAKind::TVResolutions, &TVRadioButton},
        {CEAKind::AudioFormats, &AudioRadioButton},
        {CEAKind::SpeakerSetup, &SpeakerRadioButton},
        {CEAKind::HDMISupport, &HDMIRadioButton},
        {CEAKind::HDMI2Support, &HDMI2RadioButton},
        {CEAKind::FreeSyncRange, &FreeSyncRadioButton},
        {CEAKind::Colorimetry, &ColorimetryRadioButton},
        {CEAKind::VideoCapability, &VideoCapabilityRadioButton},
        {CEAKind::HDRStaticMetadata, &HDRStaticRadioButton},
        {CEAKind::TypeVIITiming, &TypeVIIRadioButton},
    };
    // The default AddCEADataClass only lists the kinds; a kind it offers that is missing from this
    // table makes construction throw.
    CreateControls(AddCEADataClass(), buttons);
}
