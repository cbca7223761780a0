#!/usr/bin/env bash
# Prints the address of the Debian mirror that this machine's apt sources
# use for a release, so that whatever the set-up adds comes from the mirror
# the machine's owner chose. apt itself reads the sources, so deb822
# .sources files and one-line sources.list entries count alike.
#   tools/debian-mirror.sh RELEASE
set -euo pipefail
release=$1

# A source counts when its suite, or the code name its Release file gives,
# is the release, and it is not a disc (which holds that release alone).
# The Debian archive's own comes first, as another archive may name its
# suite after the release; a mirror that publishes under an origin of its
# own is taken when there is no other. apt lists a source here once it has
# read the source's indexes.
mirror=$(apt-get indextargets --format '$(RELEASE)|$(CODENAME)|$(ORIGIN)|$(REPO_URI)' \
  'Identifier: Packages' |
  awk -F'|' -v release="$release" '
    ($1 == release || $2 == release) && $4 !~ /^cdrom:/ {
      if ($3 == "Debian") { debian = $4; exit }
      if (other == "") other = $4
    }
    END { print (debian != "" ? debian : other) }')
if [ -z "$mirror" ]; then
  cat >&2 <<EOF
No Debian mirror for $release in the apt sources, as apt last read them
(apt-get update reads them again). Add the mirror you use to
/etc/apt/sources.list as a line

    deb MIRROR $release main

with MIRROR its address, then run this again.
EOF
  exit 1
fi
echo "$mirror"
