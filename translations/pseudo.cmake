# Makes the pseudo-language of the tests from a translation source: every translation is its
# original text in brackets (a file filter's pattern stays outside them, so that the dialogs
# still read it), so that a text of the program that shows without brackets never went
# through the translations.
#
#   cmake -DIN=ocul_en.ts -DOUT=ocul_qps.ts -P pseudo.cmake
file(READ "${IN}" ts)
string(REGEX REPLACE "language=\"[^\"]*\"" "language=\"en_GB\"" ts "${ts}")
string(REGEX REPLACE "<source>([^<]*)</source>([ \t\r\n]*)<translation[^>]*>[^<]*</translation>"
       "<source>\\1</source>\\2<translation>[\\1]</translation>" ts "${ts}")
string(REGEX REPLACE "<translation>\\[([^<]*) \\((\\*[^)<]*)\\)\\]</translation>"
       "<translation>[\\1] (\\2)</translation>" ts "${ts}")
file(WRITE "${OUT}" "${ts}")
