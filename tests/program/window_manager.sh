# Sourced by the scripts that run the program under a window manager.

# Starts openbox with the given arguments and waits until it manages the
# screen: before that, a window it takes over later may lose what is typed.
start_window_manager() {
  openbox --sm-disable "$@" >/dev/null 2>&1 &
  pids+=($!)
  # Managed once the root window names the window manager's check window.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "the window manager did not start"
  exit 1
}
