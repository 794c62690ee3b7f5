#!/usr/bin/env bash
# The menu music for make_sounds.sh: writes DIR/music_menu.wav at RATE.
# Calm, 64 s before it repeats: four 16-second verses over the same chords
# (C, Am, F, G, one each 4 s). A soft pad holds the chords, a low bass walks
# the roots, a harp-like pluck sings a different line in each verse, half a
# second a note ("-" a rest). Called by make_sounds.sh, which levels it.
set -euo pipefail
tmp=$1
rate=$2
s() { sox -D -R "$@"; }
tone() { s -n -r "$rate" -c 1 "$@"; }
declare -A hz=([G3]=196 [A3]=220 [C4]=261.63 [D4]=293.66 [E4]=329.63 [G4]=392 [A4]=440
               [C5]=523.25 [D5]=587.33 [E5]=659.25 [G5]=783.99 [A5]=880)
verses=(
  "E4 G4 A4 G4 E4 - D4 - C4 D4 E4 G4 E4 - - - A4 C5 A4 G4 E4 - G4 - A4 G4 E4 D4 D4 - - -"
  "C5 - A4 - G4 - E4 - A4 - C5 - D5 - - - C5 - A4 - G4 A4 G4 E4 D4 - E4 - G4 - - -"
  "E5 D5 C5 A4 G4 - A4 - C5 A4 G4 E4 E4 - - - D4 E4 G4 A4 C5 - A4 - G4 - E4 - D4 - - -"
  "G4 - E4 - D4 - C4 - A3 - C4 - E4 - - - C4 D4 E4 - G4 - E4 - D4 - - - C4 - - -"
)
i=0
for v in "${verses[@]}"; do
  for n in $v; do
    f="$tmp/mel_$(printf %03d $i).wav"
    if [ "$n" = - ]; then tone "$f" synth 0.5 sine 440 vol 0
    else tone "$f" synth 0.5 pluck "${hz[$n]}" lowpass 2400 fade q 0.005 0.5 0.45; fi
    i=$((i + 1))
  done
done
s "$tmp"/mel_*.wav "$tmp/melody.wav"

# Chords: root, third, fifth of each, one chord each 4 s, the round repeated 4 times.
chords=("261.63 329.63 392" "220 261.63 329.63" "174.61 220 261.63" "196 246.94 293.66")
roots=(65.41 55 87.31 98)
k=0
for c in "${chords[@]}"; do
  parts=()
  j=0
  for f in $c; do
    tone "$tmp/pad_${k}_$j.wav" synth 4 sine "$f" tremolo 0.5 20 fade q 1 4 1.5
    parts+=("$tmp/pad_${k}_$j.wav")
    j=$((j + 1))
  done
  s -m "${parts[@]}" "$tmp/chord_$k.wav"
  tone "$tmp/bass_$k.wav" synth 2 sine "${roots[$k]}" fade q 0.05 2 1.2 repeat 1
  k=$((k + 1))
done
s "$tmp"/chord_[0-3].wav "$tmp/round.wav"
s "$tmp/round.wav" "$tmp/pad.wav" repeat 3 lowpass 1200
s "$tmp"/bass_[0-3].wav "$tmp/bround.wav"
s "$tmp/bround.wav" "$tmp/bass.wav" repeat 3
s -m -v 0.55 "$tmp/melody.wav" -v 0.25 "$tmp/pad.wav" -v 0.3 "$tmp/bass.wav" "$tmp/music_raw.wav"
s "$tmp/music_raw.wav" "$tmp/music_menu.wav" gain -3 reverb 40 fade q 0.3 64 0.3
