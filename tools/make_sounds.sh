#!/usr/bin/env bash
# Makes the game's sound effects, praise voices and music as small OGG files
# in assets/audio/ with sox (tones, noise) and espeak-ng (voice), then levels
# them: every clip is brought to one loudness (RMS) for its kind, with its
# peaks kept under -3 dBFS, so no clip startles a child. Prints RMS and peak
# of each clip at the end. Reproducible: the same tools give the same files.
# Installs the two tools with apt-get when they are missing.
#
# Which clip serves what (the SoundManager fields of a scene file):
#   whistle          whistle        (something picked up, an item shown)
#   mixSound         mix            (loop: stirring)
#   onConveyorSound  on_conveyor    (an object lands on a belt)
#   bowlingSound     bowling        (a valve opens)
#   drippingSound    dripping, pour (loops: drips, a pour)
#   sparkSound       spark          (loop: welding)
#   saltSound        salt           (loop: powder)
#   beltSound        belt           (a belt starts; loop: the fridge belt)
#   otherSound       other          (a step is done)
#   robotSound       robot          (loop: the colouring machine)
#   clickSound       click          (a key or note is tapped)
#   arrayOfCheerUps  cheer_great cheer_wow cheer_yay cheer_super
#                    cheer_awesome cheer_hooray cheer_you_did_it cheer_pretty
#   arrayRandomSounds pop boing clink sparkle bubbles chime
#   LetsPlay, LetsGetCreative   lets_play, lets_get_creative
# and "locked" (a tap on something not open yet), "music_menu" (the music).
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
command -v sox >/dev/null || need+=(sox libsox-fmt-all)
command -v espeak-ng >/dev/null || need+=(espeak-ng)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing ${need[*]}"
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y "${need[@]}"; else sudo apt-get install -y "${need[@]}"; fi
fi

out=assets/audio
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
rate=22050
# sox without dither keeps the output the same from run to run.
s() { sox -D -R "$@"; }
tone() { s -n -r $rate -c 1 "$@"; }
mixw() { s -m "$@"; }  # mix the inputs into the last file named

