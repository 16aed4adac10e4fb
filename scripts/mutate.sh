#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A mutation run: applies one small fault at a time to a copy of the tree,
# rebuilds it incrementally, runs every test and prints the faults that no test
# noticed. Exits 1 when any survived, 2 when a fault could not be applied.
# Too slow for CI (about 20 s a fault on two cores); run it before a release.
#
#   scripts/mutate.sh [FAULTS]       the faults listed in FAULTS, one a line
#                                    (default scripts/mutation-faults.txt, which
#                                    describes the format)
#   scripts/mutate.sh --sample N [SEED]
#                                    N faults drawn with SEED (default 1) from
#                                    every operator and integer constant in src/;
#                                    the list drawn is kept for a second run
#
# The copy and its build live in MUTATE_DIR (default build-mutate/) and are
# reused from run to run; only the files that changed are copied again.
set -euo pipefail
faults=$(realpath "$(dirname "$0")/mutation-faults.txt")
sample=0
seed=1
if [ "${1:-}" = --sample ]; then
  sample=${2:?--sample needs a number of faults}
  seed=${3:-1}
elif [ -n "${1:-}" ]; then
  faults=$(realpath "$1")
fi
cd "$(dirname "$0")/.."

work=$(realpath -m "${MUTATE_DIR:-build-mutate}")
tree=$work/tree
mkdir -p "$tree"

# Replaces occurrence n (0: the only one) of `from` by `to` in a file; the
# texts use \| for a bar, \n for a line break and \\ for a backslash.
apply_fault='
  my ($path, $from, $to, $n) = @ARGV;
  for ($from, $to) { s/\\(\\|\||n)/$1 eq "n" ? "\n" : $1/ge; }
  open(my $in, "<", $path) or die "cannot read $path\n";
  my $text = do { local $/; <$in> };
  close $in;
  my @at;
  for (my $i = index($text, $from); $i >= 0; $i = index($text, $from, $i + 1)) { push @at, $i; }
  die scalar(@at) . " occurrences\n" if ($n == 0 && @at != 1) || $n > @at || length($from) == 0;
  substr($text, $at[$n ? $n - 1 : 0], length($from)) = $to;
  open(my $out, ">", $path) or die "cannot write $path\n";
  print $out $text;
'

