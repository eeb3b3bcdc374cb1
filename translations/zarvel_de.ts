<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
<context>
    <name>CAboutForm</name>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="75"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="82"/>
        <source>Info système</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="93"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="94"/>
        <source>Éditeur des variables utilisateur de Zarvel</source>
        <translation>Editor der Zarvel-Benutzervariablen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="95"/>
        <source>Dessin du béton armé pour AutoCAD</source>
        <translation>Stahlbetonzeichnung für AutoCAD</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="98"/>
        <source>Ce produit a été développé par</source>
        <translation>Dieses Produkt wurde entwickelt von</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="99"/>
        <source>l&apos;équipe de développement de Zarvel</source>
        <translation>dem Entwicklungsteam von Zarvel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="139"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CArmAutoForm</name>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="108"/>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="160"/>
        <source>    &apos;Sauve dans le fichier Lisp</source>
        <translation>    &apos;In LISP-Datei speichern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="166"/>
        <source>Ecartement [cm]</source>
        <translation>Abstand [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="168"/>
        <source>Ecartement %1 cm</source>
        <translation>Abstand %1 cm</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="169"/>
        <source>Ecartement [cm] - Autre</source>
        <translation>Abstand [cm] - Andere</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="171"/>
        <source>Diamètre</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="173"/>
        <source>Diamètre %1</source>
        <translation>Durchmesser %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="174"/>
        <source>Diamètre - Autre</source>
        <translation>Durchmesser - Andere</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="178"/>
        <source>Ep dalle [cm]</source>
        <translation>Plattendicke [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="184"/>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="213"/>
        <source>Schéma de pose</source>
        <translation>Verlegeschema</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="186"/>
        <source>Appliquer</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="188"/>
        <source>Sortir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="232"/>
        <source>Schéma de pose %1</source>
        <translation>Verlegeschema %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="240"/>
        <source>Miroir</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="242"/>
        <source>Nappe</source>
        <translation>Lage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="259"/>
        <source>Enrobage [cm]</source>
        <translation>Betondeckung [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="270"/>
        <source>Enrobage sup</source>
        <translation>Deckung oben</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="271"/>
        <source>Enrobage inf</source>
        <translation>Deckung unten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="272"/>
        <source>Enrobage tranche de dalle</source>
        <translation>Deckung Plattenrand</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="287"/>
        <source>Enrobages de la dalle</source>
        <translation>Betondeckungen der Platte</translation>
    </message>
</context>
<context>
    <name>CArmatureForm</name>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="32"/>
        <location filename="../src/modules/armature/armature_form.cpp" line="241"/>
        <source>Armature</source>
        <translation>Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="33"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="126"/>
        <location filename="../src/modules/armature/tables.cpp" line="320"/>
        <source>Nappe I - indice</source>
        <translation>Lage I - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="127"/>
        <source>Nappe 1 - couleur</source>
        <translation>Lage 1 - Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="127"/>
        <source>Nappe 1 - indice</source>
        <translation>Lage 1 - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="128"/>
        <location filename="../src/modules/armature/tables.cpp" line="321"/>
        <source>Nappe II - indice</source>
        <translation>Lage II - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="129"/>
        <source>Nappe 2</source>
        <translation>Lage 2</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="129"/>
        <source>Nappe 2 - indice</source>
        <translation>Lage 2 - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="130"/>
        <location filename="../src/modules/armature/tables.cpp" line="322"/>
        <source>Nappe III - indice</source>
        <translation>Lage III - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="131"/>
        <source>Nappe 3</source>
        <translation>Lage 3</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="131"/>
        <source>Nappe 3 - indice</source>
        <translation>Lage 3 - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="132"/>
        <location filename="../src/modules/armature/tables.cpp" line="323"/>
        <source>Nappe IV - indice</source>
        <translation>Lage IV - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="133"/>
        <source>Nappe 4</source>
        <translation>Lage 4</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="133"/>
        <source>Nappe 4 - indice</source>
        <translation>Lage 4 - Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="206"/>
        <source>Acier</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="215"/>
        <source>Coffrage</source>
        <translation>Schalung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="228"/>
        <source>Parcourir...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="251"/>
        <source>Texte champ</source>
        <translation>Feldtext</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="261"/>
        <location filename="../src/modules/armature/tables.cpp" line="290"/>
        <source>Style de texte des champs</source>
        <translation>Textstil der Felder</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="271"/>
        <source>pose des champs en biais</source>
        <translation>Verlegen schräger Felder</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="276"/>
        <source>Petit côté</source>
        <translation>Kurze Seite</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="277"/>
        <source>Milieu</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="278"/>
        <source>Grand côté</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="295"/>
        <location filename="../src/modules/armature/armature_form.cpp" line="318"/>
        <source>Couleurs</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="300"/>
        <location filename="../src/modules/armature/tables.cpp" line="296"/>
        <source>Couleur de la flèche</source>
        <translation>Farbe des Pfeils</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="301"/>
        <location filename="../src/modules/armature/tables.cpp" line="297"/>
        <source>Couleur de la ligne de rappel de la flèche</source>
        <translation>Farbe der Hinweislinie des Pfeils</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="314"/>
        <source>Type de marque</source>
        <translation>Markentyp</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="322"/>
        <location filename="../src/modules/armature/tables.cpp" line="298"/>
        <source>Couleur de la marque</source>
        <translation>Farbe der Marke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="323"/>
        <location filename="../src/modules/armature/tables.cpp" line="299"/>
        <source>Couleur de la ligne de rappel de la marque</source>
        <translation>Farbe der Hinweislinie der Marke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="334"/>
        <source>Aperçu du bâton</source>
        <translation>Vorschau des Stabs</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="336"/>
        <location filename="../src/modules/armature/tables.cpp" line="302"/>
        <source>Longueur du bâton</source>
        <translation>Stablänge</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="337"/>
        <location filename="../src/modules/armature/tables.cpp" line="303"/>
        <source>Largeur du bâton</source>
        <translation>Stabbreite</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="338"/>
        <location filename="../src/modules/armature/tables.cpp" line="304"/>
        <source>Epaisseur du bâton</source>
        <translation>Stabdicke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="357"/>
        <location filename="../src/modules/armature/tables.cpp" line="306"/>
        <source>No de couleur de l&apos;attache</source>
        <translation>Farbnummer der Anbindung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="372"/>
        <location filename="../src/modules/armature/tables.cpp" line="309"/>
        <source>No de couleur du raccord</source>
        <translation>Farbnummer des Anschlusses</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="392"/>
        <source>Origine</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="393"/>
        <source>Verticale</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="404"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="405"/>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="423"/>
        <location filename="../src/modules/armature/tables.cpp" line="324"/>
        <source>Commentaire proposé</source>
        <translation>Vorgeschlagener Kommentar</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="424"/>
        <source>Ajouter le commentaire</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="425"/>
        <source>Effacer le commentaire</source>
        <translation>Kommentar löschen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="427"/>
        <location filename="../src/modules/armature/tables.cpp" line="325"/>
        <source>Ecartement proposé</source>
        <translation>Vorgeschlagener Abstand</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="428"/>
        <source>Ajouter l&apos;écartement</source>
        <translation>Abstand hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="429"/>
        <source>Effacer l&apos;écartement</source>
        <translation>Abstand löschen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="479"/>
        <source>Supérieure</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="480"/>
        <source>Inférieure</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="484"/>
        <source>Romain</source>
        <translation>Römisch</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="485"/>
        <source>Arabe</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="496"/>
        <source>Zones armées</source>
        <translation>Bewehrte Zonen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="503"/>
        <source>indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="528"/>
        <source>Représentation des shémas</source>
        <translation>Darstellung der Biegeformen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="531"/>
        <source>lors de la sortie de la liste d&apos;armature</source>
        <translation>bei der Ausgabe der Stahlliste</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="535"/>
        <source>Rayon + angle (degrés)</source>
        <translation>Radius + Winkel (Grad)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="537"/>
        <source>Rayon + angle (grades)</source>
        <translation>Radius + Winkel (Gon)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="539"/>
        <source>Rayon + lg de l&apos;arc</source>
        <translation>Radius + Bogenlänge</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="549"/>
        <source>Impression des listes des fers</source>
        <translation>Druck der Stahllisten</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="562"/>
        <source>Choisir le fichier gabarit</source>
        <translation>Vorlagendatei wählen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="564"/>
        <source>Choisir le fichier logo</source>
        <translation>Logodatei wählen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="602"/>
        <source>Choix du répertoire des modèles de barre</source>
        <translation>Auswahl des Ordners der Stabvorlagen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="604"/>
        <source>Textes (*.TXT)|*.txt|Tous (*.*)|*.*</source>
        <translation>Texte (*.TXT)|*.txt|Alle (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="608"/>
        <source>Sélecteur de fichiers</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="609"/>
        <source>Vous avez choisi : %1</source>
        <translation>Ihre Auswahl: %1</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="21"/>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="22"/>
        <source>Champ</source>
        <translation>Verlegefeld</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="23"/>
        <source>Flèche</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="24"/>
        <source>Marque</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="25"/>
        <source>Attache</source>
        <translation>Anbindung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="26"/>
        <source>Raccord</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="27"/>
        <source>Pastille</source>
        <translation>Positionsmarke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="28"/>
        <source>Nappe</source>
        <translation>Lage</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="29"/>
        <source>Liste de fers</source>
        <translation>Stahlliste</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="261"/>
        <source>Dossier des barres personnalisées</source>
        <translation>Ordner der benutzerdefinierten Stäbe</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="262"/>
        <source>Dessiner sur la nappe</source>
        <translation>Auf der Lage zeichnen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="263"/>
        <source>Alphabète</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="264"/>
        <source>Emplacement barre lors de la</source>
        <translation>Lage der Stäbe beim</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="265"/>
        <source>Limite de sortie</source>
        <translation>Ausgabegrenze</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="266"/>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="267"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Einfügefaktor</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="268"/>
        <source>Valeur de triche [mm papier]</source>
        <translation>Korrekturwert [mm Papier]</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="269"/>
        <source>Epaisseur du béton</source>
        <translation>Betondicke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="270"/>
        <source>Enrobage des fers</source>
        <translation>Betondeckung der Stäbe</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="271"/>
        <source>Lissage des angles</source>
        <translation>Eckenglättung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="272"/>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Bewehrungsbemerkungen bei der Ausgabe der Stahlliste anzeigen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="273"/>
        <source>Inverser l&apos;ordre d&apos;impression de la liste de fers</source>
        <translation>Druckreihenfolge der Stahlliste umkehren</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="274"/>
        <source>Supprimer les limites</source>
        <translation>Grenzen entfernen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="275"/>
        <source>Déduction des enrobages</source>
        <translation>Abzug der Betondeckung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="276"/>
        <source>Marge de gauche</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="277"/>
        <source>Valeurs pour l&apos;arc</source>
        <translation>Bogenwerte</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="278"/>
        <source>Afficher la nappe à côté de la pastille</source>
        <translation>Lage neben der Positionsmarke anzeigen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="279"/>
        <source>Recherche automatique des positions identiques</source>
        <translation>Automatische Suche gleicher Positionen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="280"/>
        <source>Afficher le nombre de  répétition de la position à côté de la pastille</source>
        <translation>Anzahl der  Wiederholungen der Position neben der Positionsmarke anzeigen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="281"/>
        <source>Fausser le dessin</source>
        <translation>Zeichnung verzerren</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="282"/>
        <source>Couleur des barres en plan (no)</source>
        <translation>Farbe der Stäbe im Grundriss (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="283"/>
        <source>Couleur des barres en coupe (no)</source>
        <translation>Farbe der Stäbe im Schnitt (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="284"/>
        <source>Nom du plan inf.</source>
        <translation>Layername unten</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="285"/>
        <source>Nom du plan sup.</source>
        <translation>Layername oben</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="286"/>
        <source>Type de trait en sup.</source>
        <translation>Linientyp oben</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="287"/>
        <source>Couleur (no)</source>
        <translation>Farbe (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="290"/>
        <source>Style de texte</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="291"/>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="296"/>
        <source>de la flèche</source>
        <translation>des Pfeils</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="297"/>
        <location filename="../src/modules/armature/tables.cpp" line="299"/>
        <source>ligne de rappel</source>
        <translation>Hinweislinie</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="298"/>
        <source>de la marque</source>
        <translation>der Marke</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="300"/>
        <source>Couleur pour miniature de la barre (no)</source>
        <translation>Farbe der Stabminiatur (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="301"/>
        <source>Compression</source>
        <translation>Stauchung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="305"/>
        <source>Type d&apos;attache</source>
        <translation>Anschlusstyp</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="306"/>
        <location filename="../src/modules/armature/tables.cpp" line="309"/>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="308"/>
        <source>Type de raccord</source>
        <translation>Verbindungstyp</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="311"/>
        <source>Valeur par défaut</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="312"/>
        <source>Compresser si le nombre de caractère supérieur à</source>
        <translation>Stauchen, wenn die Zeichenzahl größer ist als</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="313"/>
        <source>Diamètre par défaut</source>
        <translation>Standarddurchmesser</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="314"/>
        <source>Facteur de la barre en coupe</source>
        <translation>Faktor des Stabs im Schnitt</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="315"/>
        <source>Nom générale du layer zone</source>
        <translation>Allgemeiner Name des Zonenlayers</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="316"/>
        <source>Nappe I - couleur</source>
        <translation>Lage I - Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="317"/>
        <source>Nappe II</source>
        <translation>Lage II</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="318"/>
        <source>Nappe III</source>
        <translation>Lage III</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="319"/>
        <source>Nappe IV</source>
        <translation>Lage IV</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="320"/>
        <location filename="../src/modules/armature/tables.cpp" line="321"/>
        <location filename="../src/modules/armature/tables.cpp" line="322"/>
        <location filename="../src/modules/armature/tables.cpp" line="323"/>
        <source>No de couleurs et indices des nappes</source>
        <translation>Farbnummern und Indizes der Lagen</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="324"/>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="325"/>
        <source>Ecartement</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="326"/>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Name der zu verwendenden Vorlagedatei</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="327"/>
        <source>Nom du fichier logo à utiliser</source>
        <translation>Name der zu verwendenden Logodatei</translation>
    </message>
</context>
<context>
    <name>CChoixForm</name>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="91"/>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="92"/>
        <source>Armature</source>
        <translation>Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="93"/>
        <source>Métal</source>
        <translation>Stahlbau</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="94"/>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="95"/>
        <source>Armature préfabriquées</source>
        <translation>Fertigteilbewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="96"/>
        <source>Fi-Ripa</source>
        <translation>Fi-Ripa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="97"/>
        <source>Treillis</source>
        <translation>Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="98"/>
        <source>Liste de fers</source>
        <translation>Stahlliste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="99"/>
        <source>Armature automatique</source>
        <translation>Automatische Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="100"/>
        <source>A propos</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="101"/>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="111"/>
        <source>Ce module n&apos;est pas encore disponible dans cette version du programme.</source>
        <translation>Dieses Modul ist in dieser Programmversion noch nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="126"/>
        <source>Zarvel</source>
        <translation>Zarvel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="187"/>
        <location filename="../src/dialogs/choix_form.cpp" line="195"/>
        <source>Coffrage</source>
        <translation>Schalung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="190"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="199"/>
        <source>Niveaux</source>
        <translation>Höhenkoten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="200"/>
        <source>Ombrage</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="201"/>
        <source>Axe</source>
        <translation>Achse</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="202"/>
        <source>Marquage de coupes</source>
        <translation>Schnittmarkierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="203"/>
        <source>Coupes paramètes</source>
        <translation>Parametrische Schnitte</translation>
    </message>
</context>
<context>
    <name>CCoffrageForm</name>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="206"/>
        <source>Coffrage</source>
        <translation>Schalung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="214"/>
        <source>Niveaux</source>
        <translation>Höhenkoten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="214"/>
        <source>Arret béton</source>
        <translation>Betonabschluss</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="215"/>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="215"/>
        <source>Coupe</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="216"/>
        <source>Marquage</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="216"/>
        <source>Ombre</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="238"/>
        <source>Sauver</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="264"/>
        <location filename="../src/dialogs/coffrage_form.cpp" line="436"/>
        <source>Valeurs</source>
        <translation>Werte</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="269"/>
        <source>mm papier</source>
        <translation>mm Papier</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="290"/>
        <source>En plan</source>
        <translation>Im Grundriss</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="291"/>
        <source>En coupe</source>
        <translation>Im Schnitt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="293"/>
        <source>Elévation</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="307"/>
        <source>Nom du plan</source>
        <translation>Layername</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="319"/>
        <source>Arret béton - Valeurs %1</source>
        <translation>Betonabschluss - Wert %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="329"/>
        <source>Arret béton, modèle %1</source>
        <translation>Betonabschluss, Variante %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="340"/>
        <source>Axes - Valeurs %1</source>
        <translation>Achsen - Wert %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="343"/>
        <source>Axe A</source>
        <translation>Achse A</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="351"/>
        <source>Coupe - Valeurs %1</source>
        <translation>Schnitt - Wert %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="354"/>
        <source>Plans</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="360"/>
        <source>Coupés</source>
        <translation>Geschnitten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="360"/>
        <source>Vues</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="361"/>
        <source>B.M.</source>
        <translation>B.M.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="361"/>
        <source>Limites de coupe</source>
        <translation>Schnittgrenzen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="362"/>
        <source>Cotations</source>
        <translation>Bemaßungen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="362"/>
        <source>Trame</source>
        <translation>Schraffurmuster</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="372"/>
        <source>Info hachures</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="377"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="377"/>
        <source>Echelle</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="378"/>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="386"/>
        <source>Hachures</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="391"/>
        <source>Coupe type A-A  1:20</source>
        <translation>Regelschnitt A-A  1:20</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="410"/>
        <source>Marquage, modèle %1</source>
        <translation>Schnittmarkierung, Variante %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="418"/>
        <source>Marquage - Valeurs %1</source>
        <translation>Markierung - Wert %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="425"/>
        <source>Type d&apos;ombrage</source>
        <translation>Schattierungsart</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="433"/>
        <source>Ombrage, modèle %1</source>
        <translation>Schattierung, Variante %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="441"/>
        <source>Ombrage</source>
        <translation>Schattierung</translation>
    </message>
</context>
<context>
    <name>CGeneralForm</name>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="40"/>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="41"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="127"/>
        <source>Cadre utilisateur</source>
        <translation>Benutzerrahmen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="242"/>
        <source>Couleurs des zmults</source>
        <translation>Zoomfarben</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="272"/>
        <source>Dimension [user] en mm.</source>
        <translation>Größe [Benutzer] in mm.</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="275"/>
        <location filename="../src/modules/general/tables.cpp" line="175"/>
        <source>Longueur du cadre [mm]</source>
        <translation>Rahmenlänge [mm]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="276"/>
        <location filename="../src/modules/general/tables.cpp" line="174"/>
        <source>Largeur du cadre [mm]</source>
        <translation>Rahmenbreite [mm]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="281"/>
        <source>Double cadre</source>
        <translation>Doppelrahmen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="293"/>
        <source>[mm papier]</source>
        <translation>[mm Papier]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="299"/>
        <source>Valeurs par défaut</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="311"/>
        <source>Unité dans l&apos;espace papier : mm</source>
        <translation>Einheit im Papierbereich: mm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="312"/>
        <source>Unité dans l&apos;espace papier : cm</source>
        <translation>Einheit im Papierbereich: cm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="313"/>
        <source>Unité dans l&apos;espace papier : m</source>
        <translation>Einheit im Papierbereich: m</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="316"/>
        <source>Unité dans l&apos;espace objet : mm</source>
        <translation>Einheit im Modellbereich: mm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="317"/>
        <source>Unité dans l&apos;espace objet : cm</source>
        <translation>Einheit im Modellbereich: cm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="318"/>
        <source>Unité dans l&apos;espace objet : m</source>
        <translation>Einheit im Modellbereich: m</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="341"/>
        <location filename="../src/modules/general/general_form.cpp" line="342"/>
        <location filename="../src/modules/general/tables.cpp" line="223"/>
        <source>Type de police</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="351"/>
        <location filename="../src/modules/general/tables.cpp" line="215"/>
        <source>GC1 - Type de police</source>
        <translation>GC1 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="352"/>
        <location filename="../src/modules/general/tables.cpp" line="216"/>
        <source>GC2 - Type de police</source>
        <translation>GC2 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="353"/>
        <location filename="../src/modules/general/tables.cpp" line="217"/>
        <source>GC3 - Type de police</source>
        <translation>GC3 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="354"/>
        <location filename="../src/modules/general/tables.cpp" line="218"/>
        <source>GC4 - Type de police</source>
        <translation>GC4 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="355"/>
        <location filename="../src/modules/general/tables.cpp" line="219"/>
        <source>GC5 - Type de police</source>
        <translation>GC5 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="356"/>
        <location filename="../src/modules/general/tables.cpp" line="220"/>
        <source>GC7 - Type de police</source>
        <translation>GC7 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="357"/>
        <location filename="../src/modules/general/tables.cpp" line="221"/>
        <source>GC10 - Type de police</source>
        <translation>GC10 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="358"/>
        <location filename="../src/modules/general/tables.cpp" line="222"/>
        <source>GC15 - Type de police</source>
        <translation>GC15 - Schriftart</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="378"/>
        <source>Cotations (style GC_Cote)</source>
        <translation>Bemaßungen (Stil GC_Cote)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="393"/>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="403"/>
        <source>degrés</source>
        <translation>Grad</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="412"/>
        <source>Texte sur une ligne</source>
        <translation>Einzeiliger Text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="414"/>
        <source>Texte paragraphe</source>
        <translation>Absatztext</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="415"/>
        <source>Texte dynamique</source>
        <translation>Dynamischer Text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="418"/>
        <source>Aucun</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="423"/>
        <location filename="../src/modules/general/general_form.cpp" line="624"/>
        <location filename="../src/modules/general/tables.cpp" line="203"/>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="432"/>
        <source>Rond, niveau en plan</source>
        <translation>Kreis, Kote im Grundriss</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="433"/>
        <location filename="../src/modules/general/tables.cpp" line="196"/>
        <source>Couleur du rond, niveau en plan</source>
        <translation>Farbe des Kreises, Kote im Grundriss</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="435"/>
        <source>Triangle plein, niveau en coupe</source>
        <translation>Volles Dreieck, Kote im Schnitt</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="436"/>
        <location filename="../src/modules/general/tables.cpp" line="197"/>
        <source>Couleur du triangle plein, niveau en coupe</source>
        <translation>Farbe des vollen Dreiecks, Kote im Schnitt</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="438"/>
        <source>Triangle vide, niveau en coupe</source>
        <translation>Leeres Dreieck, Kote im Schnitt</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="439"/>
        <location filename="../src/modules/general/tables.cpp" line="198"/>
        <source>Couleur du triangle vide, niveau en coupe</source>
        <translation>Farbe des leeren Dreiecks, Kote im Schnitt</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="440"/>
        <source>Croix, niveau en plan</source>
        <translation>Kreuz, Kote im Grundriss</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="441"/>
        <location filename="../src/modules/general/tables.cpp" line="199"/>
        <source>Couleur de la croix, niveau en plan</source>
        <translation>Farbe des Kreuzes, Kote im Grundriss</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="443"/>
        <source>Marque vide, niveau en élévation</source>
        <translation>Leere Marke, Kote in der Ansicht</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="444"/>
        <location filename="../src/modules/general/tables.cpp" line="201"/>
        <source>Couleur de la marque vide, niveau en élévation</source>
        <translation>Farbe der leeren Marke, Kote in der Ansicht</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="446"/>
        <source>Marque pleine, niveau en élévation</source>
        <translation>Volle Marke, Kote in der Ansicht</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="447"/>
        <location filename="../src/modules/general/tables.cpp" line="200"/>
        <source>Couleur de la marque pleine, niveau en élévation</source>
        <translation>Farbe der vollen Marke, Kote in der Ansicht</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="502"/>
        <location filename="../src/modules/general/tables.cpp" line="210"/>
        <source>Localité - N postal</source>
        <translation>Ort - PLZ</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="503"/>
        <location filename="../src/modules/general/tables.cpp" line="211"/>
        <source>Localité - Ville</source>
        <translation>Ort - Ortsname</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="37"/>
        <source>Français</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="38"/>
        <source>Anglais</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="39"/>
        <source>Allemand</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="40"/>
        <source>Italien</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="555"/>
        <location filename="../src/modules/general/tables.cpp" line="226"/>
        <source>Stockage des positions personnalisées - Dernier numéro</source>
        <translation>Benutzerdefinierte Positionen - Letzte Nummer</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="558"/>
        <source>et</source>
        <translation>und</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="562"/>
        <source>(entre 0 et 99)</source>
        <translation>(zwischen 0 und 99)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="578"/>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="579"/>
        <location filename="../src/modules/general/tables.cpp" line="239"/>
        <source>Emplacement des programmes - Explorer</source>
        <translation>Programmpfade - Explorer</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="580"/>
        <source>Calculatrice</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="581"/>
        <location filename="../src/modules/general/tables.cpp" line="240"/>
        <source>Emplacement des programmes - Calculatrice</source>
        <translation>Programmpfade - Rechner</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="582"/>
        <source>Editeur WordPad</source>
        <translation>WordPad-Editor</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="583"/>
        <location filename="../src/modules/general/tables.cpp" line="241"/>
        <source>Emplacement des programmes - Editeur WordPad</source>
        <translation>Programmpfade - Editor WordPad</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="584"/>
        <source>Bloc-Notes</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="585"/>
        <location filename="../src/modules/general/tables.cpp" line="242"/>
        <source>Emplacement des programmes - Bloc-Notes</source>
        <translation>Programmpfade - Editor (Notepad)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="586"/>
        <source>Acrobat Reader</source>
        <translation>Acrobat Reader</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="587"/>
        <location filename="../src/modules/general/tables.cpp" line="243"/>
        <source>Emplacement des programmes - Acrobat Reader</source>
        <translation>Programmpfade - Acrobat Reader</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="588"/>
        <source>Personnel</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="589"/>
        <location filename="../src/modules/general/tables.cpp" line="244"/>
        <source>Emplacement des programmes - Personnel</source>
        <translation>Programmpfade - Eigenes Programm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="616"/>
        <source>Texte cotations</source>
        <translation>Bemaßungstext</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="623"/>
        <location filename="../src/modules/general/tables.cpp" line="204"/>
        <source>Hauteur</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="625"/>
        <source>Variable pour config SavAccroOBJ1</source>
        <translation>Variable für Konfiguration SavAccroOBJ1</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="627"/>
        <source>Variable pour config SavAccroOBJ2</source>
        <translation>Variable für Konfiguration SavAccroOBJ2</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="683"/>
        <source>Programmes (*.exe)|*.exe|Tous (*.*)|*.*</source>
        <translation>Programme (*.exe)|*.exe|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="58"/>
        <source>Début</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="58"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="59"/>
        <source>Texte/Niveau</source>
        <translation>Text/Höhenkote</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="59"/>
        <source>Bureau</source>
        <translation>Büro</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="60"/>
        <source>Divers</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="60"/>
        <source>Programmes</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="174"/>
        <location filename="../src/modules/general/tables.cpp" line="175"/>
        <source>Cadre</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="176"/>
        <source>Couleur (no)</source>
        <translation>Farbe (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="177"/>
        <source>Décalage</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="178"/>
        <source>Nom du calque</source>
        <translation>Layername</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="180"/>
        <source>Unité dans l&apos;espace objet</source>
        <translation>Einheit im Modellbereich</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="181"/>
        <source>Unité dans l&apos;espace papier</source>
        <translation>Einheit im Papierbereich</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="182"/>
        <source>Inclinaison</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="183"/>
        <source>Compression</source>
        <translation>Stauchung</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="194"/>
        <source>Ecrire dans le layer courant</source>
        <translation>Auf den aktuellen Layer schreiben</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="196"/>
        <location filename="../src/modules/general/tables.cpp" line="197"/>
        <location filename="../src/modules/general/tables.cpp" line="198"/>
        <location filename="../src/modules/general/tables.cpp" line="199"/>
        <location filename="../src/modules/general/tables.cpp" line="200"/>
        <location filename="../src/modules/general/tables.cpp" line="201"/>
        <source>Paramètres niveaux</source>
        <translation>Einstellungen der Höhenkoten</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="202"/>
        <source>Police style GCNiv</source>
        <translation>Schrift des Stils GCNiv</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="205"/>
        <source>Couleur attache</source>
        <translation>Farbe des Anschlusses</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="206"/>
        <source>Facteur d&apos;insertion symbole</source>
        <translation>Einfügefaktor des Symbols</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="208"/>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="209"/>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="210"/>
        <source>Localité</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="211"/>
        <source>Nom du bureau</source>
        <translation>Name des Büros</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="212"/>
        <source>Téléphone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="213"/>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="215"/>
        <location filename="../src/modules/general/tables.cpp" line="216"/>
        <location filename="../src/modules/general/tables.cpp" line="217"/>
        <location filename="../src/modules/general/tables.cpp" line="218"/>
        <location filename="../src/modules/general/tables.cpp" line="219"/>
        <location filename="../src/modules/general/tables.cpp" line="220"/>
        <location filename="../src/modules/general/tables.cpp" line="221"/>
        <location filename="../src/modules/general/tables.cpp" line="222"/>
        <source>Hauteur des styles (mm papier)</source>
        <translation>Stilhöhen (mm Papier)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="225"/>
        <source>Recherche du premier numéro de position libre entre</source>
        <translation>Suche nach der ersten freien Positionsnummer zwischen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="226"/>
        <source>Stockage des positions personnalisées</source>
        <translation>Speicherung der benutzerdefinierten Positionen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="227"/>
        <source>Texte après l&apos;appel du style</source>
        <translation>Text nach dem Aufruf des Stils</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="228"/>
        <source>Langues</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="229"/>
        <source>Affichage des slides lors du chargement des modules ZARVEL</source>
        <translation>Dias beim Laden der ZARVEL-Module anzeigen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="230"/>
        <source>Affichage du profil utilisateur du dessin</source>
        <translation>Benutzerprofil der Zeichnung anzeigen</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="239"/>
        <location filename="../src/modules/general/tables.cpp" line="240"/>
        <location filename="../src/modules/general/tables.cpp" line="241"/>
        <location filename="../src/modules/general/tables.cpp" line="242"/>
        <location filename="../src/modules/general/tables.cpp" line="243"/>
        <location filename="../src/modules/general/tables.cpp" line="244"/>
        <source>Emplacement des programmes</source>
        <translation>Speicherort der Programme</translation>
    </message>
</context>
<context>
    <name>CListeFersForm</name>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Récapitulation</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Vorlagedateien der Listenseiten - Zusammenfassung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Auswählen: Vorlagedateien der Listenseiten - Zusammenfassung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Armature</source>
        <translation>Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <source>Fichiers gabarit pages de la liste - Armature</source>
        <translation>Vorlagedateien der Listenseiten - Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Armature</source>
        <translation>Auswählen: Vorlagedateien der Listenseiten - Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Treillis</source>
        <translation>Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <source>Fichiers gabarit pages de la liste - Treillis</source>
        <translation>Vorlagedateien der Listenseiten - Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Treillis</source>
        <translation>Auswählen: Vorlagedateien der Listenseiten - Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Fichier gabarit parties récap - Armature</source>
        <translation>Vorlagedatei der Zusammenfassungsteile - Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Choisir : Fichier gabarit parties récap - Armature</source>
        <translation>Auswählen: Vorlagedatei der Zusammenfassungsteile - Bewehrung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Fichier gabarit parties récap - Treillis</source>
        <translation>Vorlagedatei der Zusammenfassungsteile - Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Choisir : Fichier gabarit parties récap - Treillis</source>
        <translation>Auswählen: Vorlagedatei der Zusammenfassungsteile - Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Fers de reprise</source>
        <translation>Anschlusseisen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Fichier gabarit parties récap - Fers de reprise</source>
        <translation>Vorlagedatei der Zusammenfassungsteile - Anschlusseisen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Choisir : Fichier gabarit parties récap - Fers de reprise</source>
        <translation>Auswählen: Vorlagedatei der Zusammenfassungsteile - Anschlusseisen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Pannier de sup</source>
        <translation>Oberer Unterstützungskorb</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Fichier gabarit parties récap - Pannier de sup</source>
        <translation>Vorlagedatei der Zusammenfassungsteile - Oberer Unterstützungskorb</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Choisir : Fichier gabarit parties récap - Pannier de sup</source>
        <translation>Auswählen: Vorlagedatei der Zusammenfassungsteile - Oberer Unterstützungskorb</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Sans erreur</source>
        <translation>Ohne Fehler</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Fichier gabarit ligne d&apos;armature - Sans erreur</source>
        <translation>Vorlagedatei der Bewehrungszeile - Ohne Fehler</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Choisir : Fichier gabarit ligne d&apos;armature - Sans erreur</source>
        <translation>Auswählen: Vorlagedatei der Bewehrungszeile - Ohne Fehler</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Avec erreur</source>
        <translation>Mit Fehlern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Fichier gabarit ligne d&apos;armature - Avec erreur</source>
        <translation>Vorlagedatei der Bewehrungszeile - Mit Fehlern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Choisir : Fichier gabarit ligne d&apos;armature - Avec erreur</source>
        <translation>Auswählen: Vorlagedatei der Bewehrungszeile - Mit Fehlern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="55"/>
        <source>Fichiers gabarit pages de la liste</source>
        <translation>Vorlagedateien der Listenseiten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="56"/>
        <source>Fichier gabarit parties récap</source>
        <translation>Vorlagedatei der Zusammenfassungsteile</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="57"/>
        <source>Fichier gabarit ligne d&apos;armature</source>
        <translation>Vorlagedatei der Bewehrungszeile</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="115"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="184"/>
        <source>Liste de fers</source>
        <translation>Stahlliste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="122"/>
        <source>Gabarits</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="123"/>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="124"/>
        <source>Divers</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="149"/>
        <source>Impression des listes des fers</source>
        <translation>Druck der Stahllisten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="153"/>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Name der zu verwendenden Vorlagedatei</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="167"/>
        <source>Page de la liste de fers</source>
        <translation>Seite der Stahlliste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="175"/>
        <source>Nom de la présentation pour le dessin de la liste</source>
        <translation>Layoutname für die Zeichnung der Liste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="188"/>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Bewehrungsbemerkungen bei der Ausgabe der Stahlliste anzeigen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="192"/>
        <source>Marge de gauche</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="212"/>
        <source>Coix du fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Auswahl der Vorlagedatei der Listenseiten - Zusammenfassung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="214"/>
        <source>Textes (*.DWG)|*.dwg|Tous (*.*)|*.*</source>
        <translation>Zeichnungen (*.DWG)|*.dwg|Alle (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="218"/>
        <source>Sélecteur de fichiers</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="219"/>
        <source>Vous avez choisi : %1</source>
        <translation>Ihre Auswahl: %1</translation>
    </message>
</context>
<context>
    <name>CMapsForm</name>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="21"/>
        <source>Maps</source>
        <translation>Mattenfelder</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="22"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="61"/>
        <location filename="../src/modules/maps/tables.cpp" line="110"/>
        <source>Flèche - No de couleur</source>
        <translation>Pfeil - Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="76"/>
        <location filename="../src/modules/maps/tables.cpp" line="112"/>
        <source>Attache - No de couleur</source>
        <translation>Anbindung - Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="20"/>
        <source>Fichier Maps</source>
        <translation>Maps-Datei</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="20"/>
        <source>Dessin</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="21"/>
        <source>Flèche</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="21"/>
        <source>Attache</source>
        <translation>Anbindung</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="98"/>
        <source>Epaisseur des lignes pour la création du fichier Maps</source>
        <translation>Linienstärken für das Erstellen der Maps-Datei</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="99"/>
        <source>Couleur des champs (no)</source>
        <translation>Farbe der Felder (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="100"/>
        <source>Couleur des recouvrements (no)</source>
        <translation>Farbe der Übergreifungen (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="101"/>
        <source>Couleur des barres (no)</source>
        <translation>Farbe der Stäbe (Nr.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="103"/>
        <source>Type de trait en sup.</source>
        <translation>Linientyp oben</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="105"/>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="110"/>
        <location filename="../src/modules/maps/tables.cpp" line="112"/>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="111"/>
        <source>Type d&apos;attache</source>
        <translation>Anschlusstyp</translation>
    </message>
</context>
<context>
    <name>CMetalForm</name>
    <message>
        <location filename="../src/modules/metal/metal_form.cpp" line="23"/>
        <source>Métal</source>
        <translation>Stahlbau</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/metal_form.cpp" line="24"/>
        <source>&lt;&lt; Choix</source>
        <translation>&lt;&lt; Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="10"/>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="41"/>
        <source>Forcer les couleurs de la couche profilé</source>
        <translation>Farben des Profillayers erzwingen</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="43"/>
        <location filename="../src/modules/metal/tables.cpp" line="44"/>
        <location filename="../src/modules/metal/tables.cpp" line="45"/>
        <source>Profilé</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="43"/>
        <location filename="../src/modules/metal/tables.cpp" line="46"/>
        <location filename="../src/modules/metal/tables.cpp" line="49"/>
        <location filename="../src/modules/metal/tables.cpp" line="52"/>
        <source>Couche</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="44"/>
        <location filename="../src/modules/metal/tables.cpp" line="47"/>
        <location filename="../src/modules/metal/tables.cpp" line="50"/>
        <location filename="../src/modules/metal/tables.cpp" line="53"/>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="45"/>
        <location filename="../src/modules/metal/tables.cpp" line="48"/>
        <location filename="../src/modules/metal/tables.cpp" line="51"/>
        <location filename="../src/modules/metal/tables.cpp" line="54"/>
        <source>Type ligne</source>
        <translation>Linientyp</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="46"/>
        <location filename="../src/modules/metal/tables.cpp" line="47"/>
        <location filename="../src/modules/metal/tables.cpp" line="48"/>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="49"/>
        <location filename="../src/modules/metal/tables.cpp" line="50"/>
        <location filename="../src/modules/metal/tables.cpp" line="51"/>
        <source>Trait vu</source>
        <translation>Sichtbare Kante</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="52"/>
        <location filename="../src/modules/metal/tables.cpp" line="53"/>
        <location filename="../src/modules/metal/tables.cpp" line="54"/>
        <source>Trait caché</source>
        <translation>Verdeckte Kante</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="72"/>
        <source>Profilé - Couche</source>
        <translation>Profil - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="72"/>
        <source>Profilé - Couleur</source>
        <translation>Profil - Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="73"/>
        <source>Profilé - Type ligne</source>
        <translation>Profil - Linientyp</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="75"/>
        <source>Axes - Couche</source>
        <translation>Achsen - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="75"/>
        <source>Axes - Couleur</source>
        <translation>Achsen - Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="76"/>
        <source>Axes - Type ligne</source>
        <translation>Achsen - Linientyp</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="78"/>
        <source>Trait vu - Couche</source>
        <translation>Sichtbare Kante - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="78"/>
        <source>Trait vu - Couleur</source>
        <translation>Sichtbare Kante - Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="79"/>
        <source>Trait vu - Type ligne</source>
        <translation>Sichtbare Kante - Linientyp</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="81"/>
        <source>Trait caché - Couche</source>
        <translation>Verdeckte Kante - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="81"/>
        <source>Trait caché - Couleur</source>
        <translation>Verdeckte Kante - Farbe</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="82"/>
        <source>Trait caché - Type ligne</source>
        <translation>Verdeckte Kante - Linientyp</translation>
    </message>
</context>
<context>
    <name>CPrefaForm</name>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="26"/>
        <source>Armature préfabriquée</source>
        <translation>Fertigteilbewehrung</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="91"/>
        <source>Flèche - No de couleur</source>
        <translation>Pfeil - Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="96"/>
        <source>Raccord - No de couleur</source>
        <translation>Anschluss - Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="50"/>
        <source>Commentaire - Ajouter</source>
        <translation>Kommentar - Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="51"/>
        <source>Commentaire - Effacer</source>
        <translation>Kommentar - Löschen</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="99"/>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="69"/>
        <source>Egcotec</source>
        <translation>Egcotec</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="70"/>
        <source>Ebea</source>
        <translation>Ebea</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="71"/>
        <source>Comax</source>
        <translation>Comax</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="101"/>
        <source>Origine</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="103"/>
        <source>Verticale</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="20"/>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="20"/>
        <source>Flèche</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="21"/>
        <source>Raccord</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="21"/>
        <source>Pastille</source>
        <translation>Positionsmarke</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="83"/>
        <source>Marques</source>
        <translation>Marken</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="84"/>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="85"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Einfügefaktor</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="86"/>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="91"/>
        <location filename="../src/modules/prefa/tables.cpp" line="96"/>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="93"/>
        <source>Couleur du bloc</source>
        <translation>Blockfarbe</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="95"/>
        <source>Type de raccord</source>
        <translation>Verbindungstyp</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="100"/>
        <source>Nom du plan</source>
        <translation>Layername</translation>
    </message>
</context>
<context>
    <name>CRipaForm</name>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="25"/>
        <source>Fi-Ripa</source>
        <translation>Fi-Ripa</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="26"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="94"/>
        <source>Bloc attente</source>
        <translation>Block mit Anschlusseisen</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="95"/>
        <source>Bloc dalle</source>
        <translation>Plattenblock</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="112"/>
        <source>Choix du type de dessin</source>
        <translation>Auswahl der Zeichnungsart</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="126"/>
        <location filename="../src/modules/ripa/tables.cpp" line="83"/>
        <source>No de couleur du bloc</source>
        <translation>Farbnummer des Blocks</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="82"/>
        <source>No de couleur de la flèche</source>
        <translation>Farbnummer des Pfeils</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="85"/>
        <source>No de couleur du raccord</source>
        <translation>Farbnummer des Anschlusses</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="22"/>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="23"/>
        <source>Flèche</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="24"/>
        <source>Raccord</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="25"/>
        <source>Pastille</source>
        <translation>Positionsmarke</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="76"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Einfügefaktor</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="77"/>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="82"/>
        <location filename="../src/modules/ripa/tables.cpp" line="83"/>
        <location filename="../src/modules/ripa/tables.cpp" line="85"/>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="84"/>
        <source>Type de raccord</source>
        <translation>Verbindungstyp</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="90"/>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>CTreillisForm</name>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="10"/>
        <source>Pastille</source>
        <translation>Positionsmarke</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="10"/>
        <source>Recouvrement</source>
        <translation>Übergreifung</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="11"/>
        <source>Marque</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="11"/>
        <source>Générale</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="52"/>
        <source>Nappe</source>
        <translation>Lage</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="54"/>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="55"/>
        <source>Transversal [cm]</source>
        <translation>Quer [cm]</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="56"/>
        <source>Longitudinal [cm]</source>
        <translation>Längs [cm]</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="57"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Einfügefaktor</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="58"/>
        <source>Cotation entre plaques lors de la pose par champ</source>
        <translation>Bemaßung zwischen Matten beim feldweisen Verlegen</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="27"/>
        <source>Treillis</source>
        <translation>Betonstahlmatten</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="77"/>
        <source>Schéma du recouvrement des plaques</source>
        <translation>Skizze der Mattenübergreifung</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="140"/>
        <source>Numéro de la pastille couché (normale)</source>
        <translation>Positionsnummer liegend (normal)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="141"/>
        <source>Numéro de la pastille debout (horizontale)</source>
        <translation>Positionsnummer stehend (horizontal)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="149"/>
        <source>Origine</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="152"/>
        <source>Verticale</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="206"/>
        <source>Treillis standard</source>
        <translation>Standardmatten</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="209"/>
        <source>Anciennes versions</source>
        <translation>Ältere Versionen</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="224"/>
        <source>Supérieure</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="227"/>
        <source>Inférieure</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="245"/>
        <source>Artec standard</source>
        <translation>Artec standard</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="246"/>
        <source>Artec plus</source>
        <translation>Artec plus</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="247"/>
        <source>Forwa</source>
        <translation>Forwa</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="248"/>
        <source>Bimatte / Armatte</source>
        <translation>Bimatte / Armatte</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="249"/>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="250"/>
        <source>Artec 500</source>
        <translation>Artec 500</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="251"/>
        <source>Topa-M</source>
        <translation>Topa-M</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="252"/>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
</context>
<context>
    <name>zarvel</name>
    <message>
        <source>une seule des options --write, --check, --export, --apply, --help, --version à la fois</source>
        <translation type="vanished">nur eine der Optionen --write, --check, --export, --apply, --help, --version auf einmal</translation>
    </message>
    <message>
        <source>indiquez --write, --check, --export ou --apply</source>
        <translation type="vanished">geben Sie --write, --check, --export oder --apply an</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="250"/>
        <source>une seule des options --write, --check, --export, --apply, --history, --restore, --help, --version à la fois</source>
        <translation>nur eine der Optionen --write, --check, --export, --apply, --history, --restore, --help, --version auf einmal</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="255"/>
        <source>indiquez --write, --check, --export, --apply, --history ou --restore</source>
        <translation>geben Sie --write, --check, --export, --apply, --history oder --restore an</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="263"/>
        <source>--against va avec --check</source>
        <translation>--against gehört zu --check</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="274"/>
        <source>%1 demande le fichier de valeurs (fait par --export)</source>
        <translation>%1 braucht die Wertedatei (von --export erstellt)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="287"/>
        <source>--dry-run va avec --write ou --apply</source>
        <translation>--dry-run gehört zu --write oder --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="289"/>
        <source>--exclude va avec --all-users</source>
        <translation>--exclude gehört zu --all-users</translation>
    </message>
    <message>
        <source>--keys va avec --apply ou --check --against</source>
        <translation type="vanished">--keys gehört zu --apply oder --check --against</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="302"/>
        <source>--keys prend des noms de clés séparés par des virgules</source>
        <translation>--keys erwartet durch Kommas getrennte Schlüsselnamen</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="310"/>
        <source>--locked va avec --export</source>
        <translation>--locked gehört zu --export</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="316"/>
        <source>--locked prend des noms de clés séparés par des virgules</source>
        <translation>--locked erwartet durch Kommas getrennte Schlüsselnamen</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="327"/>
        <source>--lang prend %1 ou %2%3</source>
        <translation>--lang nimmt %1 oder %2%3</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="332"/>
        <source>--decimal-separator prend &quot;,&quot; ou &quot;.&quot;</source>
        <translation>--decimal-separator erwartet &quot;,&quot; oder &quot;.&quot;</translation>
    </message>
    <message>
        <source>module inconnu &apos;%1&apos; ; cette version a %2</source>
        <translation type="vanished">unbekanntes Modul &apos;%1&apos;; diese Version hat %2</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="353"/>
        <source>--restore remet un instantané entier : sans module</source>
        <translation>--restore stellt eine ganze Momentaufnahme wieder her: ohne Modul</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="356"/>
        <source>--restore remet l&apos;instantané d&apos;un seul utilisateur : --user NAME, pas --all-users</source>
        <translation>--restore stellt die Momentaufnahme eines einzigen Benutzers wieder her: --user NAME, nicht --all-users</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="361"/>
        <source>--user prend un nom d&apos;utilisateur, et &apos;%1&apos; est un module : indiquez --user NAME %1</source>
        <translation>--user erwartet einen Benutzernamen, und &apos;%1&apos; ist ein Modul: geben Sie --user NAME %1 an</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="366"/>
        <source>nommez au moins un module : %1</source>
        <translation>nennen Sie mindestens ein Modul: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="369"/>
        <source>--restore demande l&apos;identifiant d&apos;un instantané (voir --history)</source>
        <translation>--restore braucht die Kennung einer Momentaufnahme (siehe --history)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="372"/>
        <source>--export écrit de l&apos;INI, pas du JSON : --json va avec --write, --check ou --apply</source>
        <translation>--export gibt INI aus, kein JSON: --json gehört zu --write, --check oder --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="375"/>
        <source>--export prend les valeurs d&apos;un seul utilisateur : --user NAME, pas --all-users</source>
        <translation>--export nimmt die Werte eines einzigen Benutzers: --user NAME, nicht --all-users</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="379"/>
        <source>--user et --all-users ne vont pas ensemble</source>
        <translation>--user und --all-users gehen nicht zusammen</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="383"/>
        <source>--user prend un simple nom de dossier, sans séparateur ni &quot;..&quot;</source>
        <translation>--user erwartet einen einfachen Ordnernamen, ohne Trennzeichen oder &quot;..&quot;</translation>
    </message>
    <message>
        <source>Installation : %1 est introuvable : les libellés ci-dessous sont les libellés français de conception, et ceux des fenêtres restent vides</source>
        <translation type="vanished">Installation: %1 wurde nicht gefunden: Die Beschriftungen unten sind die französischen Entwurfsbeschriftungen, und die der Fenster bleiben leer</translation>
    </message>
    <message>
        <source>Installation : %1 ne peut pas être lu : les libellés ci-dessous sont les libellés français de conception, et ceux des fenêtres restent vides</source>
        <translation type="vanished">Installation: %1 kann nicht gelesen werden: Die Beschriftungen unten sind die französischen Entwurfsbeschriftungen, und die der Fenster bleiben leer</translation>
    </message>
    <message>
        <source>Installation : %1 n&apos;a que %2 lignes là où les éditeurs en demandent %3 : les libellés au-delà de sa fin sont donnés en libellés français de conception, et restent vides dans les fenêtres</source>
        <translation type="vanished">Installation: %1 hat nur %2 Zeilen, wo die Editoren %3 brauchen: Die Beschriftungen nach seinem Ende werden als französische Entwurfsbeschriftungen gezeigt und bleiben in den Fenstern leer</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="35"/>
        <source>Installation : %1 est introuvable : les libellés ci-dessous sont les libellés français de conception, et les fenêtres montrent les leurs</source>
        <translation>Installation: %1 nicht gefunden: die Beschriftungen unten sind die französischen Entwurfsbeschriftungen, und die Fenster zeigen ihre eigenen</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="39"/>
        <source>Installation : %1 ne peut pas être lu : les libellés ci-dessous sont les libellés français de conception, et les fenêtres montrent les leurs</source>
        <translation>Installation: %1 kann nicht gelesen werden: die Beschriftungen unten sind die französischen Entwurfsbeschriftungen, und die Fenster zeigen ihre eigenen</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="54"/>
        <source>Installation : %1 n&apos;a qu&apos;une ligne là où les éditeurs en demandent %3 : les libellés sont donnés en libellés français de conception, comme dans les fenêtres</source>
        <translation>Installation: %1 hat nur eine Zeile, die Editoren verlangen %3: die Beschriftungen sind die französischen Entwurfsbeschriftungen, wie in den Fenstern</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="58"/>
        <source>Installation : %1 n&apos;a que %2 lignes là où les éditeurs en demandent %3 : les libellés au-delà de sa fin sont donnés en libellés français de conception, comme dans les fenêtres</source>
        <translation>Installation: %1 hat nur %2 Zeilen, die Editoren verlangen %3: die Beschriftungen nach seinem Ende sind die französischen Entwurfsbeschriftungen, wie in den Fenstern</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="106"/>
        <source>%1 : rien n&apos;a été écrit : pas un nombre là où %2 en demande un (le texte serait du code LISP) : %3 ; corrigez-le dans %4 ou dans l&apos;éditeur</source>
        <translation>%1: nichts geschrieben: keine Zahl, wo %2 eine braucht (der Text wäre LISP-Code): %3; korrigieren Sie ihn in %4 oder im Editor</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="25"/>
        <source>%1 : var.ini n&apos;a pas été mis à jour : %2</source>
        <translation>%1: var.ini wurde nicht aktualisiert: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="27"/>
        <source>%1 : écrit, mais pas synchronisé : %2</source>
        <translation>%1: geschrieben, aber nicht synchronisiert: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="28"/>
        <source>%1 : rien n&apos;a été écrit : %2</source>
        <translation>%1: nichts geschrieben: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="43"/>
        <source>%1 : %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: %2 und Abschnitt %3 von %4 geschrieben</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="47"/>
        <source>%1 : 1 valeur de %6 appliquée ; %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: 1 Wert aus %6 übernommen; %2 und Abschnitt %3 von %4 geschrieben</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="51"/>
        <source>%1 : %5 valeurs de %6 appliquées ; %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: %5 Werte aus %6 übernommen; %2 und Abschnitt %3 von %4 geschrieben</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="120"/>
        <source>%1 : rien n&apos;a été écrit : impossible de lire %2 : %3</source>
        <translation>%1: nichts geschrieben: %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="121"/>
        <source>%1 : rien n&apos;a été comparé : impossible de lire %2 : %3</source>
        <translation>%1: nicht verglichen: %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="131"/>
        <source>Un enregistrement interrompu a été défait d&apos;abord : les fichiers de l&apos;instantané %1 sont remis dans %2</source>
        <translation>Eine unterbrochene Speicherung wurde zuerst rückgängig gemacht: Die Dateien der Momentaufnahme %1 wurden in %2 wiederhergestellt</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="107"/>
        <source>%1 : rien n&apos;a été écrit pour cet utilisateur (tous ses modules ou aucun)</source>
        <translation>%1: für diesen Benutzer wurde nichts geschrieben (alle seine Module oder keines)</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="146"/>
        <source>  serait remplacé : %1</source>
        <translation>  würde ersetzt: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="150"/>
        <source>Déjà à jour : rien ne change dans %1</source>
        <translation>Bereits aktuell: in %1 ändert sich nichts</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="155"/>
        <source>Essai (--dry-run) : rien n&apos;a été écrit dans %1</source>
        <translation>Probelauf (--dry-run): in %1 wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="14"/>
        <location filename="../src/cli/command_line.cpp" line="192"/>
        <location filename="../src/cli/standards.cpp" line="48"/>
        <source>Impossible de lire %1 : %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="24"/>
        <source>Pas de var.ini dans %1 : les éditeurs montrent leurs valeurs par défaut ; rien à signaler</source>
        <translation>Keine var.ini in %1: Die Editoren zeigen ihre Vorgaben; nichts zu melden</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="73"/>
        <source>Rien à signaler dans %1</source>
        <translation>Nichts zu melden in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="45"/>
        <source>Impossible de lire %1 : fichier absent</source>
        <translation>%1 kann nicht gelesen werden: Datei fehlt</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="64"/>
        <source>%1 : [%2] n&apos;est la section d&apos;aucun module de cette version</source>
        <translation>%1: [%2] ist nicht der Abschnitt eines Moduls dieser Version</translation>
    </message>
    <message>
        <source>%1 : [%2] %3 n&apos;est pas une clé de %4</source>
        <translation type="vanished">%1: [%2] %3 ist kein Schlüssel von %4</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="78"/>
        <source>%1 : [%2] %3 dépasse les 254 caractères qu&apos;une valeur peut avoir</source>
        <translation>%1: [%2] %3 ist länger als die 254 Zeichen, die ein Wert haben darf</translation>
    </message>
    <message>
        <source>--keys nomme %1, que %2 ne contient pas</source>
        <translation type="vanished">--keys nennt %1, das %2 nicht enthält</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="103"/>
        <source>%1 ne contient aucune valeur des modules nommés</source>
        <translation>%1 enthält keinen Wert der genannten Module</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="145"/>
        <source>pas un nombre</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="150"/>
        <source>pas un nombre là où le fichier LISP en demande un</source>
        <translation>keine Zahl, wo die LISP-Datei eine braucht</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="153"/>
        <source>aucun de ses choix</source>
        <translation>keine seiner Auswahlmöglichkeiten</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="157"/>
        <source>plus long que 254 caractères</source>
        <translation>länger als 254 Zeichen</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="477"/>
        <location filename="../src/cli/standards.cpp" line="178"/>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="190"/>
        <source>%1 : rien n&apos;a été écrit : %2 contient des valeurs que l&apos;éditeur refuse : %3</source>
        <translation>%1: nichts geschrieben: %2 enthält Werte, die der Editor zurückweist: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="438"/>
        <source>--exclude %1 : aucun dossier d&apos;utilisateur de ce nom dans %2</source>
        <translation>--exclude %1: kein Benutzerordner dieses Namens in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="447"/>
        <source>aucun dossier d&apos;utilisateur dans %1</source>
        <translation>kein Benutzerordner in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="34"/>
        <location filename="../src/cli/standards.cpp" line="222"/>
        <location filename="../src/cli/write_apply.cpp" line="125"/>
        <source>(non enregistré)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="220"/>
        <source> (vouliez-vous dire %1 ?)</source>
        <translation> (meinten Sie %1?)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="292"/>
        <source>-o FILE va avec --export</source>
        <translation>-o FILE gehört zu --export</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="296"/>
        <source>--keys va avec --apply, --check --against ou --export</source>
        <translation>--keys gehört zu --apply, --check --against oder --export</translation>
    </message>
    <message>
        <source>--lang prend FRA, ENG, DEU ou ITA%1</source>
        <translation type="vanished">--lang nimmt FRA, ENG, DEU oder ITA%1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="345"/>
        <source>module inconnu &apos;%1&apos;%3 ; cette version a %2</source>
        <translation>unbekanntes Modul &apos;%1&apos;%3; diese Version hat %2</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="387"/>
        <source>%1 prend un seul utilisateur : une seule fois --user NAME</source>
        <translation>%1 nimmt einen einzigen Benutzer: einmal --user NAME</translation>
    </message>
    <message>
        <location filename="../src/cli/report.cpp" line="172"/>
        <source>Utilisateurs : %1 vus, %2 changés, %3 déjà à jour, %4 nouveaux, %5 en échec</source>
        <translation>Benutzer: %1 gesehen, %2 geändert, %3 bereits aktuell, %4 neu, %5 fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/cli/report.cpp" line="175"/>
        <source>Utilisateurs : %1 vus, %2 avec des constats, %4 nouveaux, %5 en échec</source>
        <translation>Benutzer: %1 gesehen, %2 mit Befunden, %4 neu, %5 fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="72"/>
        <source>%1 : [%2] %3 n&apos;est pas une clé de %4%5</source>
        <translation>%1: [%2] %3 ist kein Schlüssel von %4%5</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="99"/>
        <source>--keys nomme %1, que %2 ne contient pas%3</source>
        <translation>--keys nennt %1, das %2 nicht enthält%3</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="241"/>
        <source>Rien ne diffère de %1 dans %2</source>
        <translation>Nichts weicht von %1 ab in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="252"/>
        <source>Rien n&apos;a été exporté : impossible de lire %1 : %2</source>
        <translation>nichts exportiert: %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="298"/>
        <source>%1 [%2] %3 : OK enregistrerait %4 ; exporté tel qu&apos;il est enregistré</source>
        <translation>%1 [%2] %3: OK würde %4 speichern; so exportiert, wie es gespeichert ist</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="334"/>
        <source>--locked nomme %1, qui n&apos;est pas une valeur exportée%2</source>
        <translation>--locked nennt %1, das kein exportierter Wert ist%2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="347"/>
        <source>--keys nomme %1, qu&apos;aucun des modules nommés n&apos;enregistre%2</source>
        <translation>--keys nennt %1, das keines der genannten Module speichert%2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="369"/>
        <source>%1 n&apos;a pas été écrit : %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="374"/>
        <source>Standard écrit dans %1</source>
        <translation>Standard in %1 geschrieben</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="32"/>
        <source>(instantané endommagé : il ne peut pas être restauré)</source>
        <translation>(beschädigte Momentaufnahme: Sie kann nicht wiederhergestellt werden)</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="85"/>
        <source>Impossible de lire l&apos;historique %1 : %2</source>
        <translation>Der Verlauf %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="106"/>
        <source>Rien n&apos;a été restauré : %1</source>
        <translation>nichts wiederhergestellt: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="118"/>
        <source>Instantané %1 remis dans %2 : %3 ; ce qu&apos;il a remplacé est gardé dans l&apos;instantané %4</source>
        <translation>Momentaufnahme %1 in %2 wiederhergestellt: %3; was sie ersetzt hat, wird in der Momentaufnahme %4 aufbewahrt</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="124"/>
        <source>Enlevés (absents de l&apos;instantané) : %1</source>
        <translation>Entfernt (nicht in der Momentaufnahme): %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="157"/>
        <source>%1 (voir zarvel-vars --help)</source>
        <translation>%1 (siehe zarvel-vars --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="181"/>
        <source>pas de zarvel.ini : cherché en %1 (la variable d&apos;environnement ZARVEL_WINDIR désigne le dossier qui le contient)</source>
        <translation>keine zarvel.ini: gesucht unter %1 (die Umgebungsvariable ZARVEL_WINDIR nennt den Ordner, der sie enthält)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="293"/>
        <source>Rien n&apos;a été fait : %1</source>
        <translation>nichts getan: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="315"/>
        <source>%1 : son séparateur décimal n&apos;est pas connu (aucun OK de ses éditeurs ne l&apos;a noté) : celui de ce poste, &quot;%2&quot;, est pris (--decimal-separator, ou [Bureau] Separateur de zarvel.ini, pour tout le bureau)</source>
        <translation>%1: sein Dezimaltrennzeichen ist nicht bekannt (kein OK seiner Editoren hat es vermerkt): das dieses Rechners, &quot;%2&quot;, wird genommen (--decimal-separator, oder [Bureau] Separateur in zarvel.ini, für das ganze Büro)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="380"/>
        <source>%1 ne répond pas après %2 s (un partage qui ne répond plus ?) : laissé de côté, la suite continue</source>
        <translation>%1 antwortet nach %2 s nicht (eine Freigabe, die nicht mehr antwortet?): ausgelassen, der Lauf geht weiter</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="393"/>
        <source>%1 : le travail de cet utilisateur s&apos;est arrêté sans rendre compte (état %2)</source>
        <translation>%1: die Arbeit für diesen Benutzer endete ohne Bericht (Status %2)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="417"/>
        <source>impossible de lister %1 : %2</source>
        <translation>%1 kann nicht aufgelistet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="424"/>
        <source>%1 laissé de côté : ce n&apos;est pas un simple nom de dossier (&quot;/&quot;, &quot;\&quot;, &quot;:&quot; ou des points seuls) : ses fichiers ne sont pas touchés</source>
        <translation>%1 übersprungen: kein einfacher Ordnername (&quot;/&quot;, &quot;\&quot;, &quot;:&quot; oder nur Punkte): seine Dateien werden nicht angerührt</translation>
    </message>
    <message>
        <source>Sans var.ini, donc à aucun utilisateur (rien n&apos;a été fait) : %1</source>
        <translation type="vanished">Ohne var.ini, also keinem Benutzer gehörend (nichts getan): %1</translation>
    </message>
    <message>
        <source>aucun dossier d&apos;utilisateur avec un var.ini dans %1</source>
        <translation type="vanished">kein Benutzerordner mit einer var.ini in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="374"/>
        <source>Utilisateur %1 (%2)</source>
        <translation>Benutzer %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="468"/>
        <location filename="../src/cli/command_line.cpp" line="485"/>
        <source>pas de dossier d&apos;utilisateur %1</source>
        <translation>kein Benutzerordner %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="498"/>
        <source>Aucun instantané</source>
        <translation>Keine Momentaufnahmen</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="87"/>
        <source>de l&apos;onglet &quot;%1&quot; (%2)</source>
        <translation>auf der Registerkarte &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="88"/>
        <source>&quot;%1&quot; de l&apos;onglet &quot;%2&quot; (%3)</source>
        <translation>&quot;%1&quot; auf der Registerkarte &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="99"/>
        <source> (onglet &quot;%1&quot;, %2)</source>
        <translation> (Registerkarte &quot;%1&quot;, %2)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="100"/>
        <source> (&quot;%1&quot;, onglet &quot;%2&quot;, %3)</source>
        <translation> (&quot;%1&quot;, Registerkarte &quot;%2&quot;, %3)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="134"/>
        <source>gardé hors de la fenêtre (%1)</source>
        <translation>außerhalb des Fensters geführt (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="301"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix ; l&apos;éditeur le garde sans le montrer (%3) ; OK écrirait &quot;%4&quot;</source>
        <translation>%1 = &quot;%2&quot;: entspricht keiner seiner Auswahlmöglichkeiten; der Editor führt ihn, ohne ihn anzuzeigen (%3); OK würde &quot;%4&quot; schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="306"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix ; l&apos;éditeur le garde sans le montrer (%3) ; OK n&apos;écrirait aucune ligne pour lui et laisserait var.ini tel quel</source>
        <translation>%1 = &quot;%2&quot;: entspricht keiner seiner Auswahlmöglichkeiten; der Editor führt ihn, ohne ihn anzuzeigen (%3); OK würde keine Zeile dafür schreiben und var.ini unverändert lassen</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="313"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix%3 ; OK écrirait &quot;%4&quot;</source>
        <translation>%1 = &quot;%2&quot;: entspricht keiner seiner Auswahlmöglichkeiten%3; OK würde &quot;%4&quot; schreiben</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="317"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix%3 ; OK n&apos;écrirait aucune ligne pour lui et laisserait var.ini tel quel</source>
        <translation>%1 = &quot;%2&quot;: entspricht keiner seiner Auswahlmöglichkeiten%3; OK würde keine Zeile dafür schreiben und var.ini unverändert lassen</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="324"/>
        <source>%1 = &quot;%2&quot; : l&apos;éditeur le garde sans le montrer (%3) ; sa case le changerait en &quot;%4&quot;, et OK le réécrit tel qu&apos;il est stocké</source>
        <translation>%1 = &quot;%2&quot;: der Editor führt ihn, ohne ihn anzuzeigen (%3); sein Feld würde daraus &quot;%4&quot; machen, und OK schreibt ihn so zurück, wie er gespeichert ist</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="330"/>
        <source>%1 = &quot;%2&quot; : sa case %3 le change en &quot;%4&quot; quand on la quitte ; OK l&apos;écrit tel qu&apos;il est stocké, sauf si la case est visitée</source>
        <translation>%1 = &quot;%2&quot;: sein Feld %3 macht daraus &quot;%4&quot;, wenn man es verlässt; OK schreibt ihn so, wie er gespeichert ist, sofern das Feld nicht besucht wird</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="337"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3), et OK le réécrit tel qu&apos;il est stocké</source>
        <translation>%1 = &quot;%2&quot;: keine Zahl; der Editor führt ihn, ohne ihn anzuzeigen (%3), und OK schreibt ihn so zurück, wie er gespeichert ist</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="341"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le refuse tant qu&apos;il n&apos;est pas corrigé ; OK l&apos;écrit tel qu&apos;il est stocké, sauf si la case est visitée</source>
        <translation>%1 = &quot;%2&quot;: keine Zahl: sein Feld %3 weist ihn zurück, bis er korrigiert ist; OK schreibt ihn so, wie er gespeichert ist, sofern das Feld nicht besucht wird</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="349"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3) : --write n&apos;enregistre rien, et OK propose de remettre sa valeur par défaut d&apos;origine &quot;%4&quot; (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: keine Zahl; der Editor führt ihn, ohne ihn anzuzeigen (%3): --write speichert nichts, und OK bietet an, seine eingebaute Vorgabe &quot;%4&quot; wiederherzustellen (seine LISP-Zeile würde den Text als Code enthalten)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="356"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3) : --write n&apos;enregistre rien, et OK propose de remettre sa valeur par défaut (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: keine Zahl; der Editor führt ihn, ohne ihn anzuzeigen (%3): --write speichert nichts, und OK bietet an, seine Vorgabe wiederherzustellen (seine LISP-Zeile würde den Text als Code enthalten)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="364"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le change en &quot;%4&quot; quand on la quitte, et OK et --write n&apos;enregistrent rien tant qu&apos;elle ne contient pas un nombre (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: keine Zahl: sein Feld %3 macht daraus &quot;%4&quot;, wenn man es verlässt, und OK und --write speichern nichts, solange es keine Zahl enthält (seine LISP-Zeile würde den Text als Code enthalten)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="370"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le refuse, et OK et --write n&apos;enregistrent rien tant qu&apos;elle ne contient pas un nombre (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: keine Zahl: sein Feld %3 weist ihn zurück, und OK und --write speichern nichts, solange es keine Zahl enthält (seine LISP-Zeile würde den Text als Code enthalten)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="381"/>
        <source>%1 contient %2 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 enthält %2 Zeichen: Nur die ersten 254 werden gelesen, und OK schreibt sie gekürzt zurück</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="385"/>
        <source>%1, non montré, contient %2 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1, nicht angezeigt, enthält %2 Zeichen: Nur die ersten 254 werden gelesen, und OK schreibt sie gekürzt zurück</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="391"/>
        <source>%1 %2 contient %3 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 %2 enthält %3 Zeichen: Nur die ersten 254 werden gelesen, und OK schreibt sie gekürzt zurück</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="395"/>
        <source>%1 %2, non montré, contient %3 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 %2, nicht angezeigt, enthält %3 Zeichen: Nur die ersten 254 werden gelesen, und OK schreibt sie gekürzt zurück</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="403"/>
        <source>%1 = &quot;%2&quot; : le standard du bureau le fixe à &quot;%3&quot; ; l&apos;éditeur montre &quot;%3&quot;, et OK et --write l&apos;écrivent</source>
        <translation>%1 = &quot;%2&quot;: der Bürostandard legt es auf &quot;%3&quot; fest; der Editor zeigt &quot;%3&quot;, und OK und --write schreiben es</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="407"/>
        <source>%1 = &quot;%2&quot; %4 : le standard du bureau le fixe à &quot;%3&quot; ; l&apos;éditeur montre &quot;%3&quot;, et OK et --write l&apos;écrivent</source>
        <translation>%1 = &quot;%2&quot; %4: der Bürostandard legt es auf &quot;%3&quot; fest; der Editor zeigt &quot;%3&quot;, und OK und --write schreiben es</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="20"/>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="22"/>
        <source>Le lien symbolique %1 mène à un fichier absent (%2)</source>
        <translation>Die symbolische Verknüpfung %1 führt zu einer fehlenden Datei (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="24"/>
        <source>Le lien symbolique %1 mène à un fichier absent</source>
        <translation>Die symbolische Verknüpfung %1 führt zu einer fehlenden Datei</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="26"/>
        <source>propriétaire du fichier impossible à reporter (%1)</source>
        <translation>der Eigentümer der Datei lässt sich nicht übernehmen (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="28"/>
        <source>droits du fichier impossibles à reporter (%1)</source>
        <translation>die Zugriffsrechte der Datei lassen sich nicht übernehmen (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="30"/>
        <source>propriétaire du dossier %1 introuvable (%2)</source>
        <translation>der Eigentümer des Ordners %1 lässt sich nicht bestimmen (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="32"/>
        <source>le dossier %1 est un lien : un administrateur n&apos;écrit pas à travers lui</source>
        <translation>der Ordner %1 ist ein Link: ein Administrator schreibt nicht durch ihn hindurch</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="35"/>
        <source>%1 n&apos;est pas un dossier</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="37"/>
        <source>impossible d&apos;agir avec les droits du propriétaire de %1</source>
        <translation>kann nicht mit den Rechten des Eigentümers von %1 handeln</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="39"/>
        <source>le dossier %1 appartient à root mais d&apos;autres comptes peuvent y écrire : un administrateur n&apos;y agit pas (donnez-le à son utilisateur avec chown, ou retirez l&apos;écriture au groupe et aux autres avec chmod go-w)</source>
        <translation>der Ordner %1 gehört root, aber andere Konten dürfen darin schreiben: ein Administrator handelt dort nicht (übergeben Sie ihn mit chown seinem Benutzer, oder entziehen Sie Gruppe und anderen das Schreibrecht mit chmod go-w)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="44"/>
        <source>tenu par un autre enregistrement : attente abandonnée</source>
        <translation>von einer anderen Speicherung belegt: Warten abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="46"/>
        <source>tenu par un autre enregistrement depuis plus de %1 s</source>
        <translation>seit mehr als %1 s von einer anderen Speicherung belegt</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="48"/>
        <source>Verrou %1 : %2</source>
        <translation>Sperre %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="50"/>
        <source>Un dossier porte le nom de ce fichier.</source>
        <translation>An der Stelle dieser Datei steht ein Ordner.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="52"/>
        <source>Permission refusée.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="54"/>
        <source>Le support est en lecture seule.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="56"/>
        <source>Chemin d&apos;accès trop long (%1 octets).</source>
        <translation>Pfad zu lang (%1 Bytes).</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="58"/>
        <source>Le disque est plein.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="60"/>
        <source>Chemin d&apos;accès introuvable.</source>
        <translation>Der Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="62"/>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="64"/>
        <source>Erreur d&apos;écriture</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="66"/>
        <source>Erreur d&apos;écriture (%1)</source>
        <translation>Schreibfehler (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="68"/>
        <source>l&apos;historique %1 ne peut pas garder les fichiers remplacés (%2) : rien n&apos;a été remplacé</source>
        <translation>der Verlauf %1 kann die ersetzten Dateien nicht aufbewahren (%2): Es wurde nichts ersetzt</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="72"/>
        <source>pas d&apos;instantané %1 dans %2</source>
        <translation>keine Momentaufnahme %1 in %2</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="74"/>
        <source>l&apos;instantané %1 de %2 est endommagé : il ne peut pas être restauré</source>
        <translation>die Momentaufnahme %1 von %2 ist beschädigt: Sie kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="76"/>
        <source>Le fichier deviendrait trop grand (%1 octets ; le programme n&apos;en lit pas plus de %2 Mio)</source>
        <translation>Die Datei würde zu groß (%1 Byte; das Programm liest höchstens %2 MiB)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="80"/>
        <source>La valeur de %1 (« %2 ») n&apos;est pas un nombre : elle entrerait telle quelle dans le code LISP de %3.</source>
        <translation>Der Wert von %1 („%2“) ist keine Zahl: Er käme unverändert in den LISP-Code von %3.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="83"/>
        <source>Ce n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique ?)</source>
        <translation>Das ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät?)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="86"/>
        <source>Fichier trop grand (%1 octets ; le programme n&apos;en lit pas plus de %2 Mio)</source>
        <translation>Datei zu groß (%1 Byte; das Programm liest höchstens %2 MiB)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="89"/>
        <source>Lecture du fichier impossible</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="91"/>
        <source>Lecture du fichier impossible (%1)</source>
        <translation>Die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="93"/>
        <source>Lecture du fichier impossible (lien symbolique vers un fichier absent)</source>
        <translation>Die Datei kann nicht gelesen werden (symbolische Verknüpfung zu einer fehlenden Datei)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="96"/>
        <source>fichier absent</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="98"/>
        <source>fichier de plus de %1 Mio</source>
        <translation>Datei größer als %1 MiB</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="100"/>
        <source>lecture impossible</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="102"/>
        <source>lecture impossible (%1)</source>
        <translation>nicht lesbar (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="104"/>
        <source>lecture impossible (lien symbolique vers un fichier absent)</source>
        <translation>nicht lesbar (symbolische Verknüpfung zu einer fehlenden Datei)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="108"/>
        <source>zarvel.ini ne désigne aucun dossier des variables : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini nennt keinen Variablenordner: Es braucht den Schlüssel Variables im Abschnitt [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="111"/>
        <source>zarvel.ini ne désigne aucun dossier des variables (%1) : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini nennt keinen Variablenordner (%1): Es braucht den Schlüssel Variables im Abschnitt [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="114"/>
        <source>zarvel.ini ne désigne aucun dossier des variables (%1 : %2) : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini nennt keinen Variablenordner (%1: %2): Es braucht den Schlüssel Variables im Abschnitt [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="118"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>Der Benutzername „%1“ in zarvel.ini ist kein einfacher Ordnername: Er darf weder Trennzeichen noch „..“ enthalten.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="122"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini (%2) n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>Der Benutzername „%1“ in zarvel.ini (%2) ist kein einfacher Ordnername: Er darf weder Trennzeichen noch „..“ enthalten.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="125"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini (%2 : %3) n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>Der Benutzername „%1“ in zarvel.ini (%2: %3) ist kein einfacher Ordnername: Er darf weder Trennzeichen noch „..“ enthalten.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="172"/>
        <source>Le fichier %1 ne peut pas être lu :</source>
        <translation>Die Datei %1 kann nicht gelesen werden:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="177"/>
        <source>Les valeurs affichées sont celles par défaut, pas les vôtres : rien ne sera enregistré.</source>
        <translation>Die angezeigten Werte sind die Vorgaben, nicht Ihre: Es wird nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="197"/>
        <source>Rien n&apos;a été enregistré.</source>
        <translation>Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="200"/>
        <source>Les fichiers %1 et var.ini ont été écrits, mais le dossier %2 n&apos;a pas pu être synchronisé sur le disque :</source>
        <translation>Die Dateien %1 und var.ini wurden geschrieben, aber der Ordner %2 konnte nicht auf den Datenträger synchronisiert werden:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="205"/>
        <source>Une coupure de courant pourrait encore ramener les anciens fichiers.</source>
        <translation>Ein Stromausfall könnte noch die alten Dateien zurückbringen.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="210"/>
        <source>Le fichier %1 a été écrit, mais %2 n&apos;a pas pu être mis à jour :</source>
        <translation>Die Datei %1 wurde geschrieben, aber %2 konnte nicht aktualisiert werden:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="214"/>
        <source>L&apos;éditeur montrera les anciennes valeurs à sa prochaine ouverture.</source>
        <translation>Der Editor zeigt beim nächsten Öffnen die alten Werte.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="217"/>
        <source>Impossible d&apos;écrire le fichier %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="200"/>
        <source>Installation : le standard du bureau %1 ne peut pas être lu (%2) : les éditeurs font comme sans standard</source>
        <translation>Installation: der Bürostandard %1 kann nicht gelesen werden (%2): die Editoren arbeiten wie ohne Standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="205"/>
        <source>Installation : le standard du bureau %1 a une section [%2] qui n&apos;est celle d&apos;aucun module : les éditeurs font comme sans standard</source>
        <translation>Installation: der Bürostandard %1 hat einen Abschnitt [%2], der zu keinem Modul gehört: die Editoren arbeiten wie ohne Standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="209"/>
        <source>Installation : le standard du bureau %1 nomme [%2] %3, qui n&apos;est pas une clé de ce module : les éditeurs font comme sans standard</source>
        <translation>Installation: der Bürostandard %1 nennt [%2] %3, das kein Schlüssel dieses Moduls ist: die Editoren arbeiten wie ohne Standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="213"/>
        <source>Installation : dans le standard du bureau %1, [%2] %3 dépasse 254 caractères : les éditeurs font comme sans standard</source>
        <translation>Installation: im Bürostandard %1 ist [%2] %3 länger als 254 Zeichen: die Editoren arbeiten wie ohne Standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="217"/>
        <source>Installation : la section [Locked] du standard du bureau %1 nomme %2, qui n&apos;est la section d&apos;aucun module : les éditeurs font comme sans standard</source>
        <translation>Installation: der Abschnitt [Locked] des Bürostandards %1 nennt %2, das der Abschnitt keines Moduls ist: die Editoren arbeiten wie ohne Standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="223"/>
        <source>Installation : le standard du bureau %1 verrouille [%2] %3 sans lui donner de valeur : les éditeurs font comme sans standard</source>
        <translation>Installation: der Bürostandard %1 sperrt [%2] %3, ohne ihm einen Wert zu geben: die Editoren arbeiten wie ohne Standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="228"/>
        <source>Installation : dans le standard du bureau %1, [%2] %3 = &quot;%4&quot; est une valeur que l&apos;éditeur refuse : les éditeurs font comme sans standard</source>
        <translation>Installation: im Bürostandard %1 ist [%2] %3 = &quot;%4&quot; ein Wert, den der Editor ablehnt: die Editoren arbeiten wie ohne Standard</translation>
    </message>
</context>
<context>
    <name>zarvel::ui</name>
    <message>
        <location filename="../src/app/startup.cpp" line="126"/>
        <source>%1 ne peut pas être lu : %2.

Le programme cherche zarvel.ini dans le dossier %3 : sans lui, il ne trouve ni l&apos;installation ni les réglages de l&apos;utilisateur.

Arrêter le programme ?</source>
        <translation>%1 kann nicht gelesen werden: %2.

Das Programm sucht zarvel.ini im Ordner %3: Ohne diese Datei findet es weder die Installation noch die Einstellungen des Benutzers.

Das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="28"/>
        <source>Choisir</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="29"/>
        <location filename="../src/ui/editor_form.cpp" line="182"/>
        <source>A propos</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="30"/>
        <location filename="../src/ui/editor_form.cpp" line="188"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="31"/>
        <location filename="../src/ui/editor_form.cpp" line="191"/>
        <location filename="../src/ui/form_widgets.cpp" line="365"/>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 est introuvable : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 wurde nicht gefunden: Die Beschriftungen dieses Fensters bleiben leer.

Das Programm beenden?</translation>
    </message>
    <message>
        <source>%1 ne peut pas être lu : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 kann nicht gelesen werden: Die Beschriftungen dieses Fensters bleiben leer.

Das Programm beenden?</translation>
    </message>
    <message>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 hat nur %2 Zeilen: Die Beschriftungen dieses Fensters, die danach kommen, bleiben leer.

Das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="120"/>
        <source>Fixé par le bureau : ne peut pas être changé ici</source>
        <translation>Vom Büro festgelegt: kann hier nicht geändert werden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="185"/>
        <source>Historique…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="212"/>
        <source>Certains réglages sont fixés par le bureau.</source>
        <translation>Einige Einstellungen sind vom Büro festgelegt.</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="245"/>
        <source>Les modifications de cette fenêtre ne sont pas enregistrées.

Quitter sans les enregistrer ?</source>
        <translation>Die Änderungen in diesem Fenster sind nicht gespeichert.

Ohne Speichern verlassen?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="665"/>
        <source>(non enregistré)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="687"/>
        <source>(vide)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="719"/>
        <source>Avant l&apos;enregistrement du %1 par %2 (%3)</source>
        <translation>Vor dem Speichern am %1 durch %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="795"/>
        <source>La valeur de %1 enregistrée dans var.ini, « %2 », n&apos;est pas un nombre : elle ne peut pas être écrite dans %3. Ce réglage n&apos;est pas affiché dans cette fenêtre.

Enregistrer sa valeur par défaut, %4, à la place ?</source>
        <translation>Der in var.ini gespeicherte Wert von %1, „%2“, ist keine Zahl: Er kann nicht in %3 geschrieben werden. Diese Einstellung wird in diesem Fenster nicht angezeigt.

Stattdessen ihren Vorgabewert %4 speichern?</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="103"/>
        <source>mm papier</source>
        <translation>mm Papier</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="104"/>
        <source>Unités du dessin</source>
        <translation>Zeichnungseinheiten</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="207"/>
        <source>Valeurs</source>
        <translation>Werte</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="235"/>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="292"/>
        <location filename="../src/modules/maps/tables.cpp" line="106"/>
        <location filename="../src/modules/prefa/tables.cpp" line="87"/>
        <location filename="../src/modules/ripa/tables.cpp" line="78"/>
        <location filename="../src/ui/form_widgets.cpp" line="241"/>
        <source>Longueur de la flèche</source>
        <translation>Pfeillänge</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="293"/>
        <location filename="../src/modules/maps/tables.cpp" line="107"/>
        <location filename="../src/modules/prefa/tables.cpp" line="88"/>
        <location filename="../src/modules/ripa/tables.cpp" line="79"/>
        <location filename="../src/ui/form_widgets.cpp" line="242"/>
        <source>Largeur de la flèche</source>
        <translation>Pfeilbreite</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="294"/>
        <location filename="../src/modules/maps/tables.cpp" line="108"/>
        <location filename="../src/modules/prefa/tables.cpp" line="89"/>
        <location filename="../src/modules/ripa/tables.cpp" line="80"/>
        <location filename="../src/ui/form_widgets.cpp" line="243"/>
        <source>Largeur de la marque</source>
        <translation>Markenbreite</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="295"/>
        <location filename="../src/modules/maps/tables.cpp" line="109"/>
        <location filename="../src/modules/prefa/tables.cpp" line="90"/>
        <location filename="../src/modules/ripa/tables.cpp" line="81"/>
        <location filename="../src/ui/form_widgets.cpp" line="244"/>
        <source>Epaisseur de la marque</source>
        <translation>Markendicke</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="247"/>
        <source>Aperçu de la flèche</source>
        <translation>Pfeilvorschau</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="307"/>
        <location filename="../src/modules/maps/tables.cpp" line="113"/>
        <location filename="../src/ui/form_widgets.cpp" line="264"/>
        <source>Largeur de l&apos;attache</source>
        <translation>Breite der Anbindung</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="310"/>
        <location filename="../src/modules/prefa/tables.cpp" line="97"/>
        <location filename="../src/modules/ripa/tables.cpp" line="86"/>
        <location filename="../src/ui/form_widgets.cpp" line="265"/>
        <source>Largeur du raccord</source>
        <translation>Breite des Anschlusses</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="269"/>
        <source>Aperçu de l&apos;attache</source>
        <translation>Vorschau der Anbindung</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="270"/>
        <source>Aperçu du raccord</source>
        <translation>Vorschau des Anschlusses</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="277"/>
        <source>Flèche : No de couleur</source>
        <translation>Pfeil: Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="278"/>
        <source>Attache : No de couleur</source>
        <translation>Anbindung: Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="279"/>
        <source>Raccord : No de couleur</source>
        <translation>Anschluss: Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="290"/>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="340"/>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="341"/>
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="347"/>
        <source>%1 - Ajouter</source>
        <translation>%1 - Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="348"/>
        <source>%1 - Effacer</source>
        <translation>%1 - Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="363"/>
        <source>Un autre enregistrement de ces fichiers est en cours : celui-ci attend qu&apos;il soit fini.</source>
        <translation>Eine andere Speicherung dieser Dateien läuft: diese wartet, bis sie fertig ist.</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="187"/>
        <source>Flèche : Tête ouverte avec marque</source>
        <translation>Pfeil: offene Spitze mit Marke</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="188"/>
        <source>Flèche : Tête fermée avec marque</source>
        <translation>Pfeil: geschlossene Spitze mit Marke</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="189"/>
        <source>Flèche : Tête pleine avec marque</source>
        <translation>Pfeil: gefüllte Spitze mit Marke</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="190"/>
        <source>Flèche : Tête ouverte sans marque</source>
        <translation>Pfeil: offene Spitze ohne Marke</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="191"/>
        <source>Flèche : Tête fermée sans marque</source>
        <translation>Pfeil: geschlossene Spitze ohne Marke</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="192"/>
        <source>Flèche : Tête pleine sans marque</source>
        <translation>Pfeil: gefüllte Spitze ohne Marke</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="205"/>
        <source>Bâton : rond plein</source>
        <translation>Stab: gefüllter Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="206"/>
        <source>Bâton : rond vide</source>
        <translation>Stab: leerer Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="207"/>
        <source>Bâton : barre</source>
        <translation>Stab: Strich</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="223"/>
        <source>Attache : croix</source>
        <translation>Anbindung: Kreuz</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="224"/>
        <source>Attache : rond vide</source>
        <translation>Anbindung: leerer Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="225"/>
        <source>Attache : rond plein</source>
        <translation>Anbindung: gefüllter Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="226"/>
        <source>Raccord : croix</source>
        <translation>Anschluss: Kreuz</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="227"/>
        <source>Raccord : rond vide</source>
        <translation>Anschluss: leerer Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="228"/>
        <source>Raccord : rond plein</source>
        <translation>Anschluss: gefüllter Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="263"/>
        <source>Numéro de la pastille vertical</source>
        <translation>Positionsnummer senkrecht</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="264"/>
        <source>Numéro de la pastille normal</source>
        <translation>Positionsnummer normal</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="44"/>
        <source>%1 est introuvable : cette fenêtre montre ses libellés de conception.

Arrêter le programme ?</source>
        <translation>%1 nicht gefunden: dieses Fenster zeigt seine Entwurfsbeschriftungen.

Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="51"/>
        <source>%1 ne peut pas être lu : cette fenêtre montre ses libellés de conception.

Arrêter le programme ?</source>
        <translation>%1 kann nicht gelesen werden: dieses Fenster zeigt seine Entwurfsbeschriftungen.

Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="59"/>
        <source>%1 n&apos;a qu&apos;une ligne : les libellés de cette fenêtre sont ceux de sa conception.

Arrêter le programme ?</source>
        <translation>%1 hat nur eine Zeile: die Beschriftungen dieses Fensters sind seine Entwurfsbeschriftungen.

Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="65"/>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après sont ceux de sa conception.

Arrêter le programme ?</source>
        <translation>%1 hat nur %2 Zeilen: die Beschriftungen dieses Fensters, die danach kommen, sind seine Entwurfsbeschriftungen.

Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="100"/>
        <source>Veuillez entrer une valeur numérique.</source>
        <translation>Bitte geben Sie einen Zahlenwert ein.</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="105"/>
        <source>Valeur incorrecte</source>
        <translation>Ungültiger Wert</translation>
    </message>
</context>
<context>
    <name>zarvel::ui::ConflictDialog</name>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="43"/>
        <source>Depuis l&apos;ouverture de cette fenêtre, ces réglages que vous avez changés ont été enregistrés ailleurs avec une autre valeur (une autre fenêtre, un script ou l&apos;administrateur). Choisissez pour chacun la valeur à garder.</source>
        <translation>Seit dem Öffnen dieses Fensters wurden diese Einstellungen, die Sie geändert haben, anderswo mit einem anderen Wert gespeichert (von einem anderen Fenster, einem Skript oder dem Administrator). Wählen Sie für jede den Wert, der bleiben soll.</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="54"/>
        <source>Onglet</source>
        <translation>Registerkarte</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="55"/>
        <source>Réglage</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="56"/>
        <source>Votre valeur</source>
        <translation>Ihr Wert</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="57"/>
        <source>Valeur enregistrée</source>
        <translation>Gespeicherter Wert</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="97"/>
        <source>Garder toutes les miennes</source>
        <translation>Alle meine behalten</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="100"/>
        <source>Prendre toutes les enregistrées</source>
        <translation>Alle gespeicherten übernehmen</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="102"/>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="105"/>
        <source>Revenir à l&apos;éditeur</source>
        <translation>Zurück zum Editor</translation>
    </message>
</context>
<context>
    <name>zarvel::ui::HistoryDialog</name>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="38"/>
        <source>Aucun enregistrement antérieur de ces réglages n&apos;est gardé.</source>
        <translation>Es wird keine frühere Speicherung dieser Einstellungen aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="40"/>
        <source>Les réglages de cette fenêtre avant chacun des enregistrements gardés, du plus récent au plus ancien. Choisissez-en un pour remettre ses valeurs dans la fenêtre : rien n&apos;est enregistré avant OK.</source>
        <translation>Die Einstellungen dieses Fensters vor jeder der aufbewahrten Speicherungen, von der neuesten zur ältesten. Wählen Sie eine davon, um ihre Werte ins Fenster zurückzuholen: Vor OK wird nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="49"/>
        <source>Enregistrements gardés</source>
        <translation>Aufbewahrte Speicherungen</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="61"/>
        <source>Reprendre ces valeurs</source>
        <translation>Diese Werte übernehmen</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="65"/>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
