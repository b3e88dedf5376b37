# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Sourced by the scripts that start Wine, before their first Wine process:
#
#   source scripts/wine-layout.sh
#   wine_fixed_layout "$0" "$@"
#
# runs the calling script again, once, with the kernel's address
# randomisation off for it and for every process it starts (the setting is
# part of the process's personality, which fork and exec pass on): Wine's
# programs, and the Windows programs that those start in turn.
#
# Debian's Wine has no preloader. Its loader, wine64, lies at a fixed address
# (0x7d000000) and reserves the addresses a Windows process needs only after
# the C library has started its heap, right after the loader's own data. With
# randomisation, the kernel moves that start anywhere within the GiB above;
# in about one Wine process in 8 000 the heap then covers 0x7ffe0000, where
# Wine has to map the user shared data, and the program ends before its
# first line with "failed to map the shared user data: c0000018" (status 1).
# Without randomisation the heap starts at the same place each time, 48 MiB
# below that address.
wine_fixed_layout() {
    local personality
    personality=$(cat /proc/self/personality 2>/dev/null) || return 0
    # ADDR_NO_RANDOMIZE: already so (the second run, or a caller that set it).
    if (( 0x$personality & 0x0040000 )); then
        return 0
    fi
    # A sandbox may refuse the setting; Wine then starts as it would anyway.
    setarch "$(uname -m)" --addr-no-randomize true 2>/dev/null || return 0
    exec setarch "$(uname -m)" --addr-no-randomize bash "$@"
}
