#!/usr/bin/env bash
# Makes the recording of one scripture text: a bell, the whole text recited
# slowly by espeak-ng's Mandarin pinyin voice, pausing at every mark (longest
# between paragraphs, long at 。, short at ，), in a soft room, over a quiet
# steady wooden-fish beat and a faint drone well under the voice, then the
# bell again; mixed with sox and brought to -18 LUFS integrated with its true
# peak under -1 dBTP, MP3 by lame at 48 kHz.
#
# Usage: MakeRecording.sh TEXT.txt OUT.mp3 AUDIO_DIR TOOLS_DIR
#   AUDIO_DIR holds the app's own knock sounds (muyu_wood.wav, singing_bowl.wav);
#   TOOLS_DIR the build's woodenfish_pinyin and woodenfish_loudness.
# The pinyin dictionary is Rime's terra_pinyin (Debian: rime-data-terra-pinyin).
set -euo pipefail
text=$1 out=$2 audio=$3 tools=$4
here=$(cd "$(dirname "$0")" && pwd)
dictionary=${PINYIN_DICTIONARY:-/usr/share/rime-data/terra_pinyin.dict.yaml}
rate=22050
speed=112                       # espeak-ng words a minute: about two syllables a second
beat_period=1.5                 # seconds between two strikes of the fish: 40 a minute
lead=4                          # seconds of bell before the voice
tail=6                          # seconds of bell after it
target=-18                      # LUFS, integrated
ceiling=-2                      # dBTP before the MP3, which adds a little

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "integrated_lufs" of a WAV file.
lufs() { sox "$1" -t f32 -c 1 - | "$tools/woodenfish_loudness" "$rate" | sed 's/.*integrated_lufs=\([^ ]*\).*/\1/'; }
peak() { sox "$1" -t f32 -c 1 - | "$tools/woodenfish_loudness" "$rate" | sed 's/.*true_peak_dbtp=\([^ ]*\).*/\1/'; }
# The factor that takes a stem of loudness $1 to loudness $2.
factor() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.5f", exp((to - from) / 20 * log(10)) }'; }

"$tools/woodenfish_pinyin" "$dictionary" "$here/readings.tsv" <"$text" >"$work/recite.ssml" 2>"$work/pinyin.log"
espeak-ng -v cmn-latn-pinyin -m -s "$speed" -p 38 -g 0 -f "$work/recite.ssml" -w "$work/voice-raw.wav"
# The voice in a small, soft room: a little reverb, the rumble and the hiss cut.
# Stems are mixed well under full scale; the last step brings the mix up.
sox "$work/voice-raw.wav" -r "$rate" -c 1 "$work/voice-dry.wav" gain -n -10 highpass 90 lowpass 7000
speech=$(soxi -D "$work/voice-dry.wav")
sox "$work/voice-dry.wav" "$work/voice.wav" reverb 30 60 45 100 12 -4 pad "$lead" "$tail"
total=$(soxi -D "$work/voice.wav")
voice_lufs=$(lufs "$work/voice.wav")

# The beat: one soft strike of the fish per period while the voice recites.
sox "$audio/muyu_wood.wav" -r "$rate" -c 1 "$work/strike.wav" lowpass 3000
strike=$(soxi -D "$work/strike.wav")
gap=$(awk -v p="$beat_period" -v s="$strike" 'BEGIN { print (p > s ? p - s : 0) }')
strikes=$(awk -v d="$speech" -v p="$beat_period" 'BEGIN { n = int(d / p); print (n > 1 ? n - 1 : 0) }')
sox "$work/strike.wav" "$work/beat-one.wav" pad 0 "$gap"
sox "$work/beat-one.wav" "$work/beat.wav" repeat "$strikes" pad "$lead" reverb 20 60 40
beat_gain=$(factor "$(lufs "$work/beat.wav")" "$(awk -v v="$voice_lufs" 'BEGIN { print v - 16 }')")

# The drone: two low sines a fifth apart, breathing slowly, faded in and out, well under the voice.
sox -n -r "$rate" -c 1 "$work/drone.wav" synth "$total" sine 110 sine 165 remix - \
    tremolo 0.12 35 fade h 5 "$total" 6
drone_gain=$(factor "$(lufs "$work/drone.wav")" "$(awk -v v="$voice_lufs" 'BEGIN { print v - 14 }')")

# The bell at the start and at the end of the recitation, a little under the voice.
sox "$audio/singing_bowl.wav" -r "$rate" -c 1 "$work/bell.wav" reverb 40 50 60
bell_end=$(awk -v l="$lead" -v d="$speech" 'BEGIN { print l + d + 0.8 }')
sox "$work/bell.wav" "$work/bell-end.wav" pad "$bell_end"
bell_gain=$(factor "$(lufs "$work/bell.wav")" "$(awk -v v="$voice_lufs" 'BEGIN { print v - 3 }')")

sox -m "$work/voice.wav" -v "$beat_gain" "$work/beat.wav" -v "$drone_gain" "$work/drone.wav" \
    -v "$bell_gain" "$work/bell.wav" -v "$bell_gain" "$work/bell-end.wav" "$work/mix.wav" trim 0 "$total"

# To the target loudness: compand raises the mix by $1 dB and holds its peaks
# under the ceiling, looking a few milliseconds ahead; then the MP3. What the
# holding and the encoding take is measured on the MP3 itself and made up in
# the next pass.
finish() {
  local hold
  hold=$(awk -v g="$1" -v c="$ceiling" 'BEGIN { k = c - g; printf "-90,-90,%.2f,%.2f,0,%.2f", k - 1, k - 1, k - 0.3 }')
  sox "$work/mix.wav" "$work/loud.wav" compand 0,0.08 "4:$hold" "$1" -90 0.003
  # At the player's own rate (48 kHz): the app decodes it without resampling, in less than half the time.
  lame --quiet -m m -b 64 --resample 48 "$work/loud.wav" "$work/out.mp3"
  sox "$work/out.mp3" -t f32 -c 1 -r "$rate" - | "$tools/woodenfish_loudness" "$rate" >"$work/figures"
}
gain=$(awk -v l="$(lufs "$work/mix.wav")" -v t="$target" 'BEGIN { print t - l }')
for pass in 1 2 3; do
  finish "$gain"
  gain=$(awk -v g="$gain" -v t="$target" -v l="$(sed 's/.*integrated_lufs=\([^ ]*\).*/\1/' "$work/figures")" \
    'BEGIN { print g + t - l }')
done
mkdir -p "$(dirname "$out")"
mv "$work/out.mp3" "$out"
echo "$(basename "$out"): $(sed -n 's/^syllables=//p' "$work/pinyin.log") syllables, $(printf '%.0f' "$total") s, $(cat "$work/figures")"
