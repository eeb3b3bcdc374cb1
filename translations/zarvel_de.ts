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
        <location filename="../src/dialogs/about_form.cpp" line="91"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="92"/>
        <source>Éditeur des variables utilisateur de Zarvel</source>
        <translation>Editor der Zarvel-Benutzervariablen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="93"/>
        <source>Dessin du béton armé pour AutoCAD</source>
        <translation>Stahlbetonzeichnung für AutoCAD</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="95"/>
        <source>l&apos;équipe de développement de Zarvel</source>
        <translation>dem Entwicklungsteam von Zarvel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="134"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CArmAutoForm</name>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="107"/>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="159"/>
        <source>    &apos;Sauve dans le fichier Lisp</source>
        <translation>    &apos;In LISP-Datei speichern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="165"/>
        <source>Ecartement [cm]</source>
        <translation>Abstand [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="167"/>
        <source>Ecartement %1 cm</source>
        <translation>Abstand %1 cm</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="168"/>
        <source>Ecartement [cm] - Autre</source>
        <translation>Abstand [cm] - Andere</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="170"/>
        <source>Diamètre</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="172"/>
        <source>Diamètre %1</source>
        <translation>Durchmesser %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="173"/>
        <source>Diamètre - Autre</source>
        <translation>Durchmesser - Andere</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="177"/>
        <source>Ep dalle [cm]</source>
        <translation>Plattendicke [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="183"/>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="211"/>
        <source>Schéma de pose</source>
        <translation>Verlegeschema</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="185"/>
        <source>Appliquer</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="187"/>
        <source>Sortir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="230"/>
        <source>Schéma de pose %1</source>
        <translation>Verlegeschema %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="238"/>
        <source>Miroir</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="240"/>
        <source>Nappe</source>
        <translation>Lage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="257"/>
        <source>Enrobage [cm]</source>
        <translation>Betondeckung [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="268"/>
        <source>Enrobage sup</source>
        <translation>Deckung oben</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="269"/>
        <source>Enrobage inf</source>
        <translation>Deckung unten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="270"/>
        <source>Enrobage tranche de dalle</source>
        <translation>Deckung Plattenrand</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="285"/>
        <source>Enrobages de la dalle</source>
        <translation>Betondeckungen der Platte</translation>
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
        <location filename="../src/dialogs/choix_form.cpp" line="182"/>
        <location filename="../src/dialogs/choix_form.cpp" line="190"/>
        <source>Coffrage</source>
        <translation>Schalung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="185"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="194"/>
        <source>Niveaux</source>
        <translation>Höhenkoten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="195"/>
        <source>Ombrage</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="196"/>
        <source>Axe</source>
        <translation>Achse</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="197"/>
        <source>Marquage de coupes</source>
        <translation>Schnittmarkierung</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="198"/>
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
        <location filename="../src/modules/treillis/treillis_form.cpp" line="28"/>
        <source>Choisir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="81"/>
        <source>Schéma du recouvrement des plaques</source>
        <translation>Skizze der Mattenübergreifung</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="145"/>
        <source>Numéro de la pastille couché (normale)</source>
        <translation>Positionsnummer liegend (normal)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="146"/>
        <source>Numéro de la pastille debout (horizontale)</source>
        <translation>Positionsnummer stehend (horizontal)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="154"/>
        <source>Origine</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="157"/>
        <source>Verticale</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="211"/>
        <source>Treillis standard</source>
        <translation>Standardmatten</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="214"/>
        <source>Anciennes versions</source>
        <translation>Ältere Versionen</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="229"/>
        <source>Supérieure</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="232"/>
        <source>Inférieure</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="250"/>
        <source>Artec standard</source>
        <translation>Artec standard</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="251"/>
        <source>Artec plus</source>
        <translation>Artec plus</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="252"/>
        <source>Forwa</source>
        <translation>Forwa</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="253"/>
        <source>Bimatte / Armatte</source>
        <translation>Bimatte / Armatte</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="254"/>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="255"/>
        <source>Artec 500</source>
        <translation>Artec 500</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="256"/>
        <source>Topa-M</source>
        <translation>Topa-M</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="257"/>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
</context>
<context>
    <name>zarvel::ui</name>
    <message>
        <location filename="../src/app/startup.cpp" line="102"/>
        <source>%1 ne peut pas être lu : %2.

Le programme cherche zarvel.ini dans le dossier %3 : sans lui, il ne trouve ni l&apos;installation ni les réglages de l&apos;utilisateur.

Arrêter le programme ?</source>
        <translation>%1 kann nicht gelesen werden: %2.

Das Programm sucht zarvel.ini im Ordner %3: Ohne diese Datei findet es weder die Installation noch die Einstellungen des Benutzers.

Das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="28"/>
        <location filename="../src/ui/editor_form.cpp" line="128"/>
        <source>A propos</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="29"/>
        <location filename="../src/ui/editor_form.cpp" line="131"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="30"/>
        <location filename="../src/ui/editor_form.cpp" line="134"/>
        <location filename="../src/ui/form_widgets.cpp" line="323"/>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="40"/>
        <source>%1 est introuvable : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation>%1 wurde nicht gefunden: Die Beschriftungen dieses Fensters bleiben leer.

Das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="47"/>
        <source>%1 ne peut pas être lu : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation>%1 kann nicht gelesen werden: Die Beschriftungen dieses Fensters bleiben leer.

Das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="54"/>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après restent vides.

Arrêter le programme ?</source>
        <translation>%1 hat nur %2 Zeilen: Die Beschriftungen dieses Fensters, die danach kommen, bleiben leer.

Das Programm beenden?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="179"/>
        <source>Les modifications de cette fenêtre ne sont pas enregistrées.

Quitter sans les enregistrer ?</source>
        <translation>Die Änderungen in diesem Fenster sind nicht gespeichert.

Ohne Speichern verlassen?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="570"/>
        <source>La valeur de %1 enregistrée dans var.ini, « %2 », n&apos;est pas un nombre : elle ne peut pas être écrite dans %3. Ce réglage n&apos;est pas affiché dans cette fenêtre.

Enregistrer sa valeur par défaut, %4, à la place ?</source>
        <translation>Der in var.ini gespeicherte Wert von %1, „%2“, ist keine Zahl: Er kann nicht in %3 geschrieben werden. Diese Einstellung wird in diesem Fenster nicht angezeigt.

Stattdessen ihren Vorgabewert %4 speichern?</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="92"/>
        <source>mm papier</source>
        <translation>mm Papier</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="93"/>
        <source>Unités du dessin</source>
        <translation>Zeichnungseinheiten</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="196"/>
        <source>Valeurs</source>
        <translation>Werte</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="224"/>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="230"/>
        <source>Longueur de la flèche</source>
        <translation>Pfeillänge</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="231"/>
        <source>Largeur de la flèche</source>
        <translation>Pfeilbreite</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="232"/>
        <source>Largeur de la marque</source>
        <translation>Markenbreite</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="233"/>
        <source>Epaisseur de la marque</source>
        <translation>Markendicke</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="236"/>
        <source>Aperçu de la flèche</source>
        <translation>Pfeilvorschau</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="253"/>
        <source>Largeur de l&apos;attache</source>
        <translation>Breite des Anschlusses</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="254"/>
        <source>Largeur du raccord</source>
        <translation>Breite der Verbindung</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="258"/>
        <source>Aperçu de l&apos;attache</source>
        <translation>Anschlussvorschau</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="259"/>
        <source>Aperçu du raccord</source>
        <translation>Verbindungsvorschau</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="266"/>
        <source>Flèche : No de couleur</source>
        <translation>Pfeil: Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="267"/>
        <source>Attache : No de couleur</source>
        <translation>Anschluss: Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="268"/>
        <source>Raccord : No de couleur</source>
        <translation>Verbindung: Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="279"/>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="298"/>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="299"/>
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="305"/>
        <source>%1 - Ajouter</source>
        <translation>%1 - Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="306"/>
        <source>%1 - Effacer</source>
        <translation>%1 - Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="321"/>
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
        <translation>Anschluss: Kreuz</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="224"/>
        <source>Attache : rond vide</source>
        <translation>Anschluss: leerer Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="225"/>
        <source>Attache : rond plein</source>
        <translation>Anschluss: gefüllter Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="226"/>
        <source>Raccord : croix</source>
        <translation>Verbindung: Kreuz</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="227"/>
        <source>Raccord : rond vide</source>
        <translation>Verbindung: leerer Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="228"/>
        <source>Raccord : rond plein</source>
        <translation>Verbindung: gefüllter Kreis</translation>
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
</context>
<context>
    <name>zarvel</name>
    <message>
        <source>    &apos;Sauve dans le fichier Lisp</source>
        <translation>    &apos;In LISP-Datei speichern</translation>
    </message>
    <message>
        <source> non trouvé,</source>
        <translation> nicht gefunden,</translation>
    </message>
    <message>
        <source>%1 est introuvable : les libellés de cette fenêtre restent vides.</source>
        <translation>%1 wurde nicht gefunden: Die Beschriftungen dieses Fensters bleiben leer.</translation>
    </message>
    <message>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après restent vides.</source>
        <translation>%1 hat nur %2 Zeilen: Die Beschriftungen dieses Fensters, die danach kommen, bleiben leer.</translation>
    </message>
    <message>
        <source>%1 ne peut pas être lu : %2.

Le programme cherche zarvel.ini dans le dossier %3 : sans lui, il ne trouve ni l&apos;installation ni les réglages de l&apos;utilisateur.</source>
        <translation>%1 kann nicht gelesen werden: %2.

Das Programm sucht zarvel.ini im Ordner %3: Ohne diese Datei findet es weder die Installation noch die Einstellungen des Benutzers.</translation>
    </message>
    <message>
        <source>%1 ne peut pas être lu : les libellés de cette fenêtre restent vides.</source>
        <translation>%1 kann nicht gelesen werden: Die Beschriftungen dieses Fensters bleiben leer.</translation>
    </message>
    <message>
        <source>(entre 0 et 99)</source>
        <translation>(zwischen 0 und 99)</translation>
    </message>
    <message>
        <source>&lt;&lt; Choix</source>
        <translation>&lt;&lt; Auswahl</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Acier</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Acrobat Reader</source>
        <translation>Acrobat Reader</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Affichage des slides lors du chargement des modules ZARVEL</source>
        <translation>Dias beim Laden der ZARVEL-Module anzeigen</translation>
    </message>
    <message>
        <source>Affichage du profil utilisateur du dessin</source>
        <translation>Benutzerprofil der Zeichnung anzeigen</translation>
    </message>
    <message>
        <source>Afficher la nappe à côté de la pastille</source>
        <translation>Lage neben der Positionsmarke anzeigen</translation>
    </message>
    <message>
        <source>Afficher le nombre de  répétition de la position à côté de la pastille</source>
        <translation>Anzahl der  Wiederholungen der Position neben der Positionsmarke anzeigen</translation>
    </message>
    <message>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Bewehrungsbemerkungen bei der Ausgabe der Stahlliste anzeigen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Alphabète</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Anciennes versions</source>
        <translation>Ältere Versionen</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Arabe</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Armature</source>
        <translation>Bewehrung</translation>
    </message>
    <message>
        <source>Armature automatique</source>
        <translation>Automatische Bewehrung</translation>
    </message>
    <message>
        <source>Armature préfabriquée</source>
        <translation>Fertigteilbewehrung</translation>
    </message>
    <message>
        <source>Arret béton</source>
        <translation>Betonabschluss</translation>
    </message>
    <message>
        <source>Arrêter le programme ?</source>
        <translation>Das Programm beenden?</translation>
    </message>
    <message>
        <source>Attache : </source>
        <translation>Anschluss: </translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Avec erreur</source>
        <translation>Mit Fehlern</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Bloc dalle</source>
        <translation>Plattenblock</translation>
    </message>
    <message>
        <source>Bloc-Notes</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Cadre</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Ce module n&apos;est pas encore disponible dans cette version du programme.</source>
        <translation>Dieses Modul ist in dieser Programmversion noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choix du répertoire des modèles de barre</source>
        <translation>Auswahl des Ordners der Stabvorlagen</translation>
    </message>
    <message>
        <source>Choix du type de dessin</source>
        <translation>Auswahl der Zeichnungsart</translation>
    </message>
    <message>
        <source>Coffrage</source>
        <translation>Schalung</translation>
    </message>
    <message>
        <source>Coix du fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Auswahl der Vorlagedatei der Listenseiten - Zusammenfassung</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Compresser si le nombre de caractère supérieur à</source>
        <translation>Stauchen, wenn die Zeichenzahl größer ist als</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Stauchung</translation>
    </message>
    <message>
        <source>Cotation entre plaques lors de la pose par champ</source>
        <translation>Bemaßung zwischen Matten beim feldweisen Verlegen</translation>
    </message>
    <message>
        <source>Cotations</source>
        <translation>Bemaßungen</translation>
    </message>
    <message>
        <source>Cotations (style GC_Cote)</source>
        <translation>Bemaßungen (Stil GC_Cote)</translation>
    </message>
    <message>
        <source>Couche</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Couleur (no)</source>
        <translation>Farbe (Nr.)</translation>
    </message>
    <message>
        <source>Couleur attache</source>
        <translation>Farbe des Anschlusses</translation>
    </message>
    <message>
        <source>Couleur de la croix, niveau en plan</source>
        <translation>Farbe des Kreuzes, Kote im Grundriss</translation>
    </message>
    <message>
        <source>Couleur de la marque pleine, niveau en élévation</source>
        <translation>Farbe der vollen Marke, Kote in der Ansicht</translation>
    </message>
    <message>
        <source>Couleur de la marque vide, niveau en élévation</source>
        <translation>Farbe der leeren Marke, Kote in der Ansicht</translation>
    </message>
    <message>
        <source>Couleur des barres (no)</source>
        <translation>Farbe der Stäbe (Nr.)</translation>
    </message>
    <message>
        <source>Couleur des barres en coupe (no)</source>
        <translation>Farbe der Stäbe im Schnitt (Nr.)</translation>
    </message>
    <message>
        <source>Couleur des barres en plan (no)</source>
        <translation>Farbe der Stäbe im Grundriss (Nr.)</translation>
    </message>
    <message>
        <source>Couleur des champs (no)</source>
        <translation>Farbe der Felder (Nr.)</translation>
    </message>
    <message>
        <source>Couleur des recouvrements (no)</source>
        <translation>Farbe der Übergreifungen (Nr.)</translation>
    </message>
    <message>
        <source>Couleur du bloc</source>
        <translation>Blockfarbe</translation>
    </message>
    <message>
        <source>Couleur du rond, niveau en plan</source>
        <translation>Farbe des Kreises, Kote im Grundriss</translation>
    </message>
    <message>
        <source>Couleur du triangle plein, niveau en coupe</source>
        <translation>Farbe des vollen Dreiecks, Kote im Schnitt</translation>
    </message>
    <message>
        <source>Couleur du triangle vide, niveau en coupe</source>
        <translation>Farbe des leeren Dreiecks, Kote im Schnitt</translation>
    </message>
    <message>
        <source>Couleur pour miniature de la barre (no)</source>
        <translation>Farbe der Stabminiatur (Nr.)</translation>
    </message>
    <message>
        <source>Couleurs</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Couleurs des zmults</source>
        <translation>Zoomfarben</translation>
    </message>
    <message>
        <source>Coupe</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Coupe type A-A  1:20</source>
        <translation>Regelschnitt A-A  1:20</translation>
    </message>
    <message>
        <source>Coupes paramètes</source>
        <translation>Parametrische Schnitte</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Geschnitten</translation>
    </message>
    <message>
        <source>Dessin du béton armé pour AutoCAD</source>
        <translation>Stahlbetonzeichnung für AutoCAD</translation>
    </message>
    <message>
        <source>Dessiner sur la nappe</source>
        <translation>Auf der Lage zeichnen</translation>
    </message>
    <message>
        <source>Diamètre</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Diamètre par défaut</source>
        <translation>Standarddurchmesser</translation>
    </message>
    <message>
        <source>Dimension [user] en mm.</source>
        <translation>Größe [Benutzer] in mm.</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Dossier des barres personnalisées</source>
        <translation>Ordner der benutzerdefinierten Stäbe</translation>
    </message>
    <message>
        <source>Double cadre</source>
        <translation>Doppelrahmen</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Déduction des enrobages</source>
        <translation>Abzug der Betondeckung</translation>
    </message>
    <message>
        <source>Ecartement</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Ecartement [cm]</source>
        <translation>Abstand [cm]</translation>
    </message>
    <message>
        <source>Echelle</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Ecrire dans le layer courant</source>
        <translation>Auf den aktuellen Layer schreiben</translation>
    </message>
    <message>
        <source>Editeur WordPad</source>
        <translation>WordPad-Editor</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Elévation</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Emplacement barre lors de la
pose des champs en biais</source>
        <translation>Stablage beim Verlegen
schräger Felder</translation>
    </message>
    <message>
        <source>Emplacement des programmes</source>
        <translation>Speicherort der Programme</translation>
    </message>
    <message>
        <source>En coupe</source>
        <translation>Im Schnitt</translation>
    </message>
    <message>
        <source>En plan</source>
        <translation>Im Grundriss</translation>
    </message>
    <message>
        <source>Enrobage [cm]</source>
        <translation>Betondeckung [cm]</translation>
    </message>
    <message>
        <source>Enrobage des fers</source>
        <translation>Betondeckung der Stäbe</translation>
    </message>
    <message>
        <source>Enrobage inf</source>
        <translation>Deckung unten</translation>
    </message>
    <message>
        <source>Enrobage sup</source>
        <translation>Deckung oben</translation>
    </message>
    <message>
        <source>Enrobage tranche de dalle</source>
        <translation>Deckung Plattenrand</translation>
    </message>
    <message>
        <source>Ep dalle [cm]</source>
        <translation>Plattendicke [cm]</translation>
    </message>
    <message>
        <source>Epaisseur de la marque</source>
        <translation>Markendicke</translation>
    </message>
    <message>
        <source>Epaisseur des lignes pour la création du fichier Maps</source>
        <translation>Linienstärken für das Erstellen der Maps-Datei</translation>
    </message>
    <message>
        <source>Epaisseur du bâton</source>
        <translation>Stabdicke</translation>
    </message>
    <message>
        <source>Epaisseur du béton</source>
        <translation>Betondicke</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Facteur d&apos;insertion</source>
        <translation>Einfügefaktor</translation>
    </message>
    <message>
        <source>Facteur d&apos;insertion symbole</source>
        <translation>Einfügefaktor des Symbols</translation>
    </message>
    <message>
        <source>Facteur de la barre en coupe</source>
        <translation>Faktor des Stabs im Schnitt</translation>
    </message>
    <message>
        <source>Fausser le dessin</source>
        <translation>Zeichnung verzerren</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Fers de reprise</source>
        <translation>Anschlusseisen</translation>
    </message>
    <message>
        <source>Fi-Ripa</source>
        <translation>Fi-Ripa</translation>
    </message>
    <message>
        <source>Fichier gabarit ligne d&apos;armature</source>
        <translation>Vorlagedatei der Bewehrungszeile</translation>
    </message>
    <message>
        <source>Fichier gabarit parties récap</source>
        <translation>Vorlagedatei der Zusammenfassungsteile</translation>
    </message>
    <message>
        <source>Fichiers gabarit pages de la liste</source>
        <translation>Vorlagedateien der Listenseiten</translation>
    </message>
    <message>
        <source>Forcer les couleurs de la couche profilé</source>
        <translation>Farben des Profillayers erzwingen</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Gabarits</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Grand côté</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Hachures</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Hauteur</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Hauteur des styles (mm papier)</source>
        <translation>Stilhöhen (mm Papier)</translation>
    </message>
    <message>
        <source>Impression des listes des fers</source>
        <translation>Druck der Stahllisten</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Inclinaison</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Info hachures</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Inférieure</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Inverser l&apos;ordre d&apos;impression de la liste de fers</source>
        <translation>Druckreihenfolge der Stahlliste umkehren</translation>
    </message>
    <message>
        <source>Italien</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>La valeur de %1 enregistrée dans var.ini, « %2 », n&apos;est pas un nombre : elle ne peut pas être écrite dans %3. Ce réglage n&apos;est pas affiché dans cette fenêtre.

Enregistrer sa valeur par défaut, %4, à la place ?</source>
        <translation>Der in var.ini gespeicherte Wert von %1, „%2“, ist keine Zahl: Er kann nicht in %3 geschrieben werden. Diese Einstellung wird in diesem Fenster nicht angezeigt.

Stattdessen ihren Vorgabewert %4 speichern?</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Largeur de l&apos;attache</source>
        <translation>Breite des Anschlusses</translation>
    </message>
    <message>
        <source>Largeur de la flèche</source>
        <translation>Pfeilbreite</translation>
    </message>
    <message>
        <source>Largeur de la marque</source>
        <translation>Markenbreite</translation>
    </message>
    <message>
        <source>Largeur du bâton</source>
        <translation>Stabbreite</translation>
    </message>
    <message>
        <source>Largeur du raccord</source>
        <translation>Breite der Verbindung</translation>
    </message>
    <message>
        <source>Les modifications de cette fenêtre ne sont pas enregistrées.

Quitter sans les enregistrer ?</source>
        <translation>Die Änderungen in diesem Fenster sind nicht gespeichert.

Ohne Speichern verlassen?</translation>
    </message>
    <message>
        <source>Limite de sortie</source>
        <translation>Ausgabegrenze</translation>
    </message>
    <message>
        <source>Limites de coupe</source>
        <translation>Schnittgrenzen</translation>
    </message>
    <message>
        <source>Lissage des angles</source>
        <translation>Eckenglättung</translation>
    </message>
    <message>
        <source>Liste de fers</source>
        <translation>Stahlliste</translation>
    </message>
    <message>
        <source>Localité</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Longitudinal [cm]</source>
        <translation>Längs [cm]</translation>
    </message>
    <message>
        <source>Longueur de la flèche</source>
        <translation>Pfeillänge</translation>
    </message>
    <message>
        <source>Longueur du bâton</source>
        <translation>Stablänge</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mattenfelder</translation>
    </message>
    <message>
        <source>Marge de gauche</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Marquage</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Marquage de coupes</source>
        <translation>Schnittmarkierung</translation>
    </message>
    <message>
        <source>Marques</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Milieu</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Miroir</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Métal</source>
        <translation>Stahlbau</translation>
    </message>
    <message>
        <source>Nappe</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Nappe 1 - couleur</source>
        <translation>Lage 1 - Farbe</translation>
    </message>
    <message>
        <source>Nappe 2</source>
        <translation>Lage 2</translation>
    </message>
    <message>
        <source>Nappe 3</source>
        <translation>Lage 3</translation>
    </message>
    <message>
        <source>Nappe 4</source>
        <translation>Lage 4</translation>
    </message>
    <message>
        <source>Nappe I - couleur</source>
        <translation>Lage I - Farbe</translation>
    </message>
    <message>
        <source>Nappe II</source>
        <translation>Lage II</translation>
    </message>
    <message>
        <source>Nappe III</source>
        <translation>Lage III</translation>
    </message>
    <message>
        <source>Nappe IV</source>
        <translation>Lage IV</translation>
    </message>
    <message>
        <source>Niveaux</source>
        <translation>Höhenkoten</translation>
    </message>
    <message>
        <source>No de couleur</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <source>No de couleurs et indices des nappes</source>
        <translation>Farbnummern und Indizes der Lagen</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nom de la présentation pour le dessin de la liste</source>
        <translation>Layoutname für die Zeichnung der Liste</translation>
    </message>
    <message>
        <source>Nom du bureau</source>
        <translation>Name des Büros</translation>
    </message>
    <message>
        <source>Nom du calque</source>
        <translation>Layername</translation>
    </message>
    <message>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Name der zu verwendenden Vorlagedatei</translation>
    </message>
    <message>
        <source>Nom du fichier logo à utiliser</source>
        <translation>Name der zu verwendenden Logodatei</translation>
    </message>
    <message>
        <source>Nom du plan</source>
        <translation>Layername</translation>
    </message>
    <message>
        <source>Nom du plan </source>
        <translation>Layername </translation>
    </message>
    <message>
        <source>Nom du plan inf.</source>
        <translation>Layername unten</translation>
    </message>
    <message>
        <source>Nom du plan sup.</source>
        <translation>Layername oben</translation>
    </message>
    <message>
        <source>Nom générale du layer zone</source>
        <translation>Allgemeiner Name des Zonenlayers</translation>
    </message>
    <message>
        <source>Ombrage</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>Ombre</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Pannier de sup</source>
        <translation>Oberer Unterstützungskorb</translation>
    </message>
    <message>
        <source>Paramètres niveaux</source>
        <translation>Einstellungen der Höhenkoten</translation>
    </message>
    <message>
        <source>Parcourir...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Petit côté</source>
        <translation>Kurze Seite</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Police style GCNiv</source>
        <translation>Schrift des Stils GCNiv</translation>
    </message>
    <message>
        <source>Raccord : </source>
        <translation>Verbindung: </translation>
    </message>
    <message>
        <source>Rayon + angle (degrés)</source>
        <translation>Radius + Winkel (Grad)</translation>
    </message>
    <message>
        <source>Rayon + angle (grades)</source>
        <translation>Radius + Winkel (Gon)</translation>
    </message>
    <message>
        <source>Rayon + lg de l&apos;arc</source>
        <translation>Radius + Bogenlänge</translation>
    </message>
    <message>
        <source>Recherche automatique des positions identiques</source>
        <translation>Automatische Suche gleicher Positionen</translation>
    </message>
    <message>
        <source>Recherche du premier numéro de position libre entre</source>
        <translation>Suche nach der ersten freien Positionsnummer zwischen</translation>
    </message>
    <message>
        <source>Représentation des shémas
lors de la sortie de la liste d&apos;armature</source>
        <translation>Darstellung der Biegeformen
bei der Ausgabe der Bewehrungsliste</translation>
    </message>
    <message>
        <source>Romain</source>
        <translation>Römisch</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Récapitulation</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Sans erreur</source>
        <translation>Ohne Fehler</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Schéma de pose</source>
        <translation>Verlegeschema</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stockage des positions personnalisées</source>
        <translation>Speicherung der benutzerdefinierten Positionen</translation>
    </message>
    <message>
        <source>Style de texte</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Supprimer les limites</source>
        <translation>Grenzen entfernen</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Sélecteur de fichiers</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Texte après l&apos;appel du style</source>
        <translation>Text nach dem Aufruf des Stils</translation>
    </message>
    <message>
        <source>Textes (*.DWG)|*.dwg|Tous (*.*)|*.*</source>
        <translation>Zeichnungen (*.DWG)|*.dwg|Alle (*.*)|*.*</translation>
    </message>
    <message>
        <source>Textes (*.TXT)|*.txt|Tous (*.*)|*.*</source>
        <translation>Texte (*.TXT)|*.txt|Alle (*.*)|*.*</translation>
    </message>
    <message>
        <source>Trame</source>
        <translation>Schraffurmuster</translation>
    </message>
    <message>
        <source>Transversal [cm]</source>
        <translation>Quer [cm]</translation>
    </message>
    <message>
        <source>Treillis</source>
        <translation>Betonstahlmatten</translation>
    </message>
    <message>
        <source>Treillis standard</source>
        <translation>Standardmatten</translation>
    </message>
    <message>
        <source>Type d&apos;attache</source>
        <translation>Anschlusstyp</translation>
    </message>
    <message>
        <source>Type d&apos;ombrage</source>
        <translation>Schattierungsart</translation>
    </message>
    <message>
        <source>Type de flèche</source>
        <translation>Pfeiltyp</translation>
    </message>
    <message>
        <source>Type de marque</source>
        <translation>Markentyp</translation>
    </message>
    <message>
        <source>Type de police</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Type de raccord</source>
        <translation>Verbindungstyp</translation>
    </message>
    <message>
        <source>Type de trait en sup.</source>
        <translation>Linientyp oben</translation>
    </message>
    <message>
        <source>Type ligne</source>
        <translation>Linientyp</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Tête fermée avec marque</source>
        <translation>Geschlossene Spitze mit Marke</translation>
    </message>
    <message>
        <source>Tête fermée sans marque</source>
        <translation>Geschlossene Spitze ohne Marke</translation>
    </message>
    <message>
        <source>Tête ouverte avec marque</source>
        <translation>Offene Spitze mit Marke</translation>
    </message>
    <message>
        <source>Tête ouverte sans marque</source>
        <translation>Offene Spitze ohne Marke</translation>
    </message>
    <message>
        <source>Tête pleine avec marque</source>
        <translation>Volle Spitze mit Marke</translation>
    </message>
    <message>
        <source>Tête pleine sans marque</source>
        <translation>Volle Spitze ohne Marke</translation>
    </message>
    <message>
        <source>Un autre enregistrement de ces fichiers est en cours : celui-ci attend qu&apos;il soit fini.</source>
        <translation>Eine andere Speicherung dieser Dateien läuft: diese wartet, bis sie fertig ist.</translation>
    </message>
    <message>
        <source>Une erreur non gérée est survenue dans la procédure GetLegends().</source>
        <translation>In der Prozedur GetLegends() ist ein unbehandelter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Une erreur non gérée est survenue dans la procédure LoadLegends().</source>
        <translation>In der Prozedur LoadLegends() ist ein unbehandelter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unité dans l&apos;espace objet</source>
        <translation>Einheit im Modellbereich</translation>
    </message>
    <message>
        <source>Unité dans l&apos;espace papier</source>
        <translation>Einheit im Papierbereich</translation>
    </message>
    <message>
        <source>Unités du dessin</source>
        <translation>Zeichnungseinheiten</translation>
    </message>
    <message>
        <source>Valeurs</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Variable pour config SavAccroOBJ1</source>
        <translation>Variable für Konfiguration SavAccroOBJ1</translation>
    </message>
    <message>
        <source>Variable pour config SavAccroOBJ2</source>
        <translation>Variable für Konfiguration SavAccroOBJ2</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Voulez-vous déboguer le code maintenant ?</source>
        <translation>Möchten Sie den Code jetzt debuggen?</translation>
    </message>
    <message>
        <source>Vous avez choisi : </source>
        <translation>Ihre Auswahl: </translation>
    </message>
    <message>
        <source>Vues</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Zones armées</source>
        <translation>Bewehrte Zonen</translation>
    </message>
    <message>
        <source>[mm papier]</source>
        <translation>[mm Papier]</translation>
    </message>
    <message>
        <source>barre</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>croix</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>de la flèche</source>
        <translation>des Pfeils</translation>
    </message>
    <message>
        <source>de la marque</source>
        <translation>der Marke</translation>
    </message>
    <message>
        <source>degrés</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>et</source>
        <translation>und</translation>
    </message>
    <message>
        <source>indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>l&apos;équipe de développement de Zarvel</source>
        <translation>dem Entwicklungsteam von Zarvel</translation>
    </message>
    <message>
        <source>ligne de rappel</source>
        <translation>Hinweislinie</translation>
    </message>
    <message>
        <source>mm papier</source>
        <translation>mm Papier</translation>
    </message>
    <message>
        <source>rond plein</source>
        <translation>gefüllter Kreis</translation>
    </message>
    <message>
        <source>rond vide</source>
        <translation>leerer Kreis</translation>
    </message>
    <message>
        <source>voulez-vous déboguer le code maintenant ?</source>
        <translation>möchten Sie den Code jetzt debuggen?</translation>
    </message>
    <message>
        <source>Éditeur des variables utilisateur de Zarvel</source>
        <translation>Editor der Zarvel-Benutzervariablen</translation>
    </message>
</context>
</TS>
