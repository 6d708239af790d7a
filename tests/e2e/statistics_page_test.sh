#!/usr/bin/env bash
# The statistics page for a browser, rendered by a real headless browser:
# every chart is drawn, each column of the frequency, gap and Superzahl
# charts stands for the count an independent count of the files gives, its
# height is proportional to it, the columns outside the band of chance are
# red and only those, and the backtest's tables are shown. The page is
# self-contained: no script, no outside file.
source "$(dirname "$0")/lib.sh"

BROWSER=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$BROWSER" ]; then
  echo "SKIP: no chromium (Debian package chromium, which scripts/install-deps.sh installs)"
  exit 77
fi

# The demo history; its newest 50 draws without a supplementary number, as
# since May 2013, with the Superzahl row % 10 and the ticket digit 3.
seed_demo
awk 'NR > 550 { $7 = 99 } { printf "%2d %2d %2d %2d %2d %2d %2d \r\n", $1, $2, $3, $4, $5, $6, $7 }' \
  "$SRC/tests/fixtures/erfunden/fsa49.ini" > "$WORK/fsa49.dat"
cp "$WORK/fsa49.dat" "$WORK/fsa49.bak"
awk 'END { for (i = 1; i <= NR; i++) printf "%2d \r\n", (i > 550 ? i % 10 : 99) }' "$WORK/fsa49.dat" > "$WORK/fsa49.sz"
printf ' 3 \r\n' > "$WORK/losnr.dat"

start --
wait_menu 30
keys 7
wait_for "(W) E B - S E I T E"
keys R
wait_for "PARAMETER OK?"
keys N 3 0 Enter J
wait_for "SEITE  1 VON" 60
keys E
wait_for "(W) E B - S E I T E"
keys W
wait_for "geschrieben"
keys M
wait_menu
keys 6
[ "$(wait_exit 30)" = "0" ] || fail "exit status"
PAGE="$WORK/statistik.html"
[ -s "$PAGE" ] || fail "statistik.html not written"
grep -qiE '<script|src=|href=|url\(|@import' "$PAGE" && fail "the page reaches outside itself or runs a script"

# The probe measures what the browser has drawn and writes it into the page.
cat > "$WORK/probe.js" <<'JS'
(function () {
  const out = [];
  const box = (e) => e.getBoundingClientRect();
  const fill = (e) => getComputedStyle(e).fill.replace(/ /g, '');
  document.querySelectorAll('svg.chart').forEach((s) => {
    out.push('chart ' + s.id + ' ' + Math.round(box(s).width) + ' ' + Math.round(box(s).height));
  });
  const bars = (chart, kind, value) => document.querySelectorAll('#' + chart + ' rect.bar').forEach((b) => {
    out.push(kind + ' ' + b.dataset.label + ' ' + b.getAttribute(value) + ' ' + box(b).height.toFixed(2) + ' ' + fill(b));
  });
  bars('haeufigkeit-chart', 'count', 'data-count');
  bars('luecken-chart', 'gap', 'data-gap');
  bars('superzahl-chart', 'superzahl', 'data-count');
  document.querySelectorAll('#luecken-chart rect.mark').forEach((m) => {
    out.push('longest ' + m.dataset.label + ' ' + m.dataset.longest + ' ' + (box(m).width > 0 ? 'shown' : 'hidden'));
  });
  document.querySelectorAll('rect.band').forEach((b) => {
    out.push('band ' + b.closest('svg').id + ' ' + (b.dataset.low || '-') + ' ' + (b.dataset.high || '-') + ' ' +
             (box(b).width > 0 ? 'shown' : 'hidden'));
  });
  document.querySelectorAll('#treffer tr').forEach((r) => out.push('hits ' + r.innerText.replace(/\t/g, '|')));
  out.push('text ' + document.querySelector('#rueckblick p').innerText);
  const pre = document.createElement('pre');
  pre.id = 'probe';
  pre.textContent = '\n' + out.join('\n') + '\n';
  document.body.appendChild(pre);
})();
JS
{ sed 's#</body>##; s#</html>##' "$PAGE"; printf '<script>\n'; cat "$WORK/probe.js"; printf '</script>\n</body>\n</html>\n'; } > "$WORK/probe.html"
timeout 60 "$BROWSER" --headless --no-sandbox --disable-gpu --user-data-dir="$WORK/browser" \
  --virtual-time-budget=5000 --dump-dom "file://$WORK/probe.html" > "$WORK/dom.html" 2>"$WORK/browser.log" ||
  fail "the browser failed: $(tail -5 "$WORK/browser.log")"
