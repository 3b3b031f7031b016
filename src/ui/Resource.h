#pragma once

// Resource and control ids of the program's dialogs, menus and strings.

// Dialog templates
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_NOCTAVO2_DIALOG = 102;
inline constexpr int IDD_DEFAULTS = 130;
inline constexpr int IDD_STARTWHEN = 131;

// Icon
inline constexpr int IDR_MAINFRAME = 128;

// Strings
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_CONFIGURE = 102;
inline constexpr int IDS_STARTWHEN = 103;

// System-menu commands
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned IDM_CONFIGURE = 0x0011;
inline constexpr unsigned IDM_STARTWHEN = 0x0012;

// Main dialog
inline constexpr int IDC_COUNT = 1000;
inline constexpr int IDC_UNITS = 1002;
inline constexpr int IDC_FORCE = 1003;
inline constexpr int IDC_SUSPEND = 1005;
inline constexpr int IDC_HIBERNATE = 1006;
inline constexpr int IDC_SHUTDOWN = 1007;
inline constexpr int IDC_LOGOFF = 1008;
inline constexpr int IDC_REBOOT = 1009;

// Default Settings dialog
inline constexpr int IDC_DEF_SECONDS = 1003;
inline constexpr int IDC_DEF_MINUTES = 1004;
inline constexpr int IDC_DEF_HOURS = 1005;
inline constexpr int IDC_DEF_SUSPEND = 1006;
inline constexpr int IDC_DEF_HIBERNATE = 1007;
inline constexpr int IDC_DEF_SHUTDOWN = 1008;
inline constexpr int IDC_DEF_LOGOFF = 1009;
inline constexpr int IDC_DEF_REBOOT = 1010;
inline constexpr int IDC_DEF_FORCE = 1011;
inline constexpr int IDC_DEF_TRANSPARENCY = 1012;
inline constexpr int IDC_DEF_BEEP = 1013;
inline constexpr int IDC_DEF_MINIMIZE = 1014;
inline constexpr int IDC_DEF_VALUE = 1015;
inline constexpr int IDC_DEF_AUTOSTART = 1016;

// Start When dialog: one radio button per choice, in the order of the group
inline constexpr int IDC_WHEN_GO = 1100;
inline constexpr int IDC_WHEN_EXIT = 1101;
inline constexpr int IDC_WHEN_IDLE = 1102;
inline constexpr int IDC_WHEN_QUIET = 1103;
inline constexpr int IDC_WHEN_PROGRAM = 1110;
inline constexpr int IDC_WHEN_MINUTES = 1111;
inline constexpr int IDC_WHEN_QUIET_MINUTES = 1112;
