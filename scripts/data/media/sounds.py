"""The sound library, synthesised."""

import random
from pathlib import Path

from catalogue import Catalogue, stable_id, texts, write_file
from synth import BELL, BRASS, BUZZ, MARIMBA, PIANO, PURE, RATE, after, fade, melody, mix, noise, pitch, to_wav, tone

FLUTE = ((1, 1), (2, 0.2), (3, 0.06))
GONG = ((1, 1), (1.48, 0.7), (2.03, 0.6), (2.74, 0.45), (3.61, 0.3))


def repeat(sound, times, gap):
    return mix(*(after(i * gap, sound) for i in range(times)))


def pluck(note, seconds):
    """A plucked string: a burst of noise that is smoothed on every round trip."""
    period = round(RATE / pitch(note))
    sound = noise((period + 1) / RATE)
    while len(sound) < seconds * RATE:
        sound.append(0.498 * (sound[-period] + sound[-period - 1]))
    return fade(sound, fall=0.3)


def drum():
    return tone(140, 0.4, decay=10, glide_to=45)


def drum_roll():
    snare = mix(noise(0.18, decay=22), tone(190, 0.1, decay=30))
    return mix(repeat(snare, 32, 0.055), after(1.8, mix(noise(1.4, decay=3), drum())))


def applause():
    chance = random.Random(0)
    claps = [noise(0.03, decay=120, brightness=chance.uniform(0.2, 0.7), seed=seed) for seed in range(12)]
    people = [after(chance.uniform(0, 0.3), repeat(clap, 11, chance.uniform(0.2, 0.3))) for clap in claps * 2]
    return fade(mix(*people), rise=0.3, fall=1)


def ringing(frequency, seconds):
    return repeat(tone(frequency, 0.35, BELL, decay=9), int(seconds / 0.05), 0.05)


