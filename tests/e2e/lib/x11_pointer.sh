# The pointer on an X display, through XTest, for the eyedropper helpers
# (eyedropper.sh); source it before them.

# pointer_to X Y: the pointer to a device pixel of the screen.
pointer_to() { xdotool mousemove "$1" "$2"; }

# click_at X Y [BUTTON]: a click of BUTTON (1 left, 2 middle, 3 right) there.
click_at() {
    xdotool mousemove "$1" "$2"
    xdotool click "${3:-1}"
}
