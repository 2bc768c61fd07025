# SPDX-License-Identifier: MIT
# Under -l neither the prototype nor the grammar leaves a line marker.
! grep -q "{LINE" "$1"
