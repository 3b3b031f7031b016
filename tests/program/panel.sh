# A real panel that shows status items, for scripts run under Xvfb on a
# private session bus (pids: the array of processes the script ends):
# start_panel DIR starts Xfce's panel with its
# notification area alone, a 32-pixel strip across the top of the screen
# (the item's icon at 16,16), its settings under DIR, and waits until its
# watcher of status items is on the session bus.
start_panel() {
  local dir=$1
  local conf=$dir/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml
  mkdir -p "${conf%/*}"
  cat >"$conf" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
  # Its settings service, started here: a private bus starts nothing on demand.
  local xfconfd
  xfconfd=$(dpkg -L xfconf | grep '/xfconfd$' | head -n 1)
  XDG_CONFIG_HOME=$dir "$xfconfd" >"$dir/xfconfd.log" 2>&1 &
  pids+=($!)
  XDG_CONFIG_HOME=$dir NO_AT_BRIDGE=1 xfce4-panel --disable-wm-check >"$dir/panel.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 200); do
    busctl --address="$DBUS_SESSION_BUS_ADDRESS" status org.kde.StatusNotifierWatcher >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "the panel's watcher never came" >&2
  cat "$dir/panel.log" >&2
  return 1
}

# The status items the panel's watcher holds, one a line.
panel_items() {
  busctl --address="$DBUS_SESSION_BUS_ADDRESS" --json=short get-property org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null |
    python3 -c 'import json, sys; print("\n".join(json.load(sys.stdin)["data"]))'
}
