#pragma once

#include <span>

namespace platform {

enum class ControlKind
{
    DefaultPushButton,
    PushButton,
    FlatPushButton,
    GroupBox,
    Static,
    Edit,
    AutoCheckBox,
    AutoRadioButton,
    Trackbar,
};

// Control styles; combine with |.
enum ControlStyle : unsigned
{
    NoStyle = 0,
    Hidden = 1u << 0,
    NoTabStop = 1u << 1,
    StartsGroup = 1u << 2, // first radio button of a group
    DigitsOnly = 1u << 3,
    Centred = 1u << 4,
    Bordered = 1u << 5,
    NoTicks = 1u << 6,
    Tooltips = 1u << 7,
};

// Window styles of a dialog.
enum DialogStyle : unsigned
{
    ModalFrame = 0,
    MinimizeBox = 1u << 0,
    CentredOnScreen = 1u << 1,
    OwnTaskbarButton = 1u << 2,
};

inline constexpr int NoId = -1;

// One control of a dialog, positioned in dialog units. Its text is English;
// an "&" marks the access key.
struct ControlTemplate
{
    int id;
    ControlKind kind;
    const char *text;
    int x, y, cx, cy;
    unsigned styles = NoStyle;
};

// A dialog as data: the controls in tab order, sizes in dialog units. The
// caption and control texts are translated in the context given (the
// dialog's class, as marked for the translators); without one they show as
// written.
struct DialogTemplate
{
    int id;
    const char *caption;
    int cx, cy;
    unsigned styles;
    std::span<const ControlTemplate> controls;
    const char *translationContext = nullptr;
};

} // namespace platform
