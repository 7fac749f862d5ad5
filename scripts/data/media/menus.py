"""The categories of the tools window and the texts that the media services send."""

from pathlib import Path

from catalogue import Catalogue, texts, write_json

# The name that a tool.json gives as its "category", the icon and the title. The board finds the classroom
# connection's tools by its own name for that connection.
TOOL_CATEGORIES = [
    ("time", "CategoryTime", "Time|Tijd|Zeit|Tid|Tid|Tid"),
    ("numbers", "CategoryNumbers", "Numbers|Getallen|Zahlen|Tal|Tall|Tal"),
    ("arithmetic", "CategoryArithmetic", "Arithmetic|Rekenen|Rechnen|Regning|Regning|Räkning"),
    ("fractions", "CategoryFractions", "Fractions|Breuken|Brüche|Brøker|Brøk|Bråk"),
    ("measuring", "CategoryMeasuring", "Money and measuring|Geld en meten|Geld und Messen|Penge og måling|"
                                       "Penger og måling|Pengar och mätning"),
    ("graphs", "CategoryGraphs", "Graphs and formulas|Grafieken en formules|Graphen und Formeln|Grafer og formler|"
                                 "Grafer og formler|Grafer och formler"),
    ("language", "CategoryLanguage", "Language|Taal|Sprache|Sprog|Språk|Språk"),
    ("patterns", "CategoryPatterns", "Order and patterns|Ordenen en patronen|Ordnen und Muster|Orden og mønstre|"
                                     "Orden og mønstre|Ordning och mönster"),
    ("world", "CategoryWorld", "World and science|Wereld en natuur|Welt und Natur|Verden og natur|Verden og natur|"
                               "Värld och natur"),
    ("media", "CategoryMusic", "Music and media|Muziek en media|Musik und Medien|Musik og medier|Musikk og medier|"
                               "Musik och medier"),
    ("games", "CategoryGames", "Games|Spellen|Spiele|Spil|Spill|Spel"),
    ("classroom", "CategorySchool", "Classroom|In de klas|Klassenzimmer|Klasseværelse|Klasserom|Klassrum"),
    ("taviro", "CategoryConnected", "Classroom connection|Klasverbinding|Klassenverbindung|Klasseforbindelse|"
                                    "Klassetilkobling|Klassanslutning"),
]

TEXTS = {
    "age": "Age|Leeftijd|Alter|Alder|Alder|Ålder",
    "clipMethod": "Words and pictures|Woorden en beelden|Wörter und Bilder|Ord og billeder|Ord og bilder|Ord och bilder",
    "tableCreate": "Create|Maken|Gestalten|Skab|Lag|Skapa",
    "tableFingerPaint": "Finger paint|Vingerverf|Fingerfarben|Fingermaling|Fingermaling|Fingerfärg",
    "imageAbout": "About image search|Over afbeeldingen zoeken|Über die Bildersuche|Om billedsøgning|Om bildesøk|"
                  "Om bildsökning",
    "imageDescription":
        "Type a word in the search field to look through the picture library.|"
        "Typ een woord in het zoekveld om in de afbeeldingenbibliotheek te zoeken.|"
        "Geben Sie ein Wort in das Suchfeld ein, um die Bildersammlung zu durchsuchen.|"
        "Skriv et ord i søgefeltet for at søge i billedbiblioteket.|"
        "Skriv et ord i søkefeltet for å søke i bildebiblioteket.|"
        "Skriv ett ord i sökfältet för att söka i bildbiblioteket.",
    "videoAbout": "About video search|Over video's zoeken|Über die Videosuche|Om videosøgning|Om videosøk|"
                  "Om videosökning",
    "videoDescription":
        "Put MP4 files in this folder and search for them by name:|"
        "Zet MP4-bestanden in deze map en zoek ze op naam:|"
        "Legen Sie MP4-Dateien in diesen Ordner und suchen Sie nach ihrem Namen:|"
        "Læg MP4-filer i denne mappe, og søg efter dem på navn:|"
        "Legg MP4-filer i denne mappen, og søk etter dem på navn:|"
        "Lägg MP4-filer i den här mappen och sök efter dem på namn:",
}


def build(out: Path) -> None:
    catalogue = Catalogue()
    for name, icon, titles in TOOL_CATEGORIES:
        catalogue.category(titles, icon)["name"] = name
    catalogue.write(out / "toolMenu.json")
    write_json(out / "texts.json", {key: texts(row) for key, row in TEXTS.items()})
