<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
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
        <translation type="unfinished"></translation>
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
    <name>numoral::Tnumoral</name>
    <message>
        <source>Gelesen als %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; auch möglich: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: der Text ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: „%1“ an Stelle %2 gehört zu keinem Zahlsystem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: „%1“ an Stelle %2 gehört zu einem anderen Zahlsystem als die Zeichen davor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: die Zeichen von %1, aber keine Zahl darin („%2“ an Stelle %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt: die Zeichen von %1, aber eine zu große Zahl („%2“ an Stelle %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zahlzeichen erkannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlzeichen einfügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