sed -n '/<pre id="probe">/,/<\/pre>/p' "$WORK/dom.html" | sed '1d;$d' > "$WORK/shown.txt"
[ -s "$WORK/shown.txt" ] || fail "the probe wrote nothing: $(head -c 400 "$WORK/dom.html")"

# Every chart is drawn.
for chart in haeufigkeit-chart luecken-chart superzahl-chart abweichung-chart; do
  grep -qE "^chart $chart [1-9][0-9]* [1-9][0-9]*$" "$WORK/shown.txt" || fail "chart $chart not drawn: $(cat "$WORK/shown.txt")"
done

# An independent count of the files: how often each number is a winning
# number, the draws since it came last, how often each Superzahl came.
awk '{ for (i = 1; i <= 6; i++) { count[$i]++; last[$i] = NR } }
     END { for (n = 1; n <= 49; n++) print n, count[n] + 0, (n in last ? NR - last[n] : NR) }' \
  "$WORK/fsa49.dat" > "$WORK/counted.txt"
awk '$1 != 99 { sz[$1]++ } END { for (d = 0; d <= 9; d++) print d, sz[d] + 0 }' "$WORK/fsa49.sz" > "$WORK/sz.txt"

read -r _ _ low high band_shown < <(grep '^band haeufigkeit-chart ' "$WORK/shown.txt")
[ "$band_shown" = shown ] || fail "the band of the frequency chart is not drawn"
red="rgb(204,0,0)"
awk -v low="$low" -v high="$high" -v red="$red" '
  FNR == NR { count[$1] = $2; gap[$1] = $3; next }
  $1 == "count" {
    bars++
    if ($3 != count[$2]) { print "number " $2 ": shown " $3 ", counted " count[$2]; bad = 1 }
    outside = ($3 < low || $3 > high)
    if (outside != ($5 == red)) { print "number " $2 ": count " $3 " band " low "-" high " drawn " $5; bad = 1 }
    if ($3 > 0) { r = $4 / $3; if (lo == "" || r < lo) lo = r; if (r > hi) hi = r }
  }
  $1 == "gap" && $3 != gap[$2] { print "number " $2 ": gap shown " $3 ", counted " gap[$2]; bad = 1 }
  # A gap of 23 draws or more has less than 5 % chance: red, and only those.
  $1 == "gap" && (($3 >= 23) != ($5 == red)) { print "number " $2 ": gap " $3 " drawn " $5; bad = 1 }
  $1 == "gap" && $5 == red { redGaps++ }
  END {
    if (bars != 49) { print bars " columns"; bad = 1 }
    if (redGaps == 0) { print "no red gap: the colours are not tried"; bad = 1 }
    # One scale for every column: the heights keep the ratio of the counts.
    if (hi > lo * 1.02) { print "heights not proportional: " lo " .. " hi " px a draw"; bad = 1 }
    exit bad
  }' "$WORK/counted.txt" "$WORK/shown.txt" > "$WORK/mismatch.txt" || fail "$(cat "$WORK/mismatch.txt")"
[ "$(grep -c '^longest .* shown$' "$WORK/shown.txt")" = 49 ] || fail "longest gaps not all drawn"
awk 'FNR == NR { sz[$1] = $2; next } $1 == "superzahl" && $3 != sz[$2] { print "digit " $2 ": " $3 " vs " sz[$2]; bad = 1 }
     END { exit bad }' "$WORK/sz.txt" "$WORK/shown.txt" > "$WORK/mismatch.txt" || fail "$(cat "$WORK/mismatch.txt")"

# The backtest's table as shown: the games of every number of hits add up
# to the games the text names.
games=$(sed -n 's/^text .*: \([0-9.]*\) Spiele .*/\1/p' "$WORK/shown.txt" | tr -d .)
[ -n "$games" ] || fail "the backtest's text: $(grep '^text' "$WORK/shown.txt")"
sum=$(awk -F'|' '/^hits [0-6] RICHTIGE/ { gsub(/\./, "", $2); s += $2 } END { print s + 0 }' "$WORK/shown.txt")
[ "$(grep -c '^hits [0-6] RICHTIGE|' "$WORK/shown.txt")" = 7 ] || fail "hit rows: $(grep '^hits' "$WORK/shown.txt")"
[ "$sum" = "$games" ] || fail "hits add up to $sum, the text says $games"
grep -q '^text Die neuesten 30 Ziehungen (Ziehung 571 bis 600)' "$WORK/shown.txt" || fail "$(grep '^text' "$WORK/shown.txt")"
echo "PASS statistics page"
