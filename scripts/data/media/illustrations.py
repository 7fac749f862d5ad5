"""The illustration library: the flat picture package, sorted into categories and named in every locale."""

import json
from pathlib import Path

from catalogue import LOCALES, Catalogue, write_file, write_json

SIZE = 128
NAME_FOLDERS = dict(zip(LOCALES, ("en-gb", "nl", "de", "da", "nb", "sv"), strict=True))
NOT_FOR_THE_CLASSROOM = {"middle-finger", "face-with-symbols-on-mouth", "love-hotel", "biting-lip", "cigarette"}
EXAMPLES = {"fox", "rocket", "sunflower"}

# Title, icon and sub-categories; a sub-category is a title and the Unicode subgroups that it gathers.
CATEGORIES = [
    ("Animals|Dieren|Tiere|Dyr|Dyr|Djur", "CategoryAnimals", [
        ("Mammals|Zoogdieren|Säugetiere|Pattedyr|Pattedyr|Däggdjur", "animal-mammal"),
        ("Birds|Vogels|Vögel|Fugle|Fugler|Fåglar", "animal-bird"),
        ("Reptiles|Reptielen|Reptilien|Krybdyr|Krypdyr|Kräldjur", "animal-reptile animal-amphibian"),
        ("Sea animals|Zeedieren|Meerestiere|Havdyr|Sjødyr|Havsdjur", "animal-marine"),
        ("Minibeasts|Kleine beestjes|Krabbeltiere|Smådyr|Småkryp|Småkryp", "animal-bug"),
    ]),
    ("Nature|Natuur|Natur|Natur|Natur|Natur", "CategoryNature", [
        ("Flowers|Bloemen|Blumen|Blomster|Blomster|Blommor", "plant-flower"),
        ("Trees and plants|Bomen en planten|Bäume und Pflanzen|Træer og planter|Trær og planter|Träd och växter",
         "plant-other"),
        ("Sky and weather|Hemel en weer|Himmel und Wetter|Himmel og vejr|Himmel og vær|Himmel och väder",
         "sky-weather"),
        ("The earth|De aarde|Die Erde|Jorden|Jorda|Jorden", "place-map place-geographic"),
    ]),
    ("Food and drink|Eten en drinken|Essen und Trinken|Mad og drikke|Mat og drikke|Mat och dryck", "CategoryFood", [
        ("Fruit|Fruit|Obst|Frugt|Frukt|Frukt", "food-fruit"),
        ("Vegetables|Groente|Gemüse|Grøntsager|Grønnsaker|Grönsaker", "food-vegetable"),
        ("Meals|Maaltijden|Gerichte|Måltider|Måltider|Måltider", "food-prepared food-asian dishware"),
        ("Sweets|Zoetigheid|Süßes|Søde sager|Søtsaker|Sötsaker", "food-sweet"),
        ("Drinks|Dranken|Getränke|Drikkevarer|Drikke|Drycker", "drink"),
    ]),
    ("School|School|Schule|Skole|Skole|Skola", "CategorySchool", [
        ("Stationery|Schrijfwaren|Schreibwaren|Skriveredskaber|Skrivesaker|Skrivdon", "writing office"),
        ("Books and post|Boeken en post|Bücher und Post|Bøger og post|Bøker og post|Böcker och post",
         "book-paper mail"),
        ("Science|Wetenschap|Wissenschaft|Videnskab|Vitenskap|Vetenskap", "science medical"),
        ("Time and money|Tijd en geld|Zeit und Geld|Tid og penge|Tid og penger|Tid och pengar", "time money currency"),
        ("Rewards|Beloningen|Belohnungen|Belønninger|Belønninger|Belöningar", "award-medal"),
    ]),
    ("People|Mensen|Menschen|Mennesker|Mennesker|Människor", "CategoryPeople", [
        ("Young and old|Jong en oud|Jung und Alt|Ung og gammel|Ung og gammel|Ung och gammal",
         "person family person-symbol"),
        ("Jobs|Beroepen|Berufe|Erhverv|Yrker|Yrken", "person-role"),
        ("Actions|Bezigheden|Tätigkeiten|Handlinger|Handlinger|Handlingar",
         "person-activity person-gesture person-resting"),
        ("The body|Het lichaam|Der Körper|Kroppen|Kroppen|Kroppen", "body-parts"),
        ("Hands|Handen|Hände|Hænder|Hender|Händer",
         "hand-fingers-open hand-fingers-partial hand-single-finger hand-fingers-closed hands hand-prop"),
        ("Fairy tales|Sprookjes|Märchen|Eventyr|Eventyr|Sagor", "person-fantasy face-costume"),
    ]),
    ("Feelings|Gevoelens|Gefühle|Følelser|Følelser|Känslor", "CategoryFeelings", [
        ("Happy|Blij|Fröhlich|Glad|Glad|Glad", "face-smiling face-affection face-tongue face-hat face-glasses"),
        ("Thoughtful|Nadenkend|Nachdenklich|Eftertænksom|Tankefull|Fundersam", "face-hand face-neutral-skeptical"),
        ("Sad and angry|Verdrietig en boos|Traurig und wütend|Trist og vred|Trist og sint|Ledsen och arg",
         "face-concerned face-negative"),
        ("Tired and ill|Moe en ziek|Müde und krank|Træt og syg|Trøtt og syk|Trött och sjuk", "face-sleepy face-unwell"),
        ("Animal faces|Dierengezichten|Tiergesichter|Dyreansigter|Dyreansikter|Djuransikten", "cat-face monkey-face"),
        ("Hearts|Hartjes|Herzen|Hjerter|Hjerter|Hjärtan", "heart emotion"),
    ]),
    ("At home|Thuis|Zu Hause|Hjemme|Hjemme|Hemma", "CategoryHome", [
        ("Household|Huishouden|Haushalt|Husholdning|Husholdning|Hushåll", "household lock hotel other-object"),
        ("Clothes|Kleding|Kleidung|Tøj|Klær|Kläder", "clothing"),
        ("Tools|Gereedschap|Werkzeug|Værktøj|Verktøy|Verktyg", "tool"),
        ("Devices|Apparaten|Geräte|Apparater|Apparater|Apparater", "phone computer light-video"),
    ]),
    ("Out and about|Onderweg|Unterwegs|På farten|På farten|På väg", "CategoryTravel", [
        ("Road and rail|Weg en spoor|Straße und Schiene|Vej og bane|Vei og bane|Väg och järnväg", "transport-ground"),
        ("Water and air|Water en lucht|Wasser und Luft|Vand og luft|Vann og luft|Vatten och luft",
         "transport-water transport-air"),
        ("Buildings|Gebouwen|Gebäude|Bygninger|Bygninger|Byggnader", "place-building place-religious"),
        ("Places|Plaatsen|Orte|Steder|Steder|Platser", "place-other"),
    ]),
    ("Free time|Vrije tijd|Freizeit|Fritid|Fritid|Fritid", "CategoryGames", [
        ("Sport|Sport|Sport|Sport|Sport|Sport", "sport person-sport"),
        ("Games and crafts|Spel en knutselen|Spielen und Basteln|Spil og hobby|Spill og hobby|Spel och pyssel",
         "game arts-crafts"),
        ("Music|Muziek|Musik|Musik|Musikk|Musik", "musical-instrument music sound"),
        ("Celebrations|Feesten|Feste|Fester|Fester|Fester", "event"),
    ]),
    ("Symbols|Symbolen|Symbole|Symboler|Symboler|Symboler", "CategorySymbols", [
        ("Arrows|Pijlen|Pfeile|Pile|Piler|Pilar", "arrow"),
        ("Numbers and signs|Cijfers en tekens|Ziffern und Zeichen|Tal og tegn|Tall og tegn|Siffror och tecken",
         "keycap math punctuation"),
        ("Shapes|Vormen|Formen|Former|Former|Former", "geometric"),
        ("Signs and flags|Borden en vlaggen|Schilder und Flaggen|Skilte og flag|Skilt og flagg|Skyltar och flaggor",
         "transport-sign warning flag"),
        ("Other symbols|Overige symbolen|Weitere Symbole|Andre symboler|Andre symboler|Övriga symboler",
         "av-symbol other-symbol religion zodiac gender"),
    ]),
]


