<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Message</name>
    <message>
        <source>Zahl muss &gt; 0 und &lt; 80000 sein</source>
        <translation>Number must be &gt; 0 and &lt; 80000</translation>
    </message>
    <message>
        <source>Zahl muss größer 0 und kleiner 80000 sein</source>
        <translation>Number must be greater than 0 and less than 80000</translation>
    </message>
</context>
<context>
    <name>Row</name>
    <message>
        <source>Koreanisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hieratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assyrisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Römisch</source>
        <translation>Roman</translation>
    </message>
    <message>
        <source>Amharisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semaphor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&apos;Ko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brahmi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tibetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zählstabzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altgriechisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himyarisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ägyptisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laotisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebräisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxidilogi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ath-Seikai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futurama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stargate-Antik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorwelion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klingon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmanya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dancing Men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kayah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpaceKees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenctonese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentlardy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;Ni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecclemony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadnary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dualcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pékrif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maya-Hierogl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungar.Runen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandschu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suzhou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morsecode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Leerzeichen</source>
        <translation>space</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>dollar</translation>
    </message>
    <message>
        <source>Ziffern %1</source>
        <translation>digits %1</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Strichcode der Ziffern %1</source>
        <translation>bar code of the digits %1</translation>
    </message>
    <message>
        <source>Stellen zur Basis %1: %2</source>
        <translation>places in base %1: %2</translation>
    </message>
    <message>
        <source>Stellen %1; die zweite Stelle von rechts zählt bis 18</source>
        <translation>places %1; the second place from the right counts to 18</translation>
    </message>
    <message>
        <source>kein Zeichen</source>
        <translation>no signs</translation>
    </message>
    <message>
        <source>Zeichen für %1</source>
        <translation>signs for %1</translation>
    </message>
</context>
<context>
    <name>numoral::SpinButton</name>
    <message>
        <source>Eins mehr</source>
        <translation>Increase by one</translation>
    </message>
    <message>
        <source>Eins weniger</source>
        <translation>Decrease by one</translation>
    </message>
</context>
<context>
    <name>numoral::Tnumoral</name>
    <message>
        <source>Gelesen als %1</source>
        <translation>Read as %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; auch möglich: %1</source>
        <translation>; also possible: %1</translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: der Text ist leer.</source>
        <translation>No numeral recognized: the text is empty.</translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: „%1“ an Stelle %2 gehört zu keinem Zahlsystem.</source>
        <translation>No numeral recognized: “%1” at position %2 belongs to no numeral system.</translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: „%1“ an Stelle %2 gehört zu einem anderen Zahlsystem als die Zeichen davor.</source>
        <translation>No numeral recognized: “%1” at position %2 belongs to a different numeral system than the characters before it.</translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: die Zeichen von %1, aber keine Zahl darin („%2“ an Stelle %3).</source>
        <translation>No numeral recognized: the characters of %1, but no number in them (“%2” at position %3).</translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: die Zeichen von %1, aber eine zu große Zahl („%2“ an Stelle %3).</source>
        <translation>No numeral recognized: the characters of %1, but a number too large (“%2” at position %3).</translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt.</source>
        <translation>No numeral recognized.</translation>
    </message>
    <message>
        <source>Zahlzeichen einfügen</source>
        <translation>Paste Numeral</translation>
    </message>
    <message>
        <source>gezeichnet – %1</source>
        <translation>drawn – %1</translation>
    </message>
    <message>
        <source>Bilder – %1</source>
        <translation>pictures – %1</translation>
    </message>
    <message>
        <source>Numoral in verschiedenen Kulturen</source>
        <translation>Numoral in Different Cultures</translation>
    </message>
    <message>
        <source>Als Text kopieren</source>
        <translation>Copy as Text</translation>
    </message>
    <message>
        <source>Als Bild kopieren</source>
        <translation>Copy as Image</translation>
    </message>
    <message>
        <source>Alle Zeilen als Text kopieren</source>
        <translation>Copy All Rows as Text</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Numoral 1</source>
        <translation>Numoral 1</translation>
    </message>
    <message>
        <source>Numoral 2</source>
        <translation>Numoral 2</translation>
    </message>
</context>
</TS>
