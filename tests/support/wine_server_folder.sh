# remove_wine_server_folder: removes the server folder of $WINEPREFIX that
# Debian's Wine keeps below the temporary folder where the user has no runtime
# folder, and names in the prefix's "wineserver" file. It goes with the prefix.
remove_wine_server_folder() {
    local server_dir
    server_dir=$(cat "$WINEPREFIX/wineserver" 2>/dev/null || true)
    if [[ "$server_dir" == wine-* && "$server_dir" != */* ]]; then
        rm -rf "${TMPDIR:-/tmp}/$server_dir"
    fi
}
