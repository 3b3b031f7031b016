# `cmake --build build --target package` makes a .deb for Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME noctavo2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillfern <noctavo2@quillfern.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Countdown timer that suspends, hibernates, shuts down, logs off or reboots")
set(CPACK_PACKAGE_DESCRIPTION "\
A small window that counts down from up to 3000 seconds, minutes or hours,
or to a time of day, and then asks the login manager to suspend,
hibernate, shut down, log off or reboot, plain (held off by programs that
ask) or forced. It gives a last warning a minute before zero, and can
first wait for a job to be done: a program to end, nobody at the keyboard,
or the machine to go quiet (a finished download or render). Schedules
repeat an action at set times through systemd's user timers, and
--status and --cancel list and pause the running countdowns from a
terminal. Per-user defaults and a user guide (F1) are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Library dependencies come from the binaries; the login manager is asked over the system bus;
# the sound library is opened at the first tone, and the X screen saver's
# when an idle wait first asks the X server; Qt's Wayland plugin serves
# desktops without an X server beside them; Qt's own button texts come in the
# user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "systemd, libqt6svg6, xdg-utils, libpulse0, libxss1, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "yelp")
# Removal tells of the users' schedules, which the package cannot remove.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