# Levels $1.wav to RMS $2 dBFS with the peak at most -3 dBFS; writes the OGG.
# Music is written at a lower quality, it is the one long file.
level() {
  local f="$tmp/$1.wav" target=$2 quality=${3:-3}
  local rms peak gain
  rms=$(s "$f" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
  peak=$(s "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
  gain=$(awk -v t="$target" -v r="$rms" -v p="$peak" 'BEGIN { g = t - r; if (p + g > -3) g = -3 - p; printf "%.2f", g }')
  s "$f" -C "$quality" "$out/$1.ogg" gain "$gain"
}

# ---- effects (one-shots) ---------------------------------------------------
# Slide whistle: a soft sine gliding up with a little vibrato.
tone "$tmp/w1.wav" synth 0.45 sine 700:1500 fade q 0.03 0.45 0.15
s "$tmp/w1.wav" "$tmp/whistle.wav" gain -6 tremolo 7 25 lowpass 3000 reverb 15
# Landing on a belt: a soft thump and a wooden tick.
tone "$tmp/c1.wav" synth 0.25 sine 180:70 fade q 0.003 0.25 0.2
tone "$tmp/c2.wav" synth 0.06 sine 900 fade q 0 0.06 0.05 pad 0.05
mixw "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/on_conveyor.wav"
# A valve opens: a squeaky turn and a whoosh of steam.
tone "$tmp/v1.wav" synth 0.25 sine 500:900 tremolo 30 60 fade q 0.02 0.25 0.08
tone "$tmp/v2.wav" synth 0.8 pinknoise lowpass 1200 highpass 300 fade q 0.2 0.8 0.5 pad 0.15
mixw "$tmp/v1.wav" "$tmp/v2.wav" "$tmp/bowling.wav"
# A step is done: a bright two-note marimba "ding-ding".
marimba() { tone "$1" synth "$3" sine "$2" fade l 0.002 "$3" "$3"; }
marimba "$tmp/m1.wav" 1046.5 0.3
marimba "$tmp/m2.wav" 1568 0.6
s "$tmp/m2.wav" "$tmp/m2p.wav" pad 0.12
mixw "$tmp/m1.wav" "$tmp/m2p.wav" "$tmp/o1.wav"
s "$tmp/o1.wav" "$tmp/other.wav" gain -6 reverb 25
# A tap: a short, round wooden knock (no hard square edge).
tone "$tmp/click.wav" synth 0.07 sine 1300:900 fade l 0 0.07 0.065
# Boing: a springy sine bending down with a wobble.
tone "$tmp/boing.wav" synth 0.5 sine 420:160 tremolo 16 45 fade q 0.005 0.5 0.3
# Pop: a bubble popping, a quick upward blip.
tone "$tmp/pop.wav" synth 0.09 sine 400:1300 fade q 0.002 0.09 0.06
# Clink: two glass jars touching (inharmonic partials ringing out).
glass() {
  tone "$tmp/g1.wav" synth 0.5 sine "$1" fade l 0 0.5 0.5
  tone "$tmp/g2.wav" synth 0.3 sine "$(awk -v f="$1" 'BEGIN{print f*2.76}')" fade l 0 0.3 0.3
  mixw "$tmp/g1.wav" "$tmp/g2.wav" "$2"
}
glass 2100 "$tmp/k1.wav"
glass 2500 "$tmp/k2.wav"
s "$tmp/k2.wav" "$tmp/k2p.wav" pad 0.11
mixw "$tmp/k1.wav" "$tmp/k2p.wav" "$tmp/k3.wav"
s "$tmp/k3.wav" "$tmp/clink.wav" gain -6 reverb 20
# Sparkle: a quick rising run of bells.
i=0
for f in 1568 1760 2093 2349 2637; do
  marimba "$tmp/sp$i.wav" $f 0.4
  s "$tmp/sp$i.wav" "$tmp/spp$i.wav" pad "$(awk -v i=$i 'BEGIN{print i*0.06}')"
  i=$((i + 1))
done
mixw "$tmp"/spp?.wav "$tmp/sp.wav"
s "$tmp/sp.wav" "$tmp/sparkle.wav" gain -6 reverb 40
# Bubbles: three blips rising in pitch.
for i in 0 1 2; do
  tone "$tmp/b$i.wav" synth 0.08 sine $((500 + i * 250)):$((900 + i * 350)) fade q 0.002 0.08 0.05
  s "$tmp/b$i.wav" "$tmp/bp$i.wav" pad "$(awk -v i=$i 'BEGIN{print i*0.11}')"
done
mixw "$tmp"/bp?.wav "$tmp/bubbles.wav"
# Chime: a soft major chord, struck once.
marimba "$tmp/h1.wav" 784 1.0
marimba "$tmp/h2.wav" 987.8 1.0
marimba "$tmp/h3.wav" 1174.7 1.0
mixw "$tmp/h1.wav" "$tmp/h2.wav" "$tmp/h3.wav" "$tmp/h4.wav"
s "$tmp/h4.wav" "$tmp/chime.wav" gain -6 reverb 40
# Locked: a gentle low "bonk-bonk", down a step; asks, does not scold.
marimba "$tmp/l1.wav" 392 0.18
marimba "$tmp/l2.wav" 329.6 0.3
s "$tmp/l2.wav" "$tmp/l2p.wav" pad 0.14
mixw "$tmp/l1.wav" "$tmp/l2p.wav" "$tmp/l3.wav"
s "$tmp/l3.wav" "$tmp/locked.wav" lowpass 1500
for f in whistle on_conveyor bowling other click boing pop clink sparkle bubbles chime locked; do
  level "$f" -20
done

# ---- loops: whole seconds, soft edges so the repeat does not click ---------
# A belt: a soft motor hum with a steady rattle of rollers.
tone "$tmp/bt1.wav" synth 2 sawtooth 82 lowpass 300 fade q 0.05 2 0.05
tone "$tmp/bt2.wav" synth 2 brownnoise lowpass 900 tremolo 8 70 fade q 0.05 2 0.05
mixw "$tmp/bt1.wav" "$tmp/bt2.wav" "$tmp/belt.wav"
# Stirring: a slow swish round the bowl.
tone "$tmp/mix.wav" synth 2 brownnoise lowpass 800 tremolo 1.5 70 fade q 0.05 2 0.05
# Drips: three plips a second, each rising a little.
tone "$tmp/d1.wav" synth 0.08 sine 700:1500 fade q 0.003 0.08 0.06 pad 0 0.32
s "$tmp/d1.wav" "$tmp/d2.wav" repeat 4
s "$tmp/d2.wav" "$tmp/dripping.wav" gain -3 reverb 30
# A pour: a liquid gurgle that runs steadily.
tone "$tmp/p1.wav" synth 2 brownnoise bandpass 600 400 tremolo 6 40 fade q 0.05 2 0.05
tone "$tmp/p2.wav" synth 2 sine 300 tremolo 11 80 lowpass 500 fade q 0.05 2 0.05
mixw "$tmp/p1.wav" "$tmp/p2.wav" "$tmp/pour.wav"
# Welding: a soft crackle, not a hiss.
tone "$tmp/spark.wav" synth 1.5 whitenoise bandpass 3000 1500 tremolo 23 95 fade q 0.03 1.5 0.03
# Powder: a shaker.
tone "$tmp/salt.wav" synth 1.5 pinknoise highpass 2500 tremolo 6 70 fade q 0.05 1.5 0.05
# The colouring machine: a friendly whirr with a beep-boop on top.
tone "$tmp/r1.wav" synth 2 sine 110 tremolo 4 50 fade q 0.05 2 0.05
tone "$tmp/r2.wav" synth 0.12 square 880 lowpass 2000 fade q 0.01 0.12 0.03 pad 0.3 0.08
tone "$tmp/r3.wav" synth 0.12 square 660 lowpass 2000 fade q 0.01 0.12 0.03 pad 0.1 1.28
s "$tmp/r2.wav" "$tmp/r3.wav" "$tmp/r4.wav"
mixw "$tmp/r1.wav" "$tmp/r4.wav" "$tmp/robot.wav"
for f in belt mix dripping pour spark salt robot; do level "$f" -24; done

# ---- voices ----------------------------------------------------------------
# Praise in a few bright voices, each with a little sparkle of reverb; the two
# greetings as before.
say() {
  espeak-ng -v "en-us+$3" -s 140 -p "$4" -w "$tmp/$1_v.wav" "$2"
  s "$tmp/$1_v.wav" -r $rate "$tmp/$1.wav" gain -6 highpass 120 lowpass 6500 reverb 20 fade q 0.01 0 0.05
  level "$1" -20
}
say cheer_great "Great job!" f3 75
say cheer_wow "Wow!" f4 85
say cheer_yay "Yay, well done!" f2 80
say cheer_super "Super!" f3 90
say cheer_awesome "Awesome!" f4 70
say cheer_hooray "Hooray!" f2 90
say cheer_you_did_it "You did it!" f3 80
say cheer_pretty "So pretty!" f4 80
say lets_play "Let's play!" f3 75
say lets_get_creative "Let's get creative!" f3 75

# ---- music: calm, 64 s before it repeats -----------------------------------
# Four 16-second verses over the same gentle chords (C, Am, F, G; one chord
# each 4 s). A soft pad holds the chords, a harp-like pluck sings a different
# line in each verse, half a second a note; a rest is 0.
tools/make_music.sh "$tmp" $rate
level music_menu -26 0

for f in "$out"/*.ogg; do
  printf '%-24s' "$(basename "$f")"
  s "$f" -n stats 2>&1 | awk '/^RMS lev dB/ {r=$4} /^Pk lev dB/ {p=$4} /^Length s/ {l=$3} END {printf "RMS %6s dB  peak %6s dB  %6s s\n", r, p, l}'
done
du -ch "$out"/*.ogg | tail -1
