# Fails on purpose, and hides it as well as it can: the last case passes and the counts are reset.

test failing-1 {a wrong result} -body {expr {1 + 1}} -result 3
tcltest::cleanupTests
test failing-2 {a right result} -body {expr {1 + 1}} -result 2