def _read(path: Path):
    return json.loads(path.read_text(encoding="utf-8"))


def _characters(hexcode: str) -> tuple[int, ...]:
    """The code points of a picture, without the selector that the two packages write differently."""
    return tuple(point for point in (int(part, 16) for part in hexcode.split("-")) if point != 0xFE0F)


def build(packages: Path, out: Path) -> None:
    art = packages / "@iconify-json/fluent-emoji-flat"
    icons = _read(art / "icons.json")
    icon_names = {_characters(code): name for code, name in _read(art / "chars.json").items()}
    names = {
        locale: {entry["hexcode"]: entry for entry in _read(packages / "emojibase-data" / folder / "data.json")}
        for locale, folder in NAME_FOLDERS.items()
    }
    subgroups = {group["key"]: group["order"] for group in _read(packages / "emojibase-data/en/messages.json")["subgroups"]}
    entries = sorted(names["en_GB"].values(), key=lambda entry: entry.get("order", 0))
    catalogue = Catalogue()

    def add(hexcode: str, category: dict) -> None:
        name = icon_names.get(_characters(hexcode))
        icon = icons["icons"].pop(name, None)  # A picture that serves two characters is listed once.
        if not icon or name in NOT_FOR_THE_CLASSROOM:
            return
        item_id = catalogue.item(
            name, category, {locale: table[hexcode]["label"] for locale, table in names.items()},
            name=name, tags={locale: " ".join(table[hexcode].get("tags", [])) for locale, table in names.items()})
        box = f'0 0 {icon.get("width", icons["width"])} {icon.get("height", icons["height"])}'
        write_file(out / f"illustrations/{item_id}.svg",
                   f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="{box}">'
                   f'{icon["body"]}</svg>')

    for titles, icon, children in CATEGORIES:
        parent = catalogue.category(titles, icon)
        for child_titles, keys in children:
            child = catalogue.category(child_titles, parent=parent)
            for key in keys.split():
                for entry in entries:
                    if entry.get("subgroup") == subgroups[key]:
                        add(entry["hexcode"], child)
    catalogue.write(out / "illustrations.json")
    write_json(out / "examples.json", [item for item in catalogue.items if item["name"] in EXAMPLES])
