#pragma once

namespace brisko::cli {

// Makes standard input, output and error carry the program's bytes as they
// are, before anything is read or written. On Linux they already do. On
// Windows the streams are put into binary mode, so that a CR LF written stays
// CR LF (and does not become CR CR LF) and input is read unchanged; and the
// console shows UTF-8 while the program runs, so that the umlauts of its
// texts appear as such in cmd.exe and PowerShell.
void PrepareStandardStreams();

}  // namespace brisko::cli
