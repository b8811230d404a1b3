#!/bin/sh
# Runs the fuzz targets of a built tree, FUZZ_JOBS at a time, each for FUZZ_SECONDS:
#   LancerFuzz.sh <tree> [target...]      (all of <tree>/tests/fuzz/cibles.txt by default)
# Each target first writes the current program's seeds into <tree>/graines/<target>; what
# it finds grows <tree>/corpus/<target>, kept from run to run; the inputs of its faults go
# into <tree>/fautes/<target>/ (those of earlier runs stay), its output into
# <tree>/journaux/<target>.log. Ends in failure when a target found a fault in this run.
set -eu

if [ "${1:-}" = "--une" ]; then
  arbre=$2 cible=$3
  rm -rf "$arbre/graines/$cible"
  mkdir -p "$arbre/corpus/$cible" "$arbre/fautes/$cible"
  journal="$arbre/journaux/$cible.log"
  TAV_FUZZ_GRAINES="$arbre/graines/$cible" "$arbre/tests/fuzz/$cible" >"$journal.graines" 2>&1 ||
    echo "$cible: the seeds could not be written, see $journal.graines" >&2
  # Forked jobs go on after a fault, so that a known fault does not hide the others.
  "$arbre/tests/fuzz/$cible" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${FUZZ_MAX_LEN:-65536}" -artifact_prefix="$arbre/fautes/$cible/" \
    "$arbre/corpus/$cible" "$arbre/graines/$cible" >"$journal" 2>&1 || true
  exit 0
fi

arbre=$1
shift
[ $# -gt 0 ] || set -- $(cat "$arbre/tests/fuzz/cibles.txt")
mkdir -p "$arbre/journaux"
debut="$arbre/journaux/debut"
touch "$debut"
printf '%s\n' "$@" | xargs -P "${FUZZ_JOBS:-4}" -I{} "$0" --une "$arbre" {}

# One line per target: executions, coverage and features at the end, faults of this run.
echec=0
printf '%-28s %12s %8s %8s %7s\n' cible executions cov ft fautes
for cible in "$@"; do
  fin=$(grep -a 'cov: ' "$arbre/journaux/$cible.log" | tail -n 1)
  executions=$(printf '%s' "$fin" | sed -n 's/^#\([0-9]*\).*/\1/p')
  cov=$(printf '%s' "$fin" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
  ft=$(printf '%s' "$fin" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
  fautes=$(find "$arbre/fautes/$cible" -type f -newer "$debut" | wc -l)
  printf '%-28s %12s %8s %8s %7s\n' "$cible" "${executions:-?}" "${cov:-?}" "${ft:-?}" "$fautes"
  [ "$fautes" -eq 0 ] || echec=1
done
exit $echec