# Title, icon and sounds; a sound is the name of its illustration, its title and how it is made.
CATEGORIES = [
    ("In class|In de klas|Im Unterricht|I klassen|I klassen|I klassrummet", "CategorySchool", [
        ("check-mark-button", "Correct|Goed|Richtig|Rigtigt|Riktig|Rätt", lambda: melody("C5 G5", 0.14)),
        ("cross-mark", "Wrong|Fout|Falsch|Forkert|Feil|Fel", lambda: melody("F3 C3", 0.28, BUZZ, decay=1, ring=0.26)),
        ("clapping-hands", "Applause|Applaus|Applaus|Bifald|Applaus|Applåder", lambda: applause()),
        ("trophy", "Fanfare|Fanfare|Fanfare|Fanfare|Fanfare|Fanfar",
         lambda: melody("G4 G4 G4", 0.15, BRASS, 1, 0.12) + melody("C5 E5", 0, BRASS, 1, 0.9)),
        ("school", "School bell|Schoolbel|Schulglocke|Skoleklokke|Skoleklokke|Skolklocka", lambda: ringing(880, 2)),
        ("shushing-face", "Gong|Gong|Gong|Gong|Gong|Gonggong", lambda: fade(tone("C3", 3, GONG, decay=1), fall=0.5)),
        ("chequered-flag", "Countdown|Aftellen|Countdown|Nedtælling|Nedtelling|Nedräkning",
         lambda: mix(repeat(tone(660, 0.2), 3, 1), after(3, tone(1320, 0.7)))),
        ("magic-wand", "Magic|Toveren|Zauber|Trylleri|Trylling|Trolleri",
         lambda: melody("C5 E5 G5 C6 E6 G6 C7", 0.07, PURE)),
    ]),
    ("Instruments|Instrumenten|Instrumente|Instrumenter|Instrumenter|Instrument", "CategoryMusic", [
        ("musical-keyboard", "Piano|Piano|Klavier|Klaver|Piano|Piano",
         lambda: melody("C4 E4 G4 C5", 0.25, PIANO, 3, 1.2)),
        ("guitar", "Guitar|Gitaar|Gitarre|Guitar|Gitar|Gitarr",
         lambda: mix(*(after(i * 0.05, pluck(note, 2)) for i, note in enumerate("C3 E3 G3 C4 E4".split())))),
        ("flute", "Flute|Fluit|Flöte|Fløjte|Fløyte|Flöjt",
         lambda: mix(*(after(i * 0.28, fade(tone(note, 0.3, FLUTE), 0.06, 0.06))
                       for i, note in enumerate("C5 D5 E5 G5 E5 C5".split())))),
        ("trumpet", "Trumpet|Trompet|Trompete|Trompet|Trompet|Trumpet",
         lambda: melody("C4 E4 G4 E4 G4 C5", 0.22, BRASS, 1, 0.2)),
        ("long-drum", "Drum|Trommel|Trommel|Tromme|Tromme|Trumma", lambda: repeat(drum(), 4, 0.4)),
        ("drum", "Drum roll|Tromgeroffel|Trommelwirbel|Trommehvirvel|Trommevirvel|Trumvirvel", lambda: drum_roll()),
        ("maracas", "Maracas|Sambaballen|Rasseln|Maracas|Maracas|Maracas",
         lambda: repeat(fade(noise(0.12, decay=25), rise=0.03), 8, 0.2)),
        ("musical-notes", "Scale|Toonladder|Tonleiter|Skala|Skala|Skala",
         lambda: melody("C5 D5 E5 F5 G5 A5 B5 C6", 0.3)),
    ]),
    ("Nature|Natuur|Natur|Natur|Natur|Natur", "CategoryNature", [
        ("cloud-with-rain", "Rain|Regen|Regen|Regn|Regn|Regn", lambda: fade(noise(3, brightness=0.6), 0.5, 0.8)),
        ("cloud-with-lightning", "Thunder|Donder|Donner|Torden|Torden|Åska",
         lambda: mix(noise(1, decay=7, brightness=0.1), fade(noise(3.5, decay=0.4, brightness=0.02), fall=1))),
        ("wind-face", "Wind|Wind|Wind|Vind|Vind|Vind",
         lambda: repeat(fade(noise(2, brightness=0.04), 0.9, 1.1), 2, 1.4)),
        ("water-wave", "Sea|Zee|Meer|Hav|Hav|Hav", lambda: repeat(fade(noise(3, brightness=0.18), 1.3, 1.7), 2, 2.4)),
        ("droplet", "Drops|Druppels|Tropfen|Dråber|Dråper|Droppar",
         lambda: repeat(tone(600, 0.12, decay=30, glide_to=1700), 4, 0.55)),
        ("bird", "Bird|Vogel|Vogel|Fugl|Fugl|Fågel",
         lambda: repeat(repeat(tone(3000, 0.05, glide_to=4200) + tone(4200, 0.06, glide_to=2800), 4, 0.16), 2, 1)),
        ("cricket", "Cricket|Krekel|Grille|Fårekylling|Siriss|Syrsa",
         lambda: repeat(repeat(tone(4300, 0.025), 4, 0.04), 5, 0.45)),
        ("honeybee", "Bee|Bij|Biene|Bi|Bie|Bi",
         lambda: fade(mix(tone(210, 1.8, BRASS, glide_to=240), tone(214, 1.8, BRASS, glide_to=236)), 0.5, 0.6)),
    ]),
    ("Around us|Om ons heen|Um uns herum|Omkring os|Rundt oss|Omkring oss", "CategoryHome", [
        ("door", "Doorbell|Deurbel|Türklingel|Dørklokke|Ringeklokke|Dörrklocka",
         lambda: melody("E5 C5", 0.5, MARIMBA, 3, 1.4)),
        ("alarm-clock", "Alarm clock|Wekker|Wecker|Vækkeur|Vekkerklokke|Väckarklocka",
         lambda: repeat(repeat(tone(2000, 0.07), 4, 0.12), 3, 0.8)),
        ("mantelpiece-clock", "Clock|Klok|Uhr|Ur|Klokke|Klocka",
         lambda: repeat(melody("G6 D6", 0.5, MARIMBA, 80, 0.06), 3, 1)),
        ("telephone", "Telephone|Telefoon|Telefon|Telefon|Telefon|Telefon", lambda: repeat(ringing(1250, 0.7), 2, 1.4)),
        ("bicycle", "Bicycle bell|Fietsbel|Fahrradklingel|Cykelklokke|Sykkelklokke|Ringklocka",
         lambda: repeat(ringing(2100, 0.2), 2, 0.4)),
        ("automobile", "Car horn|Claxon|Hupe|Bilhorn|Bilhorn|Biltuta",
         lambda: repeat(melody("G4 B4", 0, BRASS, 0, 0.3), 2, 0.4)),
        ("ambulance", "Siren|Sirene|Sirene|Sirene|Sirene|Siren",
         lambda: repeat(melody("A4 D5", 0.5, BUZZ, 0, 0.5), 3, 1)),
        ("beating-heart", "Heartbeat|Hartslag|Herzschlag|Hjerteslag|Hjerteslag|Hjärtslag",
         lambda: repeat(repeat(tone(70, 0.2, PIANO, decay=18), 2, 0.25), 4, 0.85)),
    ]),
]


def build(out: Path) -> None:
    """Needs the illustrations, which the sounds refer to."""
    catalogue = Catalogue()
    for titles, icon, sounds in CATEGORIES:
        category = catalogue.category(titles, icon)
        for picture, sound_titles, make in sounds:
            if not (out / f"illustrations/{stable_id(picture)}.svg").exists():
                raise ValueError(f"there is no illustration {picture}")
            samples = make()
            item_id = catalogue.item(f"sound-{picture}", category, texts(sound_titles),
                                     illustration=stable_id(picture), length=len(samples) * 1000 // RATE)
            write_file(out / f"sounds/{item_id}.wav", to_wav(samples))
    catalogue.write(out / "sounds.json")
