#!/usr/bin/env bash
# Makes the game's sound effects, praise voices and menu music as small OGG
# files in assets/audio/ with sox (tones, noise) and espeak-ng (voice).
# Reproducible: the same tools give the same files. Installs the two tools
# with apt-get when they are missing.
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
ogg() { s "$1" -C 3 "$out/$2.ogg"; }

# Effects (one-shots)
tone "$tmp/whistle.wav" synth 0.35 sine 1100:2300 fade q 0.02 0.35 0.12 vol 0.55
tone "$tmp/on_conveyor.wav" synth 0.3 sine 220:90 fade q 0.005 0.3 0.25 vol 0.8
tone "$tmp/bowling.wav" synth 0.9 brownnoise vol 0.5 lowpass 500 tremolo 9 60 fade q 0.05 0.9 0.4 vol 0.9
tone "$tmp/belt.wav" synth 0.7 square 75 vol 0.5 lowpass 450 tremolo 14 55 fade q 0.05 0.7 0.25 vol 0.5
tone "$tmp/n1.wav" synth 0.14 pluck 880 fade q 0 0.14 0.1
tone "$tmp/n2.wav" synth 0.4 pluck 1318.5 fade q 0 0.4 0.3
s "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/other.wav" vol 0.7
tone "$tmp/click.wav" synth 0.06 square 1800 vol 0.5 lowpass 4000 fade q 0 0.06 0.05 vol 0.4
tone "$tmp/boing.wav" synth 0.45 sine 300:120 tremolo 18 40 fade q 0 0.45 0.2 vol 0.7
tone "$tmp/pop.wav" synth 0.12 sine 600:1400 fade q 0 0.12 0.08 vol 0.7
for f in whistle on_conveyor bowling belt other click boing pop; do ogg "$tmp/$f.wav" "$f"; done

# Loops: whole seconds, soft edges so the repeat does not click.
tone "$tmp/mix.wav" synth 2 brownnoise vol 0.5 lowpass 700 tremolo 2.5 55 fade q 0.05 2 0.05 vol 0.6
tone "$tmp/d1.wav" synth 0.1 sine 1400:700 fade q 0 0.1 0.08 pad 0 0.4
s "$tmp/d1.wav" "$tmp/dripping.wav" repeat 3 vol 0.6
tone "$tmp/spark.wav" synth 1.5 whitenoise vol 0.5 highpass 2500 tremolo 21 90 fade q 0.03 1.5 0.03 vol 0.35
tone "$tmp/salt.wav" synth 1.5 pinknoise vol 0.5 highpass 1800 tremolo 11 50 fade q 0.05 1.5 0.05 vol 0.35
tone "$tmp/robot.wav" synth 2 sawtooth 110 vol 0.5 lowpass 1000 tremolo 4 40 fade q 0.05 2 0.05 vol 0.35
for f in mix dripping spark salt robot; do ogg "$tmp/$f.wav" "$f"; done

# Praise and the two unused greetings, in a bright voice.
say() { espeak-ng -v en-us+f3 -s 150 -p 75 -w "$tmp/$1.wav" "$2"; s "$tmp/$1.wav" -r $rate "$tmp/$1r.wav" vol 0.9; ogg "$tmp/$1r.wav" "$1"; }
say cheer_great "Great job!"
say cheer_wow "Wow!"
say cheer_yay "Yay, well done!"
say cheer_super "Super!"
say lets_play "Let's play!"
say lets_get_creative "Let's get creative!"

# Menu music: a gentle pentatonic tune over a soft bass, 8 s, loops cleanly.
notes=(523.25 659.25 783.99 659.25 880 783.99 659.25 587.33
       523.25 587.33 659.25 783.99 659.25 587.33 523.25 392)
bass=(130.81 130.81 196 196 174.61 174.61 130.81 98)
i=0
for n in "${notes[@]}"; do
  tone "$tmp/note_$(printf %02d $i).wav" synth 0.5 pluck "$n" fade q 0.005 0.5 0.4 vol 0.5
  i=$((i + 1))
done
i=0
for b in "${bass[@]}"; do
  tone "$tmp/bass_$i.wav" synth 1 sine "$b" fade q 0.05 1 0.4 vol 0.35
  i=$((i + 1))
done
s "$tmp"/note_*.wav "$tmp/melody.wav"
s "$tmp"/bass_[0-7].wav "$tmp/bass.wav"
s -m "$tmp/melody.wav" "$tmp/bass.wav" "$tmp/music.wav" reverb 30 fade q 0 8 0.05 vol 0.8
ogg "$tmp/music.wav" music_menu
ls -l "$out"
