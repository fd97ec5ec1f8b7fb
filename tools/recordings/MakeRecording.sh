#!/usr/bin/env bash
# Makes the recording of one scripture text: a bell, then a slow Mandarin
# recitation (espeak-ng) kept in time by a soft wooden-fish beat over a low
# drone, then the bell again; mixed with sox, peaks at -1 dBFS, MP3 by lame.
# A long text is recited up to the last sentence end within the first
# MAX_BYTES bytes, so every recording stays between one and three minutes.
#
# Usage: MakeRecording.sh TEXT.txt OUT.mp3 AUDIO_DIR
#   AUDIO_DIR holds the app's own knock sounds (muyu_wood.wav, singing_bowl.wav).
set -euo pipefail
text=$1 out=$2 audio=$3
max_bytes=${MAX_BYTES:-660}    # about 220 characters of Chinese: under three minutes
rate=22050
beat_period=1.6                 # seconds between two strikes of the fish
lead=5                          # seconds of bell before the voice
tail=7                          # seconds of bell and drone after it

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The part to recite: whole sentences only (cut after the last 。！？ in the budget).
head -c "$max_bytes" "$text" | LC_ALL=C sed -z 's/\(.*\(。\|！\|？\)\).*/\1/' > "$work/recite.txt"

espeak-ng -v cmn -s 120 -g 8 -f "$work/recite.txt" -w "$work/voice-raw.wav"
sox "$work/voice-raw.wav" -r "$rate" -c 1 "$work/voice.wav" gain -n -3 pad "$lead" "$tail"
total=$(soxi -D "$work/voice.wav")
speech=$(soxi -D "$work/voice-raw.wav")

# The beat: one soft strike per period while the voice recites.
sox "$audio/muyu_wood.wav" -r "$rate" -c 1 "$work/strike.wav" gain -n -6
strike=$(soxi -D "$work/strike.wav")
gap=$(awk -v p="$beat_period" -v s="$strike" 'BEGIN { print (p > s ? p - s : 0) }')
strikes=$(awk -v d="$speech" -v p="$beat_period" 'BEGIN { n = int(d / p); print (n > 1 ? n - 1 : 0) }')
sox "$work/strike.wav" "$work/beat-one.wav" pad 0 "$gap"
sox "$work/beat-one.wav" "$work/beat.wav" repeat "$strikes" pad "$lead"

# The drone: two low sines a fifth apart, breathing slowly, faded in and out.
sox -n -r "$rate" -c 1 "$work/drone.wav" synth "$total" sine 110 sine 165 remix - \
    tremolo 0.15 30 fade h 4 "$total" 6 gain -n -18

# The bell at the start and at the end of the recitation.
sox "$audio/singing_bowl.wav" -r "$rate" -c 1 "$work/bell.wav" gain -n -4
bell_end=$(awk -v l="$lead" -v d="$speech" 'BEGIN { print l + d + 0.6 }')
sox "$work/bell.wav" "$work/bell-end.wav" pad "$bell_end"

sox -m "$work/voice.wav" -v 0.35 "$work/beat.wav" "$work/drone.wav" -v 0.8 "$work/bell.wav" -v 0.8 "$work/bell-end.wav" \
    "$work/mix.wav" trim 0 "$total" gain -n -1
mkdir -p "$(dirname "$out")"
lame --quiet -m m -b 64 "$work/mix.wav" "$work/out.mp3"
mv "$work/out.mp3" "$out"