# Every operator between spaces and every whole integer constant outside
# comments, strings and preprocessor lines, each with its one changed form, as
# fault lines: the whole line and the n-th line of that text in the file.
list_candidates='
  my %swap = ("<" => "<=", "<=" => "<", ">" => ">=", ">=" => ">", "==" => "!=", "!=" => "==",
              "+" => "-", "-" => "+", "*" => "/", "/" => "*", "&&" => "||", "||" => "&&",
              "+=" => "-=", "-=" => "+=");
  sub escape { my $s = shift; $s =~ s/\\/\\\\/g; $s =~ s/\|/\\|/g; return $s; }
  for my $path (@ARGV) {
    open(my $in, "<", $path) or die "cannot read $path\n";
    my %seen;
    while (my $line = <$in>) {
      chomp $line;
      my $n = ++$seen{$line};
      next if $line =~ m{^\s*(//|#|\*)};
      # Blank out strings, characters and a trailing comment, keeping columns.
      (my $code = $line) =~ s{"(\\.|[^"\\])*"|\x27(\\.|[^\x27\\])*\x27}{" " x length($&)}ge;
      $code =~ s{//.*}{" " x length($&)}e;
      my @changes;
      while ($code =~ m{(?<= )(<=|>=|==|!=|&&|\|\||\+=|-=|[<>+\-*/])(?= )}g) {
        push @changes, [$-[1], length($1), $swap{$1}];
      }
      while ($code =~ m{(?<![\w.])(\d+)(?![\w.])}g) {
        push @changes, [$-[1], length($1), $1 + 1];
      }
      for my $c (@changes) {
        my $mutant = $line;
        substr($mutant, $c->[0], $c->[1]) = $c->[2];
        print join("|", $path, escape($line), escape($mutant), $n), "\n";
      }
    }
  }
'

if [ "$sample" -gt 0 ]; then
  mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h')
  faults=$work/sample-$sample-seed-$seed.txt
  perl -e "$list_candidates" "${sources[@]}" |
    perl -e 'srand($ARGV[0]); my @all = <STDIN>; my $want = $ARGV[1];
             for (my $i = $#all; $i > 0; --$i) { my $j = int(rand($i + 1)); @all[$i, $j] = @all[$j, $i]; }
             print @all[0 .. ($want < @all ? $want : scalar(@all)) - 1];' "$seed" "$sample" >"$faults"
  echo "$(wc -l <"$faults") faults drawn into $faults"
fi

start=$(date +%s)
# Copy the files of the working tree that differ from the copy's.
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  if ! cmp -s "$file" "$tree/$file"; then
    mkdir -p "$tree/$(dirname "$file")"
    cp -p "$file" "$tree/$file"
  fi
done

# One build directory in the copy (its default preset's build/); ccache shares
# its objects between faults.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$tree} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
(cd "$tree" && cmake --preset default -DZENTROLAB_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null)
log=$work/last.log

build_and_test() {
  if ! (cd "$tree" && cmake --build --preset default -j2) >"$log" 2>&1; then
    echo build
  elif ! (cd "$tree" && ctest --preset default -j2 --timeout 120 --stop-on-failure) >>"$log" 2>&1; then
    echo tests
  else
    echo pass
  fi
}

if [ "$(build_and_test)" != pass ]; then
  echo "The unchanged tree does not build or pass its tests; see $log" >&2
  exit 2
fi
built=$(date +%s)
echo "copy built and tested in $(((built - start + 30) / 60)) min"

caught=0
unbuilt=0
survivors=()
unapplied=()
# The faults come in on descriptor 3: the build and the tests may read stdin.
while IFS= read -r -u 3 fault; do
  case $fault in '' | '#'*) continue ;; esac
  # path|from|to[|n], split at bars that are not escaped.
  mapfile -t part < <(perl -e 'print map { "$_\n" } split(/(?<!\\)\|/, $ARGV[0], -1)' -- "$fault")
  path=${part[0]}
  if [ ${#part[@]} -lt 3 ] || [ ! -f "$tree/$path" ]; then
    unapplied+=("$fault")
    continue
  fi
  cp -p "$tree/$path" "$work/original"
  if ! perl -e "$apply_fault" "$tree/$path" "${part[1]}" "${part[2]}" "${part[3]:-0}" 2>/dev/null; then
    unapplied+=("$fault")
    continue
  fi
  began=$(date +%s)
  outcome=$(build_and_test)
  took="$(($(date +%s) - began)) s"
  case $outcome in
    build) unbuilt=$((unbuilt + 1)) && echo "does not build ($took): $fault" ;;
    tests)
      caught=$((caught + 1))
      first=$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) \.*\**Failed.*$/\1/p; s/^.*Test *#[0-9]*: \([^ ]*\) \.*\**Timeout.*$/\1/p' "$log" | head -1)
      echo "caught by ${first:-a test} ($took): $fault"
      ;;
    pass) survivors+=("$fault") && echo "SURVIVED ($took): $fault" ;;
  esac
  # Back to the original text; its next build takes the object from ccache.
  cp "$work/original" "$tree/$path"
done 3<"$faults"

minutes=$(((($(date +%s) - built) + 30) / 60))
echo
echo "$((caught + unbuilt + ${#survivors[@]})) faults in $minutes min: $caught caught by the tests," \
  "$unbuilt by the compiler, ${#survivors[@]} survived"
for fault in "${survivors[@]}"; do echo "  survived: $fault"; done
for fault in "${unapplied[@]}"; do echo "  could not be applied: $fault"; done
if [ ${#survivors[@]} -gt 0 ]; then exit 1; fi
if [ ${#unapplied[@]} -gt 0 ]; then exit 2; fi
