<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr_FR">
<context>
    <name>CAboutForm</name>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="75"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="82"/>
        <source>Info système</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="93"/>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="94"/>
        <source>Éditeur des variables utilisateur de Zarvel</source>
        <translation>Editor delle variabili utente di Zarvel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="95"/>
        <source>Dessin du béton armé pour AutoCAD</source>
        <translation>Disegno del cemento armato per AutoCAD</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="98"/>
        <source>Ce produit a été développé par</source>
        <translation>Questo prodotto è stato sviluppato da</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="99"/>
        <source>l&apos;équipe de développement de Zarvel</source>
        <translation>il team di sviluppo di Zarvel</translation>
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
        <translation>Altro</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="160"/>
        <source>    &apos;Sauve dans le fichier Lisp</source>
        <translation>    &apos;Salva nel file Lisp</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="166"/>
        <source>Ecartement [cm]</source>
        <translation>Interasse [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="168"/>
        <source>Ecartement %1 cm</source>
        <translation>Interasse %1 cm</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="169"/>
        <source>Ecartement [cm] - Autre</source>
        <translation>Interasse [cm] - Altro</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="171"/>
        <source>Diamètre</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="173"/>
        <source>Diamètre %1</source>
        <translation>Diametro %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="174"/>
        <source>Diamètre - Autre</source>
        <translation>Diametro - Altro</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="178"/>
        <source>Ep dalle [cm]</source>
        <translation>Spessore soletta [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="184"/>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="213"/>
        <source>Schéma de pose</source>
        <translation>Schema di posa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="186"/>
        <source>Appliquer</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="188"/>
        <source>Sortir</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="232"/>
        <source>Schéma de pose %1</source>
        <translation>Schema di posa %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="240"/>
        <source>Miroir</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="242"/>
        <source>Nappe</source>
        <translation>Strato</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="259"/>
        <source>Enrobage [cm]</source>
        <translation>Copriferro [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="270"/>
        <source>Enrobage sup</source>
        <translation>Copriferro sup.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="271"/>
        <source>Enrobage inf</source>
        <translation>Copriferro inf.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="272"/>
        <source>Enrobage tranche de dalle</source>
        <translation>Copriferro bordo soletta</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="287"/>
        <source>Enrobages de la dalle</source>
        <translation>Copriferri della soletta</translation>
    </message>
</context>
<context>
    <name>CArmatureForm</name>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="32"/>
        <location filename="../src/modules/armature/armature_form.cpp" line="241"/>
        <source>Armature</source>
        <translation>Armatura</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="33"/>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="126"/>
        <location filename="../src/modules/armature/tables.cpp" line="320"/>
        <source>Nappe I - indice</source>
        <translation>Strato I - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="127"/>
        <source>Nappe 1 - couleur</source>
        <translation>Strato 1 - colore</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="127"/>
        <source>Nappe 1 - indice</source>
        <translation>Strato 1 - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="128"/>
        <location filename="../src/modules/armature/tables.cpp" line="321"/>
        <source>Nappe II - indice</source>
        <translation>Strato II - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="129"/>
        <source>Nappe 2</source>
        <translation>Strato 2</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="129"/>
        <source>Nappe 2 - indice</source>
        <translation>Strato 2 - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="130"/>
        <location filename="../src/modules/armature/tables.cpp" line="322"/>
        <source>Nappe III - indice</source>
        <translation>Strato III - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="131"/>
        <source>Nappe 3</source>
        <translation>Strato 3</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="131"/>
        <source>Nappe 3 - indice</source>
        <translation>Strato 3 - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="132"/>
        <location filename="../src/modules/armature/tables.cpp" line="323"/>
        <source>Nappe IV - indice</source>
        <translation>Strato IV - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="133"/>
        <source>Nappe 4</source>
        <translation>Strato 4</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="133"/>
        <source>Nappe 4 - indice</source>
        <translation>Strato 4 - indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="206"/>
        <source>Acier</source>
        <translation>Acciaio</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="215"/>
        <source>Coffrage</source>
        <translation>Casseforme</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="228"/>
        <source>Parcourir...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="251"/>
        <source>Texte champ</source>
        <translation>Testo del campo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="261"/>
        <location filename="../src/modules/armature/tables.cpp" line="290"/>
        <source>Style de texte des champs</source>
        <translation>Stile di testo dei campi</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="271"/>
        <source>pose des champs en biais</source>
        <translation>posa dei campi obliqui</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="276"/>
        <source>Petit côté</source>
        <translation>Lato corto</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="277"/>
        <source>Milieu</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="278"/>
        <source>Grand côté</source>
        <translation>Lato lungo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="295"/>
        <location filename="../src/modules/armature/armature_form.cpp" line="318"/>
        <source>Couleurs</source>
        <translation>Colori</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="300"/>
        <location filename="../src/modules/armature/tables.cpp" line="296"/>
        <source>Couleur de la flèche</source>
        <translation>Colore della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="301"/>
        <location filename="../src/modules/armature/tables.cpp" line="297"/>
        <source>Couleur de la ligne de rappel de la flèche</source>
        <translation>Colore della linea di richiamo della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="314"/>
        <source>Type de marque</source>
        <translation>Tipo di segno</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="322"/>
        <location filename="../src/modules/armature/tables.cpp" line="298"/>
        <source>Couleur de la marque</source>
        <translation>Colore della marca</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="323"/>
        <location filename="../src/modules/armature/tables.cpp" line="299"/>
        <source>Couleur de la ligne de rappel de la marque</source>
        <translation>Colore della linea di richiamo della marca</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="334"/>
        <source>Aperçu du bâton</source>
        <translation>Anteprima del bastone</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="336"/>
        <location filename="../src/modules/armature/tables.cpp" line="302"/>
        <source>Longueur du bâton</source>
        <translation>Lunghezza del bastone</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="337"/>
        <location filename="../src/modules/armature/tables.cpp" line="303"/>
        <source>Largeur du bâton</source>
        <translation>Larghezza del bastone</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="338"/>
        <location filename="../src/modules/armature/tables.cpp" line="304"/>
        <source>Epaisseur du bâton</source>
        <translation>Spessore del bastone</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="357"/>
        <location filename="../src/modules/armature/tables.cpp" line="306"/>
        <source>No de couleur de l&apos;attache</source>
        <translation>N. colore dell&apos;attacco</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="372"/>
        <location filename="../src/modules/armature/tables.cpp" line="309"/>
        <source>No de couleur du raccord</source>
        <translation>N. colore del raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="392"/>
        <source>Origine</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="393"/>
        <source>Verticale</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="404"/>
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="405"/>
        <source>Inactive</source>
        <translation>Inattiva</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="423"/>
        <location filename="../src/modules/armature/tables.cpp" line="324"/>
        <source>Commentaire proposé</source>
        <translation>Commento proposto</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="424"/>
        <source>Ajouter le commentaire</source>
        <translation>Aggiungi il commento</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="425"/>
        <source>Effacer le commentaire</source>
        <translation>Elimina il commento</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="427"/>
        <location filename="../src/modules/armature/tables.cpp" line="325"/>
        <source>Ecartement proposé</source>
        <translation>Interasse proposto</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="428"/>
        <source>Ajouter l&apos;écartement</source>
        <translation>Aggiungi l&apos;interasse</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="429"/>
        <source>Effacer l&apos;écartement</source>
        <translation>Elimina l&apos;interasse</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="479"/>
        <source>Supérieure</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="480"/>
        <source>Inférieure</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="484"/>
        <source>Romain</source>
        <translation>Romano</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="485"/>
        <source>Arabe</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="496"/>
        <source>Zones armées</source>
        <translation>Zone armate</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="503"/>
        <source>indice</source>
        <translation>indice</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="528"/>
        <source>Représentation des shémas</source>
        <translation>Rappresentazione delle sagome</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="531"/>
        <source>lors de la sortie de la liste d&apos;armature</source>
        <translation>all&apos;uscita della distinta ferri</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="535"/>
        <source>Rayon + angle (degrés)</source>
        <translation>Raggio + angolo (gradi)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="537"/>
        <source>Rayon + angle (grades)</source>
        <translation>Raggio + angolo (gradi centesimali)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="539"/>
        <source>Rayon + lg de l&apos;arc</source>
        <translation>Raggio + lungh. dell&apos;arco</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="549"/>
        <source>Impression des listes des fers</source>
        <translation>Stampa delle distinte dei ferri</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="562"/>
        <source>Choisir le fichier gabarit</source>
        <translation>Scegli il file modello</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="564"/>
        <source>Choisir le fichier logo</source>
        <translation>Scegli il file del logo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="602"/>
        <source>Choix du répertoire des modèles de barre</source>
        <translation>Scelta della cartella dei modelli di barra</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="604"/>
        <source>Textes (*.TXT)|*.txt|Tous (*.*)|*.*</source>
        <translation>Testi (*.TXT)|*.txt|Tutti (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="608"/>
        <source>Sélecteur de fichiers</source>
        <translation>Selezione file</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="609"/>
        <source>Vous avez choisi : %1</source>
        <translation>Hai scelto: %1</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="21"/>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="22"/>
        <source>Champ</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="23"/>
        <source>Flèche</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="24"/>
        <source>Marque</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="25"/>
        <source>Attache</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="26"/>
        <source>Raccord</source>
        <translation>Raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="27"/>
        <source>Pastille</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="28"/>
        <source>Nappe</source>
        <translation>Strato</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="29"/>
        <source>Liste de fers</source>
        <translation>Distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="261"/>
        <source>Dossier des barres personnalisées</source>
        <translation>Cartella delle barre personalizzate</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="262"/>
        <source>Dessiner sur la nappe</source>
        <translation>Disegna sullo strato</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="263"/>
        <source>Alphabète</source>
        <translation>Alfabetico</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="264"/>
        <source>Emplacement barre lors de la</source>
        <translation>Posizione del ferro nella</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="265"/>
        <source>Limite de sortie</source>
        <translation>Limite di uscita</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="266"/>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="267"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Fattore di inserimento</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="268"/>
        <source>Valeur de triche [mm papier]</source>
        <translation>Valore di correzione [mm carta]</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="269"/>
        <source>Epaisseur du béton</source>
        <translation>Spessore del calcestruzzo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="270"/>
        <source>Enrobage des fers</source>
        <translation>Copriferro delle barre</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="271"/>
        <source>Lissage des angles</source>
        <translation>Arrotondamento degli angoli</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="272"/>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Mostra le note d&apos;armatura all&apos;uscita della distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="273"/>
        <source>Inverser l&apos;ordre d&apos;impression de la liste de fers</source>
        <translation>Inverti l&apos;ordine di stampa della distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="274"/>
        <source>Supprimer les limites</source>
        <translation>Elimina i limiti</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="275"/>
        <source>Déduction des enrobages</source>
        <translation>Deduzione dei copriferri</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="276"/>
        <source>Marge de gauche</source>
        <translation>Margine sinistro</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="277"/>
        <source>Valeurs pour l&apos;arc</source>
        <translation>Valori dell&apos;arco</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="278"/>
        <source>Afficher la nappe à côté de la pastille</source>
        <translation>Mostra lo strato accanto alla marca</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="279"/>
        <source>Recherche automatique des positions identiques</source>
        <translation>Ricerca automatica delle posizioni identiche</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="280"/>
        <source>Afficher le nombre de  répétition de la position à côté de la pastille</source>
        <translation>Mostra il numero di  ripetizioni della posizione accanto alla marca</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="281"/>
        <source>Fausser le dessin</source>
        <translation>Falsare il disegno</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="282"/>
        <source>Couleur des barres en plan (no)</source>
        <translation>Colore delle barre in pianta (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="283"/>
        <source>Couleur des barres en coupe (no)</source>
        <translation>Colore delle barre in sezione (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="284"/>
        <source>Nom du plan inf.</source>
        <translation>Nome del layer inf.</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="285"/>
        <source>Nom du plan sup.</source>
        <translation>Nome del layer sup.</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="286"/>
        <source>Type de trait en sup.</source>
        <translation>Tipo di linea sup.</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="287"/>
        <source>Couleur (no)</source>
        <translation>Colore (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="290"/>
        <source>Style de texte</source>
        <translation>Stile di testo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="291"/>
        <source>Type de flèche</source>
        <translation>Tipo di freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="296"/>
        <source>de la flèche</source>
        <translation>della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="297"/>
        <location filename="../src/modules/armature/tables.cpp" line="299"/>
        <source>ligne de rappel</source>
        <translation>linea di richiamo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="298"/>
        <source>de la marque</source>
        <translation>del segno</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="300"/>
        <source>Couleur pour miniature de la barre (no)</source>
        <translation>Colore della miniatura della barra (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="301"/>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="305"/>
        <source>Type d&apos;attache</source>
        <translation>Tipo di attacco</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="306"/>
        <location filename="../src/modules/armature/tables.cpp" line="309"/>
        <source>No de couleur</source>
        <translation>N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="308"/>
        <source>Type de raccord</source>
        <translation>Tipo di raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="311"/>
        <source>Valeur par défaut</source>
        <translation>Valore predefinito</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="312"/>
        <source>Compresser si le nombre de caractère supérieur à</source>
        <translation>Comprimi se il numero di caratteri supera</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="313"/>
        <source>Diamètre par défaut</source>
        <translation>Diametro predefinito</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="314"/>
        <source>Facteur de la barre en coupe</source>
        <translation>Fattore della barra in sezione</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="315"/>
        <source>Nom générale du layer zone</source>
        <translation>Nome generale del layer zona</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="316"/>
        <source>Nappe I - couleur</source>
        <translation>Strato I - colore</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="317"/>
        <source>Nappe II</source>
        <translation>Strato II</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="318"/>
        <source>Nappe III</source>
        <translation>Strato III</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="319"/>
        <source>Nappe IV</source>
        <translation>Strato IV</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="320"/>
        <location filename="../src/modules/armature/tables.cpp" line="321"/>
        <location filename="../src/modules/armature/tables.cpp" line="322"/>
        <location filename="../src/modules/armature/tables.cpp" line="323"/>
        <source>No de couleurs et indices des nappes</source>
        <translation>Numeri di colore e indici degli strati</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="324"/>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="325"/>
        <source>Ecartement</source>
        <translation>Interasse</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="326"/>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Nome del file modello da usare</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="327"/>
        <source>Nom du fichier logo à utiliser</source>
        <translation>Nome del file logo da usare</translation>
    </message>
</context>
<context>
    <name>CChoixForm</name>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="91"/>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="92"/>
        <source>Armature</source>
        <translation>Armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="93"/>
        <source>Métal</source>
        <translation>Acciaio</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="94"/>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="95"/>
        <source>Armature préfabriquées</source>
        <translation>Armatura prefabbricata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="96"/>
        <source>Fi-Ripa</source>
        <translation>Fi-Ripa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="97"/>
        <source>Treillis</source>
        <translation>Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="98"/>
        <source>Liste de fers</source>
        <translation>Distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="99"/>
        <source>Armature automatique</source>
        <translation>Armatura automatica</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="100"/>
        <source>A propos</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="101"/>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="111"/>
        <source>Ce module n&apos;est pas encore disponible dans cette version du programme.</source>
        <translation>Questo modulo non è ancora disponibile in questa versione del programma.</translation>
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
        <translation>Casseforme</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="190"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="199"/>
        <source>Niveaux</source>
        <translation>Quote</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="200"/>
        <source>Ombrage</source>
        <translation>Ombreggiatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="201"/>
        <source>Axe</source>
        <translation>Asse</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="202"/>
        <source>Marquage de coupes</source>
        <translation>Marcatura delle sezioni</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="203"/>
        <source>Coupes paramètes</source>
        <translation>Sezioni parametriche</translation>
    </message>
</context>
<context>
    <name>CCoffrageForm</name>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="206"/>
        <source>Coffrage</source>
        <translation>Casseforme</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="214"/>
        <source>Niveaux</source>
        <translation>Quote</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="214"/>
        <source>Arret béton</source>
        <translation>Ripresa di getto</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="215"/>
        <source>Axes</source>
        <translation>Assi</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="215"/>
        <source>Coupe</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="216"/>
        <source>Marquage</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="216"/>
        <source>Ombre</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="238"/>
        <source>Sauver</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="264"/>
        <location filename="../src/dialogs/coffrage_form.cpp" line="436"/>
        <source>Valeurs</source>
        <translation>Valori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="269"/>
        <source>mm papier</source>
        <translation>mm su carta</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="290"/>
        <source>En plan</source>
        <translation>In pianta</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="291"/>
        <source>En coupe</source>
        <translation>In sezione</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="293"/>
        <source>Elévation</source>
        <translation>Prospetto</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="307"/>
        <source>Nom du plan</source>
        <translation>Nome del layer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="319"/>
        <source>Arret béton - Valeurs %1</source>
        <translation>Ripresa di getto - Valore %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="329"/>
        <source>Arret béton, modèle %1</source>
        <translation>Ripresa di getto, modello %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="340"/>
        <source>Axes - Valeurs %1</source>
        <translation>Assi - Valore %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="343"/>
        <source>Axe A</source>
        <translation>Asse A</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="351"/>
        <source>Coupe - Valeurs %1</source>
        <translation>Sezione - Valore %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="354"/>
        <source>Plans</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="360"/>
        <source>Coupés</source>
        <translation>Sezionati</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="360"/>
        <source>Vues</source>
        <translation>Viste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="361"/>
        <source>B.M.</source>
        <translation>B.M.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="361"/>
        <source>Limites de coupe</source>
        <translation>Limiti di sezione</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="362"/>
        <source>Cotations</source>
        <translation>Quotature</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="362"/>
        <source>Trame</source>
        <translation>Retino</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="372"/>
        <source>Info hachures</source>
        <translation>Tratteggio</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="377"/>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="377"/>
        <source>Echelle</source>
        <translation>Scala</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="378"/>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="386"/>
        <source>Hachures</source>
        <translation>Tratteggio</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="391"/>
        <source>Coupe type A-A  1:20</source>
        <translation>Sezione tipo A-A  1:20</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="410"/>
        <source>Marquage, modèle %1</source>
        <translation>Marcatura della sezione, modello %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="418"/>
        <source>Marquage - Valeurs %1</source>
        <translation>Marcatura - Valore %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="425"/>
        <source>Type d&apos;ombrage</source>
        <translation>Tipo di ombreggiatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="433"/>
        <source>Ombrage, modèle %1</source>
        <translation>Ombreggiatura, modello %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="441"/>
        <source>Ombrage</source>
        <translation>Ombreggiatura</translation>
    </message>
</context>
<context>
    <name>CGeneralForm</name>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="40"/>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="41"/>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="127"/>
        <source>Cadre utilisateur</source>
        <translation>Cornice utente</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="242"/>
        <source>Couleurs des zmults</source>
        <translation>Colori degli zoom</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="272"/>
        <source>Dimension [user] en mm.</source>
        <translation>Dimensione [utente] in mm.</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="275"/>
        <location filename="../src/modules/general/tables.cpp" line="175"/>
        <source>Longueur du cadre [mm]</source>
        <translation>Lunghezza della cornice [mm]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="276"/>
        <location filename="../src/modules/general/tables.cpp" line="174"/>
        <source>Largeur du cadre [mm]</source>
        <translation>Larghezza della cornice [mm]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="281"/>
        <source>Double cadre</source>
        <translation>Cornice doppia</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="293"/>
        <source>[mm papier]</source>
        <translation>[mm su carta]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="299"/>
        <source>Valeurs par défaut</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="311"/>
        <source>Unité dans l&apos;espace papier : mm</source>
        <translation>Unità nello spazio carta: mm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="312"/>
        <source>Unité dans l&apos;espace papier : cm</source>
        <translation>Unità nello spazio carta: cm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="313"/>
        <source>Unité dans l&apos;espace papier : m</source>
        <translation>Unità nello spazio carta: m</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="316"/>
        <source>Unité dans l&apos;espace objet : mm</source>
        <translation>Unità nello spazio modello: mm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="317"/>
        <source>Unité dans l&apos;espace objet : cm</source>
        <translation>Unità nello spazio modello: cm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="318"/>
        <source>Unité dans l&apos;espace objet : m</source>
        <translation>Unità nello spazio modello: m</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="341"/>
        <location filename="../src/modules/general/general_form.cpp" line="342"/>
        <location filename="../src/modules/general/tables.cpp" line="223"/>
        <source>Type de police</source>
        <translation>Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="351"/>
        <location filename="../src/modules/general/tables.cpp" line="215"/>
        <source>GC1 - Type de police</source>
        <translation>GC1 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="352"/>
        <location filename="../src/modules/general/tables.cpp" line="216"/>
        <source>GC2 - Type de police</source>
        <translation>GC2 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="353"/>
        <location filename="../src/modules/general/tables.cpp" line="217"/>
        <source>GC3 - Type de police</source>
        <translation>GC3 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="354"/>
        <location filename="../src/modules/general/tables.cpp" line="218"/>
        <source>GC4 - Type de police</source>
        <translation>GC4 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="355"/>
        <location filename="../src/modules/general/tables.cpp" line="219"/>
        <source>GC5 - Type de police</source>
        <translation>GC5 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="356"/>
        <location filename="../src/modules/general/tables.cpp" line="220"/>
        <source>GC7 - Type de police</source>
        <translation>GC7 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="357"/>
        <location filename="../src/modules/general/tables.cpp" line="221"/>
        <source>GC10 - Type de police</source>
        <translation>GC10 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="358"/>
        <location filename="../src/modules/general/tables.cpp" line="222"/>
        <source>GC15 - Type de police</source>
        <translation>GC15 - Tipo di carattere</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="378"/>
        <source>Cotations (style GC_Cote)</source>
        <translation>Quotature (stile GC_Cote)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="393"/>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="403"/>
        <source>degrés</source>
        <translation>gradi</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="412"/>
        <source>Texte sur une ligne</source>
        <translation>Testo su una riga</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="414"/>
        <source>Texte paragraphe</source>
        <translation>Testo multilinea</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="415"/>
        <source>Texte dynamique</source>
        <translation>Testo dinamico</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="418"/>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="423"/>
        <location filename="../src/modules/general/general_form.cpp" line="624"/>
        <location filename="../src/modules/general/tables.cpp" line="203"/>
        <source>Couleur</source>
        <translation>Colore</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="432"/>
        <source>Rond, niveau en plan</source>
        <translation>Cerchio, quota in pianta</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="433"/>
        <location filename="../src/modules/general/tables.cpp" line="196"/>
        <source>Couleur du rond, niveau en plan</source>
        <translation>Colore del cerchio, quota in pianta</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="435"/>
        <source>Triangle plein, niveau en coupe</source>
        <translation>Triangolo pieno, quota in sezione</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="436"/>
        <location filename="../src/modules/general/tables.cpp" line="197"/>
        <source>Couleur du triangle plein, niveau en coupe</source>
        <translation>Colore del triangolo pieno, quota in sezione</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="438"/>
        <source>Triangle vide, niveau en coupe</source>
        <translation>Triangolo vuoto, quota in sezione</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="439"/>
        <location filename="../src/modules/general/tables.cpp" line="198"/>
        <source>Couleur du triangle vide, niveau en coupe</source>
        <translation>Colore del triangolo vuoto, quota in sezione</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="440"/>
        <source>Croix, niveau en plan</source>
        <translation>Croce, quota in pianta</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="441"/>
        <location filename="../src/modules/general/tables.cpp" line="199"/>
        <source>Couleur de la croix, niveau en plan</source>
        <translation>Colore della croce, quota in pianta</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="443"/>
        <source>Marque vide, niveau en élévation</source>
        <translation>Segno vuoto, quota in prospetto</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="444"/>
        <location filename="../src/modules/general/tables.cpp" line="201"/>
        <source>Couleur de la marque vide, niveau en élévation</source>
        <translation>Colore del segno vuoto, quota in prospetto</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="446"/>
        <source>Marque pleine, niveau en élévation</source>
        <translation>Segno pieno, quota in prospetto</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="447"/>
        <location filename="../src/modules/general/tables.cpp" line="200"/>
        <source>Couleur de la marque pleine, niveau en élévation</source>
        <translation>Colore del segno pieno, quota in prospetto</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="502"/>
        <location filename="../src/modules/general/tables.cpp" line="210"/>
        <source>Localité - N postal</source>
        <translation>Località - CAP</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="503"/>
        <location filename="../src/modules/general/tables.cpp" line="211"/>
        <source>Localité - Ville</source>
        <translation>Località - Città</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="37"/>
        <source>Français</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="38"/>
        <source>Anglais</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="39"/>
        <source>Allemand</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="40"/>
        <source>Italien</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="555"/>
        <location filename="../src/modules/general/tables.cpp" line="226"/>
        <source>Stockage des positions personnalisées - Dernier numéro</source>
        <translation>Posizioni personalizzate - Ultimo numero</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="558"/>
        <source>et</source>
        <translation>e</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="562"/>
        <source>(entre 0 et 99)</source>
        <translation>(tra 0 e 99)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="578"/>
        <source>Explorer</source>
        <translation>Esplora risorse</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="579"/>
        <location filename="../src/modules/general/tables.cpp" line="239"/>
        <source>Emplacement des programmes - Explorer</source>
        <translation>Percorsi dei programmi - Esplora risorse</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="580"/>
        <source>Calculatrice</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="581"/>
        <location filename="../src/modules/general/tables.cpp" line="240"/>
        <source>Emplacement des programmes - Calculatrice</source>
        <translation>Percorsi dei programmi - Calcolatrice</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="582"/>
        <source>Editeur WordPad</source>
        <translation>Editor WordPad</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="583"/>
        <location filename="../src/modules/general/tables.cpp" line="241"/>
        <source>Emplacement des programmes - Editeur WordPad</source>
        <translation>Percorsi dei programmi - Editor WordPad</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="584"/>
        <source>Bloc-Notes</source>
        <translation>Blocco note</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="585"/>
        <location filename="../src/modules/general/tables.cpp" line="242"/>
        <source>Emplacement des programmes - Bloc-Notes</source>
        <translation>Percorsi dei programmi - Blocco note</translation>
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
        <translation>Percorsi dei programmi - Acrobat Reader</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="588"/>
        <source>Personnel</source>
        <translation>Personale</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="589"/>
        <location filename="../src/modules/general/tables.cpp" line="244"/>
        <source>Emplacement des programmes - Personnel</source>
        <translation>Percorsi dei programmi - Personale</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="616"/>
        <source>Texte cotations</source>
        <translation>Testo di quota</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="623"/>
        <location filename="../src/modules/general/tables.cpp" line="204"/>
        <source>Hauteur</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="625"/>
        <source>Variable pour config SavAccroOBJ1</source>
        <translation>Variabile per config SavAccroOBJ1</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="627"/>
        <source>Variable pour config SavAccroOBJ2</source>
        <translation>Variabile per config SavAccroOBJ2</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="683"/>
        <source>Programmes (*.exe)|*.exe|Tous (*.*)|*.*</source>
        <translation>Programmi (*.exe)|*.exe|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="58"/>
        <source>Début</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="58"/>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="59"/>
        <source>Texte/Niveau</source>
        <translation>Testo/Quota</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="59"/>
        <source>Bureau</source>
        <translation>Studio</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="60"/>
        <source>Divers</source>
        <translation>Varie</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="60"/>
        <source>Programmes</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="174"/>
        <location filename="../src/modules/general/tables.cpp" line="175"/>
        <source>Cadre</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="176"/>
        <source>Couleur (no)</source>
        <translation>Colore (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="177"/>
        <source>Décalage</source>
        <translation>Scostamento</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="178"/>
        <source>Nom du calque</source>
        <translation>Nome del layer</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="180"/>
        <source>Unité dans l&apos;espace objet</source>
        <translation>Unità nello spazio modello</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="181"/>
        <source>Unité dans l&apos;espace papier</source>
        <translation>Unità nello spazio carta</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="182"/>
        <source>Inclinaison</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="183"/>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="194"/>
        <source>Ecrire dans le layer courant</source>
        <translation>Scrivi nel layer corrente</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="196"/>
        <location filename="../src/modules/general/tables.cpp" line="197"/>
        <location filename="../src/modules/general/tables.cpp" line="198"/>
        <location filename="../src/modules/general/tables.cpp" line="199"/>
        <location filename="../src/modules/general/tables.cpp" line="200"/>
        <location filename="../src/modules/general/tables.cpp" line="201"/>
        <source>Paramètres niveaux</source>
        <translation>Parametri delle quote</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="202"/>
        <source>Police style GCNiv</source>
        <translation>Carattere dello stile GCNiv</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="205"/>
        <source>Couleur attache</source>
        <translation>Colore dell&apos;attacco</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="206"/>
        <source>Facteur d&apos;insertion symbole</source>
        <translation>Fattore di inserimento del simbolo</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="208"/>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="209"/>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="210"/>
        <source>Localité</source>
        <translation>Località</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="211"/>
        <source>Nom du bureau</source>
        <translation>Nome dello studio</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="212"/>
        <source>Téléphone</source>
        <translation>Telefono</translation>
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
        <translation>Altezza degli stili (mm su carta)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="225"/>
        <source>Recherche du premier numéro de position libre entre</source>
        <translation>Ricerca del primo numero di posizione libero tra</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="226"/>
        <source>Stockage des positions personnalisées</source>
        <translation>Memorizzazione delle posizioni personalizzate</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="227"/>
        <source>Texte après l&apos;appel du style</source>
        <translation>Testo dopo il richiamo dello stile</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="228"/>
        <source>Langues</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="229"/>
        <source>Affichage des slides lors du chargement des modules ZARVEL</source>
        <translation>Mostra le diapositive al caricamento dei moduli ZARVEL</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="230"/>
        <source>Affichage du profil utilisateur du dessin</source>
        <translation>Mostra il profilo utente del disegno</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="239"/>
        <location filename="../src/modules/general/tables.cpp" line="240"/>
        <location filename="../src/modules/general/tables.cpp" line="241"/>
        <location filename="../src/modules/general/tables.cpp" line="242"/>
        <location filename="../src/modules/general/tables.cpp" line="243"/>
        <location filename="../src/modules/general/tables.cpp" line="244"/>
        <source>Emplacement des programmes</source>
        <translation>Percorso dei programmi</translation>
    </message>
</context>
<context>
    <name>CListeFersForm</name>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Récapitulation</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>File modello delle pagine della distinta - Riepilogo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Scegli: File modello delle pagine della distinta - Riepilogo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Armature</source>
        <translation>Armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <source>Fichiers gabarit pages de la liste - Armature</source>
        <translation>File modello delle pagine della distinta - Armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Armature</source>
        <translation>Scegli: File modello delle pagine della distinta - Armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Treillis</source>
        <translation>Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <source>Fichiers gabarit pages de la liste - Treillis</source>
        <translation>File modello delle pagine della distinta - Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Treillis</source>
        <translation>Scegli: File modello delle pagine della distinta - Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Fichier gabarit parties récap - Armature</source>
        <translation>File modello delle parti di riepilogo - Armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Choisir : Fichier gabarit parties récap - Armature</source>
        <translation>Scegli: File modello delle parti di riepilogo - Armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Fichier gabarit parties récap - Treillis</source>
        <translation>File modello delle parti di riepilogo - Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Choisir : Fichier gabarit parties récap - Treillis</source>
        <translation>Scegli: File modello delle parti di riepilogo - Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Fers de reprise</source>
        <translation>Ferri di ripresa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Fichier gabarit parties récap - Fers de reprise</source>
        <translation>File modello delle parti di riepilogo - Ferri di ripresa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Choisir : Fichier gabarit parties récap - Fers de reprise</source>
        <translation>Scegli: File modello delle parti di riepilogo - Ferri di ripresa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Pannier de sup</source>
        <translation>Cestello superiore</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Fichier gabarit parties récap - Pannier de sup</source>
        <translation>File modello delle parti di riepilogo - Cestello superiore</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Choisir : Fichier gabarit parties récap - Pannier de sup</source>
        <translation>Scegli: File modello delle parti di riepilogo - Cestello superiore</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Sans erreur</source>
        <translation>Senza errori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Fichier gabarit ligne d&apos;armature - Sans erreur</source>
        <translation>File modello della riga d&apos;armatura - Senza errori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Choisir : Fichier gabarit ligne d&apos;armature - Sans erreur</source>
        <translation>Scegli: File modello della riga d&apos;armatura - Senza errori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Avec erreur</source>
        <translation>Con errori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Fichier gabarit ligne d&apos;armature - Avec erreur</source>
        <translation>File modello della riga d&apos;armatura - Con errori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Choisir : Fichier gabarit ligne d&apos;armature - Avec erreur</source>
        <translation>Scegli: File modello della riga d&apos;armatura - Con errori</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="55"/>
        <source>Fichiers gabarit pages de la liste</source>
        <translation>File modello delle pagine della distinta</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="56"/>
        <source>Fichier gabarit parties récap</source>
        <translation>File modello delle parti di riepilogo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="57"/>
        <source>Fichier gabarit ligne d&apos;armature</source>
        <translation>File modello della riga d&apos;armatura</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="115"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="184"/>
        <source>Liste de fers</source>
        <translation>Distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="122"/>
        <source>Gabarits</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="123"/>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="124"/>
        <source>Divers</source>
        <translation>Varie</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="149"/>
        <source>Impression des listes des fers</source>
        <translation>Stampa delle distinte dei ferri</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="153"/>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Nome del file modello da usare</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="167"/>
        <source>Page de la liste de fers</source>
        <translation>Pagina della distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="175"/>
        <source>Nom de la présentation pour le dessin de la liste</source>
        <translation>Nome del layout per il disegno della distinta</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="188"/>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Mostra le note d&apos;armatura all&apos;uscita della distinta dei ferri</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="192"/>
        <source>Marge de gauche</source>
        <translation>Margine sinistro</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="212"/>
        <source>Coix du fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Scelta del file modello delle pagine della distinta - Riepilogo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="214"/>
        <source>Textes (*.DWG)|*.dwg|Tous (*.*)|*.*</source>
        <translation>Disegni (*.DWG)|*.dwg|Tutti (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="218"/>
        <source>Sélecteur de fichiers</source>
        <translation>Selezione file</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="219"/>
        <source>Vous avez choisi : %1</source>
        <translation>Hai scelto: %1</translation>
    </message>
</context>
<context>
    <name>CMapsForm</name>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="21"/>
        <source>Maps</source>
        <translation>Pannelli di rete</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="22"/>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="61"/>
        <location filename="../src/modules/maps/tables.cpp" line="110"/>
        <source>Flèche - No de couleur</source>
        <translation>Freccia - N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="76"/>
        <location filename="../src/modules/maps/tables.cpp" line="112"/>
        <source>Attache - No de couleur</source>
        <translation>Attacco - N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="20"/>
        <source>Fichier Maps</source>
        <translation>File Maps</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="20"/>
        <source>Dessin</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="21"/>
        <source>Flèche</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="21"/>
        <source>Attache</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="98"/>
        <source>Epaisseur des lignes pour la création du fichier Maps</source>
        <translation>Spessore delle linee per la creazione del file Maps</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="99"/>
        <source>Couleur des champs (no)</source>
        <translation>Colore dei campi (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="100"/>
        <source>Couleur des recouvrements (no)</source>
        <translation>Colore delle sovrapposizioni (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="101"/>
        <source>Couleur des barres (no)</source>
        <translation>Colore delle barre (n.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="103"/>
        <source>Type de trait en sup.</source>
        <translation>Tipo di linea sup.</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="105"/>
        <source>Type de flèche</source>
        <translation>Tipo di freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="110"/>
        <location filename="../src/modules/maps/tables.cpp" line="112"/>
        <source>No de couleur</source>
        <translation>N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="111"/>
        <source>Type d&apos;attache</source>
        <translation>Tipo di attacco</translation>
    </message>
</context>
<context>
    <name>CMetalForm</name>
    <message>
        <location filename="../src/modules/metal/metal_form.cpp" line="23"/>
        <source>Métal</source>
        <translation>Carpenteria metallica</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/metal_form.cpp" line="24"/>
        <source>&lt;&lt; Choix</source>
        <translation>&lt;&lt; Scelta</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="10"/>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="41"/>
        <source>Forcer les couleurs de la couche profilé</source>
        <translation>Forza i colori del layer profilato</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="43"/>
        <location filename="../src/modules/metal/tables.cpp" line="44"/>
        <location filename="../src/modules/metal/tables.cpp" line="45"/>
        <source>Profilé</source>
        <translation>Profilato</translation>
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
        <translation>Colore</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="45"/>
        <location filename="../src/modules/metal/tables.cpp" line="48"/>
        <location filename="../src/modules/metal/tables.cpp" line="51"/>
        <location filename="../src/modules/metal/tables.cpp" line="54"/>
        <source>Type ligne</source>
        <translation>Tipo linea</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="46"/>
        <location filename="../src/modules/metal/tables.cpp" line="47"/>
        <location filename="../src/modules/metal/tables.cpp" line="48"/>
        <source>Axes</source>
        <translation>Assi</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="49"/>
        <location filename="../src/modules/metal/tables.cpp" line="50"/>
        <location filename="../src/modules/metal/tables.cpp" line="51"/>
        <source>Trait vu</source>
        <translation>Linea in vista</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="52"/>
        <location filename="../src/modules/metal/tables.cpp" line="53"/>
        <location filename="../src/modules/metal/tables.cpp" line="54"/>
        <source>Trait caché</source>
        <translation>Linea nascosta</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="72"/>
        <source>Profilé - Couche</source>
        <translation>Profilato - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="72"/>
        <source>Profilé - Couleur</source>
        <translation>Profilato - Colore</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="73"/>
        <source>Profilé - Type ligne</source>
        <translation>Profilato - Tipo di linea</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="75"/>
        <source>Axes - Couche</source>
        <translation>Assi - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="75"/>
        <source>Axes - Couleur</source>
        <translation>Assi - Colore</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="76"/>
        <source>Axes - Type ligne</source>
        <translation>Assi - Tipo di linea</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="78"/>
        <source>Trait vu - Couche</source>
        <translation>Linea in vista - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="78"/>
        <source>Trait vu - Couleur</source>
        <translation>Linea in vista - Colore</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="79"/>
        <source>Trait vu - Type ligne</source>
        <translation>Linea in vista - Tipo di linea</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="81"/>
        <source>Trait caché - Couche</source>
        <translation>Linea nascosta - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="81"/>
        <source>Trait caché - Couleur</source>
        <translation>Linea nascosta - Colore</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="82"/>
        <source>Trait caché - Type ligne</source>
        <translation>Linea nascosta - Tipo di linea</translation>
    </message>
</context>
<context>
    <name>CPrefaForm</name>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="26"/>
        <source>Armature préfabriquée</source>
        <translation>Armatura prefabbricata</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="91"/>
        <source>Flèche - No de couleur</source>
        <translation>Freccia - N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="96"/>
        <source>Raccord - No de couleur</source>
        <translation>Raccordo - N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="50"/>
        <source>Commentaire - Ajouter</source>
        <translation>Commento - Aggiungi</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="51"/>
        <source>Commentaire - Effacer</source>
        <translation>Commento - Elimina</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="99"/>
        <source>Commentaire</source>
        <translation>Commento</translation>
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
        <translation>Origine</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="103"/>
        <source>Verticale</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="20"/>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="20"/>
        <source>Flèche</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="21"/>
        <source>Raccord</source>
        <translation>Raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="21"/>
        <source>Pastille</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="83"/>
        <source>Marques</source>
        <translation>Marche</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="84"/>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="85"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Fattore di inserimento</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="86"/>
        <source>Type de flèche</source>
        <translation>Tipo di freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="91"/>
        <location filename="../src/modules/prefa/tables.cpp" line="96"/>
        <source>No de couleur</source>
        <translation>N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="93"/>
        <source>Couleur du bloc</source>
        <translation>Colore del blocco</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="95"/>
        <source>Type de raccord</source>
        <translation>Tipo di raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="100"/>
        <source>Nom du plan</source>
        <translation>Nome del layer</translation>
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
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="94"/>
        <source>Bloc attente</source>
        <translation>Blocco di ripresa</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="95"/>
        <source>Bloc dalle</source>
        <translation>Blocco soletta</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="112"/>
        <source>Choix du type de dessin</source>
        <translation>Scelta del tipo di disegno</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="126"/>
        <location filename="../src/modules/ripa/tables.cpp" line="83"/>
        <source>No de couleur du bloc</source>
        <translation>N. colore del blocco</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="82"/>
        <source>No de couleur de la flèche</source>
        <translation>N. colore della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="85"/>
        <source>No de couleur du raccord</source>
        <translation>N. colore del raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="22"/>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="23"/>
        <source>Flèche</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="24"/>
        <source>Raccord</source>
        <translation>Raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="25"/>
        <source>Pastille</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="76"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Fattore di inserimento</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="77"/>
        <source>Type de flèche</source>
        <translation>Tipo di freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="82"/>
        <location filename="../src/modules/ripa/tables.cpp" line="83"/>
        <location filename="../src/modules/ripa/tables.cpp" line="85"/>
        <source>No de couleur</source>
        <translation>N. colore</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="84"/>
        <source>Type de raccord</source>
        <translation>Tipo di raccordo</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="90"/>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>CTreillisForm</name>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="10"/>
        <source>Pastille</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="10"/>
        <source>Recouvrement</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="11"/>
        <source>Marque</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="11"/>
        <source>Générale</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="52"/>
        <source>Nappe</source>
        <translation>Strato</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="54"/>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="55"/>
        <source>Transversal [cm]</source>
        <translation>Trasversale [cm]</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="56"/>
        <source>Longitudinal [cm]</source>
        <translation>Longitudinale [cm]</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="57"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Fattore di inserimento</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="58"/>
        <source>Cotation entre plaques lors de la pose par champ</source>
        <translation>Quotatura tra i pannelli nella posa per campo</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="27"/>
        <source>Treillis</source>
        <translation>Rete elettrosaldata</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="77"/>
        <source>Schéma du recouvrement des plaques</source>
        <translation>Schema della sovrapposizione dei pannelli</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="140"/>
        <source>Numéro de la pastille couché (normale)</source>
        <translation>Numero della posizione coricato (normale)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="141"/>
        <source>Numéro de la pastille debout (horizontale)</source>
        <translation>Numero della posizione in piedi (orizzontale)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="149"/>
        <source>Origine</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="152"/>
        <source>Verticale</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="206"/>
        <source>Treillis standard</source>
        <translation>Rete standard</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="209"/>
        <source>Anciennes versions</source>
        <translation>Versioni precedenti</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="224"/>
        <source>Supérieure</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="227"/>
        <source>Inférieure</source>
        <translation>Inferiore</translation>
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
        <translation type="vanished">una sola delle opzioni --write, --check, --export, --apply, --help, --version alla volta</translation>
    </message>
    <message>
        <source>indiquez --write, --check, --export ou --apply</source>
        <translation type="vanished">indicare --write, --check, --export o --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="250"/>
        <source>une seule des options --write, --check, --export, --apply, --history, --restore, --help, --version à la fois</source>
        <translation>una sola delle opzioni --write, --check, --export, --apply, --history, --restore, --help, --version alla volta</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="255"/>
        <source>indiquez --write, --check, --export, --apply, --history ou --restore</source>
        <translation>indicare --write, --check, --export, --apply, --history o --restore</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="263"/>
        <source>--against va avec --check</source>
        <translation>--against va con --check</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="274"/>
        <source>%1 demande le fichier de valeurs (fait par --export)</source>
        <translation>%1 richiede il file dei valori (creato da --export)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="287"/>
        <source>--dry-run va avec --write ou --apply</source>
        <translation>--dry-run va con --write o --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="289"/>
        <source>--exclude va avec --all-users</source>
        <translation>--exclude va con --all-users</translation>
    </message>
    <message>
        <source>--keys va avec --apply ou --check --against</source>
        <translation type="vanished">--keys va con --apply o --check --against</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="302"/>
        <source>--keys prend des noms de clés séparés par des virgules</source>
        <translation>--keys accetta nomi di chiavi separati da virgole</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="310"/>
        <source>--locked va avec --export</source>
        <translation>--locked va con --export</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="316"/>
        <source>--locked prend des noms de clés séparés par des virgules</source>
        <translation>--locked accetta nomi di chiavi separati da virgole</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="327"/>
        <source>--lang prend %1 ou %2%3</source>
        <translation>--lang accetta %1 o %2%3</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="332"/>
        <source>--decimal-separator prend &quot;,&quot; ou &quot;.&quot;</source>
        <translation>--decimal-separator accetta &quot;,&quot; o &quot;.&quot;</translation>
    </message>
    <message>
        <source>module inconnu &apos;%1&apos; ; cette version a %2</source>
        <translation type="vanished">modulo sconosciuto &apos;%1&apos;; questa versione ha %2</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="353"/>
        <source>--restore remet un instantané entier : sans module</source>
        <translation>--restore ripristina un&apos;istantanea intera: senza modulo</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="356"/>
        <source>--restore remet l&apos;instantané d&apos;un seul utilisateur : --user NAME, pas --all-users</source>
        <translation>--restore ripristina l&apos;istantanea di un solo utente: --user NAME, non --all-users</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="361"/>
        <source>--user prend un nom d&apos;utilisateur, et &apos;%1&apos; est un module : indiquez --user NAME %1</source>
        <translation>--user accetta un nome utente, e &apos;%1&apos; è un modulo: indicare --user NAME %1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="366"/>
        <source>nommez au moins un module : %1</source>
        <translation>indicare almeno un modulo: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="369"/>
        <source>--restore demande l&apos;identifiant d&apos;un instantané (voir --history)</source>
        <translation>--restore richiede l&apos;identificativo di un&apos;istantanea (vedere --history)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="372"/>
        <source>--export écrit de l&apos;INI, pas du JSON : --json va avec --write, --check ou --apply</source>
        <translation>--export stampa INI, non JSON: --json va con --write, --check o --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="375"/>
        <source>--export prend les valeurs d&apos;un seul utilisateur : --user NAME, pas --all-users</source>
        <translation>--export prende i valori di un solo utente: --user NAME, non --all-users</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="379"/>
        <source>--user et --all-users ne vont pas ensemble</source>
        <translation>--user e --all-users non possono andare insieme</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="383"/>
        <source>--user prend un simple nom de dossier, sans séparateur ni &quot;..&quot;</source>
        <translation>--user accetta un semplice nome di cartella, senza separatori né &quot;..&quot;</translation>
    </message>
    <message>
        <source>Installation : %1 est introuvable : les libellés ci-dessous sont les libellés français de conception, et ceux des fenêtres restent vides</source>
        <translation type="vanished">Installazione: %1 non trovato: le didascalie qui sotto sono quelle francesi di progetto, e quelle delle finestre restano vuote</translation>
    </message>
    <message>
        <source>Installation : %1 ne peut pas être lu : les libellés ci-dessous sont les libellés français de conception, et ceux des fenêtres restent vides</source>
        <translation type="vanished">Installazione: %1 non può essere letto: le didascalie qui sotto sono quelle francesi di progetto, e quelle delle finestre restano vuote</translation>
    </message>
    <message>
        <source>Installation : %1 n&apos;a que %2 lignes là où les éditeurs en demandent %3 : les libellés au-delà de sa fin sont donnés en libellés français de conception, et restent vides dans les fenêtres</source>
        <translation type="vanished">Installazione: %1 ha solo %2 righe dove gli editor ne richiedono %3: le didascalie oltre la fine sono mostrate come didascalie francesi di progetto e restano vuote nelle finestre</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="35"/>
        <source>Installation : %1 est introuvable : les libellés ci-dessous sont les libellés français de conception, et les fenêtres montrent les leurs</source>
        <translation>Installazione: %1 non trovato: le didascalie qui sotto sono quelle francesi di progetto, e le finestre mostrano le proprie</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="39"/>
        <source>Installation : %1 ne peut pas être lu : les libellés ci-dessous sont les libellés français de conception, et les fenêtres montrent les leurs</source>
        <translation>Installazione: %1 non può essere letto: le didascalie qui sotto sono quelle francesi di progetto, e le finestre mostrano le proprie</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="54"/>
        <source>Installation : %1 n&apos;a qu&apos;une ligne là où les éditeurs en demandent %3 : les libellés sont donnés en libellés français de conception, comme dans les fenêtres</source>
        <translation>Installazione: %1 ha una sola riga dove gli editor ne chiedono %3: le didascalie sono quelle francesi di progetto, come nelle finestre</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="58"/>
        <source>Installation : %1 n&apos;a que %2 lignes là où les éditeurs en demandent %3 : les libellés au-delà de sa fin sont donnés en libellés français de conception, comme dans les fenêtres</source>
        <translation>Installazione: %1 ha solo %2 righe dove gli editor ne chiedono %3: le didascalie oltre la sua fine sono quelle francesi di progetto, come nelle finestre</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="106"/>
        <source>%1 : rien n&apos;a été écrit : pas un nombre là où %2 en demande un (le texte serait du code LISP) : %3 ; corrigez-le dans %4 ou dans l&apos;éditeur</source>
        <translation>%1: non è stato scritto nulla: non è un numero dove %2 ne richiede uno (il testo sarebbe codice LISP): %3; correggerlo in %4 o nell&apos;editor</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="25"/>
        <source>%1 : var.ini n&apos;a pas été mis à jour : %2</source>
        <translation>%1: var.ini non aggiornato: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="27"/>
        <source>%1 : écrit, mais pas synchronisé : %2</source>
        <translation>%1: scritto, ma non sincronizzato: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="28"/>
        <source>%1 : rien n&apos;a été écrit : %2</source>
        <translation>%1: non è stato scritto nulla: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="43"/>
        <source>%1 : %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: scritti %2 e la sezione %3 di %4</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="47"/>
        <source>%1 : 1 valeur de %6 appliquée ; %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: applicato 1 valore di %6; scritti %2 e la sezione %3 di %4</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="51"/>
        <source>%1 : %5 valeurs de %6 appliquées ; %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: applicati %5 valori di %6; scritti %2 e la sezione %3 di %4</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="120"/>
        <source>%1 : rien n&apos;a été écrit : impossible de lire %2 : %3</source>
        <translation>%1: non è stato scritto nulla: impossibile leggere %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="121"/>
        <source>%1 : rien n&apos;a été comparé : impossible de lire %2 : %3</source>
        <translation>%1: non confrontato: impossibile leggere %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="131"/>
        <source>Un enregistrement interrompu a été défait d&apos;abord : les fichiers de l&apos;instantané %1 sont remis dans %2</source>
        <translation>Un salvataggio interrotto è stato prima annullato: i file dell&apos;istantanea %1 sono stati rimessi in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="107"/>
        <source>%1 : rien n&apos;a été écrit pour cet utilisateur (tous ses modules ou aucun)</source>
        <translation>%1: nulla è stato scritto per questo utente (tutti i suoi moduli o nessuno)</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="146"/>
        <source>  serait remplacé : %1</source>
        <translation>  verrebbe sostituito: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="150"/>
        <source>Déjà à jour : rien ne change dans %1</source>
        <translation>Già aggiornato: nulla cambia in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="155"/>
        <source>Essai (--dry-run) : rien n&apos;a été écrit dans %1</source>
        <translation>Prova (--dry-run): nulla è stato scritto in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="14"/>
        <location filename="../src/cli/command_line.cpp" line="192"/>
        <location filename="../src/cli/standards.cpp" line="48"/>
        <source>Impossible de lire %1 : %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="24"/>
        <source>Pas de var.ini dans %1 : les éditeurs montrent leurs valeurs par défaut ; rien à signaler</source>
        <translation>Nessun var.ini in %1: gli editor mostrano i valori predefiniti; niente da segnalare</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="73"/>
        <source>Rien à signaler dans %1</source>
        <translation>Niente da segnalare in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="45"/>
        <source>Impossible de lire %1 : fichier absent</source>
        <translation>impossibile leggere %1: file mancante</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="64"/>
        <source>%1 : [%2] n&apos;est la section d&apos;aucun module de cette version</source>
        <translation>%1: [%2] non è la sezione di alcun modulo di questa versione</translation>
    </message>
    <message>
        <source>%1 : [%2] %3 n&apos;est pas une clé de %4</source>
        <translation type="vanished">%1: [%2] %3 non è una chiave di %4</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="78"/>
        <source>%1 : [%2] %3 dépasse les 254 caractères qu&apos;une valeur peut avoir</source>
        <translation>%1: [%2] %3 supera i 254 caratteri che un valore può avere</translation>
    </message>
    <message>
        <source>--keys nomme %1, que %2 ne contient pas</source>
        <translation type="vanished">--keys indica %1, che %2 non contiene</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="103"/>
        <source>%1 ne contient aucune valeur des modules nommés</source>
        <translation>%1 non contiene alcun valore dei moduli indicati</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="145"/>
        <source>pas un nombre</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="150"/>
        <source>pas un nombre là où le fichier LISP en demande un</source>
        <translation>non è un numero dove il file LISP ne richiede uno</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="153"/>
        <source>aucun de ses choix</source>
        <translation>nessuna delle sue scelte</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="157"/>
        <source>plus long que 254 caractères</source>
        <translation>più lungo di 254 caratteri</translation>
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
        <translation>%1: non è stato scritto nulla: %2 contiene valori che l&apos;editor rifiuta: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="438"/>
        <source>--exclude %1 : aucun dossier d&apos;utilisateur de ce nom dans %2</source>
        <translation>--exclude %1: nessuna cartella utente con questo nome in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="447"/>
        <source>aucun dossier d&apos;utilisateur dans %1</source>
        <translation>nessuna cartella utente in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="34"/>
        <location filename="../src/cli/standards.cpp" line="222"/>
        <location filename="../src/cli/write_apply.cpp" line="125"/>
        <source>(non enregistré)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="220"/>
        <source> (vouliez-vous dire %1 ?)</source>
        <translation> (intendevi %1?)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="292"/>
        <source>-o FILE va avec --export</source>
        <translation>-o FILE va con --export</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="296"/>
        <source>--keys va avec --apply, --check --against ou --export</source>
        <translation>--keys va con --apply, --check --against o --export</translation>
    </message>
    <message>
        <source>--lang prend FRA, ENG, DEU ou ITA%1</source>
        <translation type="vanished">--lang accetta FRA, ENG, DEU o ITA%1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="345"/>
        <source>module inconnu &apos;%1&apos;%3 ; cette version a %2</source>
        <translation>modulo sconosciuto &apos;%1&apos;%3; questa versione ha %2</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="387"/>
        <source>%1 prend un seul utilisateur : une seule fois --user NAME</source>
        <translation>%1 prende un solo utente: --user NAME una volta</translation>
    </message>
    <message>
        <location filename="../src/cli/report.cpp" line="172"/>
        <source>Utilisateurs : %1 vus, %2 changés, %3 déjà à jour, %4 nouveaux, %5 en échec</source>
        <translation>Utenti: %1 visti, %2 modificati, %3 già aggiornati, %4 nuovi, %5 non riusciti</translation>
    </message>
    <message>
        <location filename="../src/cli/report.cpp" line="175"/>
        <source>Utilisateurs : %1 vus, %2 avec des constats, %4 nouveaux, %5 en échec</source>
        <translation>Utenti: %1 visti, %2 con rilievi, %4 nuovi, %5 non riusciti</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="72"/>
        <source>%1 : [%2] %3 n&apos;est pas une clé de %4%5</source>
        <translation>%1: [%2] %3 non è una chiave di %4%5</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="99"/>
        <source>--keys nomme %1, que %2 ne contient pas%3</source>
        <translation>--keys nomina %1, che %2 non contiene%3</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="241"/>
        <source>Rien ne diffère de %1 dans %2</source>
        <translation>Niente differisce da %1 in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="252"/>
        <source>Rien n&apos;a été exporté : impossible de lire %1 : %2</source>
        <translation>non è stato esportato nulla: impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="298"/>
        <source>%1 [%2] %3 : OK enregistrerait %4 ; exporté tel qu&apos;il est enregistré</source>
        <translation>%1 [%2] %3: OK salverebbe %4; esportato così com&apos;è salvato</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="334"/>
        <source>--locked nomme %1, qui n&apos;est pas une valeur exportée%2</source>
        <translation>--locked nomina %1, che non è un valore esportato%2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="347"/>
        <source>--keys nomme %1, qu&apos;aucun des modules nommés n&apos;enregistre%2</source>
        <translation>--keys nomina %1, che nessuno dei moduli nominati salva%2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="369"/>
        <source>%1 n&apos;a pas été écrit : %2</source>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="374"/>
        <source>Standard écrit dans %1</source>
        <translation>Standard scritto in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="32"/>
        <source>(instantané endommagé : il ne peut pas être restauré)</source>
        <translation>(istantanea danneggiata: non può essere ripristinata)</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="85"/>
        <source>Impossible de lire l&apos;historique %1 : %2</source>
        <translation>impossibile leggere la cronologia %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="106"/>
        <source>Rien n&apos;a été restauré : %1</source>
        <translation>non è stato ripristinato nulla: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="118"/>
        <source>Instantané %1 remis dans %2 : %3 ; ce qu&apos;il a remplacé est gardé dans l&apos;instantané %4</source>
        <translation>Istantanea %1 ripristinata in %2: %3; ciò che ha sostituito è conservato nell&apos;istantanea %4</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="124"/>
        <source>Enlevés (absents de l&apos;instantané) : %1</source>
        <translation>Rimossi (assenti dall&apos;istantanea): %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="157"/>
        <source>%1 (voir zarvel-vars --help)</source>
        <translation>%1 (vedere zarvel-vars --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="181"/>
        <source>pas de zarvel.ini : cherché en %1 (la variable d&apos;environnement ZARVEL_WINDIR désigne le dossier qui le contient)</source>
        <translation>nessun zarvel.ini: cercato in %1 (la variabile d&apos;ambiente ZARVEL_WINDIR indica la cartella che lo contiene)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="293"/>
        <source>Rien n&apos;a été fait : %1</source>
        <translation>non è stato fatto nulla: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="315"/>
        <source>%1 : son séparateur décimal n&apos;est pas connu (aucun OK de ses éditeurs ne l&apos;a noté) : celui de ce poste, &quot;%2&quot;, est pris (--decimal-separator, ou [Bureau] Separateur de zarvel.ini, pour tout le bureau)</source>
        <translation>%1: il suo separatore decimale non è noto (nessun OK dei suoi editor lo ha annotato): si prende quello di questa macchina, &quot;%2&quot; (--decimal-separator, o [Bureau] Separateur di zarvel.ini, per tutto l&apos;ufficio)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="380"/>
        <source>%1 ne répond pas après %2 s (un partage qui ne répond plus ?) : laissé de côté, la suite continue</source>
        <translation>%1 non risponde dopo %2 s (una condivisione che non risponde più?): tralasciato, l&apos;esecuzione continua</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="393"/>
        <source>%1 : le travail de cet utilisateur s&apos;est arrêté sans rendre compte (état %2)</source>
        <translation>%1: il lavoro per questo utente si è interrotto senza resoconto (stato %2)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="417"/>
        <source>impossible de lister %1 : %2</source>
        <translation>impossibile elencare %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="424"/>
        <source>%1 laissé de côté : ce n&apos;est pas un simple nom de dossier (&quot;/&quot;, &quot;\&quot;, &quot;:&quot; ou des points seuls) : ses fichiers ne sont pas touchés</source>
        <translation>%1 saltato: non è un semplice nome di cartella (&quot;/&quot;, &quot;\&quot;, &quot;:&quot; o solo punti): i suoi file non vengono toccati</translation>
    </message>
    <message>
        <source>Sans var.ini, donc à aucun utilisateur (rien n&apos;a été fait) : %1</source>
        <translation type="vanished">Senza var.ini, quindi di nessun utente (non è stato fatto nulla): %1</translation>
    </message>
    <message>
        <source>aucun dossier d&apos;utilisateur avec un var.ini dans %1</source>
        <translation type="vanished">nessuna cartella utente con un var.ini in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="374"/>
        <source>Utilisateur %1 (%2)</source>
        <translation>Utente %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="468"/>
        <location filename="../src/cli/command_line.cpp" line="485"/>
        <source>pas de dossier d&apos;utilisateur %1</source>
        <translation>nessuna cartella utente %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="498"/>
        <source>Aucun instantané</source>
        <translation>Nessuna istantanea</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="87"/>
        <source>de l&apos;onglet &quot;%1&quot; (%2)</source>
        <translation>nella scheda &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="88"/>
        <source>&quot;%1&quot; de l&apos;onglet &quot;%2&quot; (%3)</source>
        <translation>&quot;%1&quot; nella scheda &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="99"/>
        <source> (onglet &quot;%1&quot;, %2)</source>
        <translation> (scheda &quot;%1&quot;, %2)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="100"/>
        <source> (&quot;%1&quot;, onglet &quot;%2&quot;, %3)</source>
        <translation> (&quot;%1&quot;, scheda &quot;%2&quot;, %3)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="134"/>
        <source>gardé hors de la fenêtre (%1)</source>
        <translation>tenuto fuori dalla finestra (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="301"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix ; l&apos;éditeur le garde sans le montrer (%3) ; OK écrirait &quot;%4&quot;</source>
        <translation>%1 = &quot;%2&quot;: non corrisponde a nessuna delle sue scelte; l&apos;editor lo conserva senza mostrarlo (%3); OK scriverebbe &quot;%4&quot;</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="306"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix ; l&apos;éditeur le garde sans le montrer (%3) ; OK n&apos;écrirait aucune ligne pour lui et laisserait var.ini tel quel</source>
        <translation>%1 = &quot;%2&quot;: non corrisponde a nessuna delle sue scelte; l&apos;editor lo conserva senza mostrarlo (%3); OK non scriverebbe alcuna riga per esso e lascerebbe var.ini così com&apos;è</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="313"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix%3 ; OK écrirait &quot;%4&quot;</source>
        <translation>%1 = &quot;%2&quot;: non corrisponde a nessuna delle sue scelte%3; OK scriverebbe &quot;%4&quot;</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="317"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix%3 ; OK n&apos;écrirait aucune ligne pour lui et laisserait var.ini tel quel</source>
        <translation>%1 = &quot;%2&quot;: non corrisponde a nessuna delle sue scelte%3; OK non scriverebbe alcuna riga per esso e lascerebbe var.ini così com&apos;è</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="324"/>
        <source>%1 = &quot;%2&quot; : l&apos;éditeur le garde sans le montrer (%3) ; sa case le changerait en &quot;%4&quot;, et OK le réécrit tel qu&apos;il est stocké</source>
        <translation>%1 = &quot;%2&quot;: l&apos;editor lo conserva senza mostrarlo (%3); la sua casella lo trasformerebbe in &quot;%4&quot;, e OK lo riscrive così come è memorizzato</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="330"/>
        <source>%1 = &quot;%2&quot; : sa case %3 le change en &quot;%4&quot; quand on la quitte ; OK l&apos;écrit tel qu&apos;il est stocké, sauf si la case est visitée</source>
        <translation>%1 = &quot;%2&quot;: la sua casella %3 lo trasforma in &quot;%4&quot; quando la si lascia; OK lo scrive così come è memorizzato, a meno che la casella non venga visitata</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="337"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3), et OK le réécrit tel qu&apos;il est stocké</source>
        <translation>%1 = &quot;%2&quot;: non è un numero; l&apos;editor lo conserva senza mostrarlo (%3), e OK lo riscrive così come è memorizzato</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="341"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le refuse tant qu&apos;il n&apos;est pas corrigé ; OK l&apos;écrit tel qu&apos;il est stocké, sauf si la case est visitée</source>
        <translation>%1 = &quot;%2&quot;: non è un numero: la sua casella %3 lo rifiuta finché non viene corretto; OK lo scrive così come è memorizzato, a meno che la casella non venga visitata</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="349"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3) : --write n&apos;enregistre rien, et OK propose de remettre sa valeur par défaut d&apos;origine &quot;%4&quot; (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: non è un numero; l&apos;editor lo conserva senza mostrarlo (%3): --write non salva nulla, e OK propone di ripristinare il suo valore predefinito originale &quot;%4&quot; (la sua riga LISP conterrebbe il testo come codice)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="356"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3) : --write n&apos;enregistre rien, et OK propose de remettre sa valeur par défaut (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: non è un numero; l&apos;editor lo conserva senza mostrarlo (%3): --write non salva nulla, e OK propone di ripristinare il suo valore predefinito (la sua riga LISP conterrebbe il testo come codice)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="364"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le change en &quot;%4&quot; quand on la quitte, et OK et --write n&apos;enregistrent rien tant qu&apos;elle ne contient pas un nombre (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: non è un numero: la sua casella %3 lo trasforma in &quot;%4&quot; quando la si lascia, e OK e --write non salvano nulla finché non contiene un numero (la sua riga LISP conterrebbe il testo come codice)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="370"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le refuse, et OK et --write n&apos;enregistrent rien tant qu&apos;elle ne contient pas un nombre (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: non è un numero: la sua casella %3 lo rifiuta, e OK e --write non salvano nulla finché non contiene un numero (la sua riga LISP conterrebbe il testo come codice)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="381"/>
        <source>%1 contient %2 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 contiene %2 caratteri: vengono letti solo i primi 254, e OK li riscrive troncati</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="385"/>
        <source>%1, non montré, contient %2 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1, non mostrato, contiene %2 caratteri: vengono letti solo i primi 254, e OK li riscrive troncati</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="391"/>
        <source>%1 %2 contient %3 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 %2 contiene %3 caratteri: vengono letti solo i primi 254, e OK li riscrive troncati</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="395"/>
        <source>%1 %2, non montré, contient %3 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 %2, non mostrato, contiene %3 caratteri: vengono letti solo i primi 254, e OK li riscrive troncati</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="403"/>
        <source>%1 = &quot;%2&quot; : le standard du bureau le fixe à &quot;%3&quot; ; l&apos;éditeur montre &quot;%3&quot;, et OK et --write l&apos;écrivent</source>
        <translation>%1 = &quot;%2&quot;: lo standard dell&apos;ufficio lo fissa a &quot;%3&quot;; l&apos;editor mostra &quot;%3&quot;, e OK e --write lo scrivono</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="407"/>
        <source>%1 = &quot;%2&quot; %4 : le standard du bureau le fixe à &quot;%3&quot; ; l&apos;éditeur montre &quot;%3&quot;, et OK et --write l&apos;écrivent</source>
        <translation>%1 = &quot;%2&quot; %4: lo standard dell&apos;ufficio lo fissa a &quot;%3&quot;; l&apos;editor mostra &quot;%3&quot;, e OK e --write lo scrivono</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="20"/>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="22"/>
        <source>Le lien symbolique %1 mène à un fichier absent (%2)</source>
        <translation>Il collegamento simbolico %1 porta a un file mancante (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="24"/>
        <source>Le lien symbolique %1 mène à un fichier absent</source>
        <translation>Il collegamento simbolico %1 porta a un file mancante</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="26"/>
        <source>propriétaire du fichier impossible à reporter (%1)</source>
        <translation>impossibile mantenere il proprietario del file (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="28"/>
        <source>droits du fichier impossibles à reporter (%1)</source>
        <translation>impossibile mantenere i permessi del file (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="30"/>
        <source>propriétaire du dossier %1 introuvable (%2)</source>
        <translation>impossibile determinare il proprietario della cartella %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="32"/>
        <source>le dossier %1 est un lien : un administrateur n&apos;écrit pas à travers lui</source>
        <translation>la cartella %1 è un collegamento: un amministratore non scrive attraverso di essa</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="35"/>
        <source>%1 n&apos;est pas un dossier</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="37"/>
        <source>impossible d&apos;agir avec les droits du propriétaire de %1</source>
        <translation>impossibile agire con i diritti del proprietario di %1</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="39"/>
        <source>le dossier %1 appartient à root mais d&apos;autres comptes peuvent y écrire : un administrateur n&apos;y agit pas (donnez-le à son utilisateur avec chown, ou retirez l&apos;écriture au groupe et aux autres avec chmod go-w)</source>
        <translation>la cartella %1 appartiene a root ma altri account possono scriverci: un amministratore non vi agisce (datela al suo utente con chown, o togliete il permesso di scrittura al gruppo e agli altri con chmod go-w)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="44"/>
        <source>tenu par un autre enregistrement : attente abandonnée</source>
        <translation>tenuto da un altro salvataggio: attesa abbandonata</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="46"/>
        <source>tenu par un autre enregistrement depuis plus de %1 s</source>
        <translation>tenuto da un altro salvataggio da più di %1 s</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="48"/>
        <source>Verrou %1 : %2</source>
        <translation>Blocco %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="50"/>
        <source>Un dossier porte le nom de ce fichier.</source>
        <translation>Al posto di questo file c&apos;è una cartella.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="52"/>
        <source>Permission refusée.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="54"/>
        <source>Le support est en lecture seule.</source>
        <translation>Il supporto è di sola lettura.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="56"/>
        <source>Chemin d&apos;accès trop long (%1 octets).</source>
        <translation>Percorso troppo lungo (%1 byte).</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="58"/>
        <source>Le disque est plein.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="60"/>
        <source>Chemin d&apos;accès introuvable.</source>
        <translation>Percorso non trovato.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="62"/>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Il file è in uso da un altro programma.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="64"/>
        <source>Erreur d&apos;écriture</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="66"/>
        <source>Erreur d&apos;écriture (%1)</source>
        <translation>Errore di scrittura (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="68"/>
        <source>l&apos;historique %1 ne peut pas garder les fichiers remplacés (%2) : rien n&apos;a été remplacé</source>
        <translation>la cronologia %1 non può conservare i file sostituiti (%2): non è stato sostituito nulla</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="72"/>
        <source>pas d&apos;instantané %1 dans %2</source>
        <translation>nessuna istantanea %1 in %2</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="74"/>
        <source>l&apos;instantané %1 de %2 est endommagé : il ne peut pas être restauré</source>
        <translation>l&apos;istantanea %1 di %2 è danneggiata: non può essere ripristinata</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="76"/>
        <source>Le fichier deviendrait trop grand (%1 octets ; le programme n&apos;en lit pas plus de %2 Mio)</source>
        <translation>Il file diventerebbe troppo grande (%1 byte; il programma non ne legge più di %2 MiB)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="80"/>
        <source>La valeur de %1 (« %2 ») n&apos;est pas un nombre : elle entrerait telle quelle dans le code LISP de %3.</source>
        <translation>Il valore di %1 («%2») non è un numero: entrerebbe così com&apos;è nel codice LISP di %3.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="83"/>
        <source>Ce n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique ?)</source>
        <translation>Non è un file normale (una cartella, una pipe o un dispositivo?)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="86"/>
        <source>Fichier trop grand (%1 octets ; le programme n&apos;en lit pas plus de %2 Mio)</source>
        <translation>File troppo grande (%1 byte; il programma non ne legge più di %2 MiB)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="89"/>
        <source>Lecture du fichier impossible</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="91"/>
        <source>Lecture du fichier impossible (%1)</source>
        <translation>Impossibile leggere il file (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="93"/>
        <source>Lecture du fichier impossible (lien symbolique vers un fichier absent)</source>
        <translation>Impossibile leggere il file (collegamento simbolico a un file mancante)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="96"/>
        <source>fichier absent</source>
        <translation>file mancante</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="98"/>
        <source>fichier de plus de %1 Mio</source>
        <translation>file più grande di %1 MiB</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="100"/>
        <source>lecture impossible</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="102"/>
        <source>lecture impossible (%1)</source>
        <translation>illeggibile (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="104"/>
        <source>lecture impossible (lien symbolique vers un fichier absent)</source>
        <translation>illeggibile (collegamento simbolico a un file mancante)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="108"/>
        <source>zarvel.ini ne désigne aucun dossier des variables : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini non indica alcuna cartella delle variabili: serve la chiave Variables della sezione [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="111"/>
        <source>zarvel.ini ne désigne aucun dossier des variables (%1) : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini non indica alcuna cartella delle variabili (%1): serve la chiave Variables della sezione [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="114"/>
        <source>zarvel.ini ne désigne aucun dossier des variables (%1 : %2) : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini non indica alcuna cartella delle variabili (%1: %2): serve la chiave Variables della sezione [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="118"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>Il nome utente «%1» di zarvel.ini non è un semplice nome di cartella: non può contenere né separatori né «..».</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="122"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini (%2) n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>Il nome utente «%1» di zarvel.ini (%2) non è un semplice nome di cartella: non può contenere né separatori né «..».</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="125"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini (%2 : %3) n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>Il nome utente «%1» di zarvel.ini (%2: %3) non è un semplice nome di cartella: non può contenere né separatori né «..».</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="172"/>
        <source>Le fichier %1 ne peut pas être lu :</source>
        <translation>Il file %1 non può essere letto:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="177"/>
        <source>Les valeurs affichées sont celles par défaut, pas les vôtres : rien ne sera enregistré.</source>
        <translation>I valori mostrati sono quelli predefiniti, non i vostri: non verrà salvato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="197"/>
        <source>Rien n&apos;a été enregistré.</source>
        <translation>Non è stato salvato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="200"/>
        <source>Les fichiers %1 et var.ini ont été écrits, mais le dossier %2 n&apos;a pas pu être synchronisé sur le disque :</source>
        <translation>I file %1 e var.ini sono stati scritti, ma la cartella %2 non è stata sincronizzata sul disco:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="205"/>
        <source>Une coupure de courant pourrait encore ramener les anciens fichiers.</source>
        <translation>Un&apos;interruzione di corrente potrebbe ancora riportare i vecchi file.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="210"/>
        <source>Le fichier %1 a été écrit, mais %2 n&apos;a pas pu être mis à jour :</source>
        <translation>Il file %1 è stato scritto, ma %2 non è stato aggiornato:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="214"/>
        <source>L&apos;éditeur montrera les anciennes valeurs à sa prochaine ouverture.</source>
        <translation>L&apos;editor mostrerà i vecchi valori alla prossima apertura.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="217"/>
        <source>Impossible d&apos;écrire le fichier %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="200"/>
        <source>Installation : le standard du bureau %1 ne peut pas être lu (%2) : les éditeurs font comme sans standard</source>
        <translation>Installazione: lo standard dell&apos;ufficio %1 non può essere letto (%2): gli editor funzionano come senza standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="205"/>
        <source>Installation : le standard du bureau %1 a une section [%2] qui n&apos;est celle d&apos;aucun module : les éditeurs font comme sans standard</source>
        <translation>Installazione: lo standard dell&apos;ufficio %1 ha una sezione [%2] che non è di nessun modulo: gli editor funzionano come senza standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="209"/>
        <source>Installation : le standard du bureau %1 nomme [%2] %3, qui n&apos;est pas une clé de ce module : les éditeurs font comme sans standard</source>
        <translation>Installazione: lo standard dell&apos;ufficio %1 nomina [%2] %3, che non è una chiave di quel modulo: gli editor funzionano come senza standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="213"/>
        <source>Installation : dans le standard du bureau %1, [%2] %3 dépasse 254 caractères : les éditeurs font comme sans standard</source>
        <translation>Installazione: nello standard dell&apos;ufficio %1, [%2] %3 supera i 254 caratteri: gli editor funzionano come senza standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="217"/>
        <source>Installation : la section [Locked] du standard du bureau %1 nomme %2, qui n&apos;est la section d&apos;aucun module : les éditeurs font comme sans standard</source>
        <translation>Installazione: la sezione [Locked] dello standard dell&apos;ufficio %1 nomina %2, che non è la sezione di nessun modulo: gli editor funzionano come senza standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="223"/>
        <source>Installation : le standard du bureau %1 verrouille [%2] %3 sans lui donner de valeur : les éditeurs font comme sans standard</source>
        <translation>Installazione: lo standard dell&apos;ufficio %1 blocca [%2] %3 senza dargli un valore: gli editor funzionano come senza standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="228"/>
        <source>Installation : dans le standard du bureau %1, [%2] %3 = &quot;%4&quot; est une valeur que l&apos;éditeur refuse : les éditeurs font comme sans standard</source>
        <translation>Installazione: nello standard dell&apos;ufficio %1, [%2] %3 = &quot;%4&quot; è un valore che l&apos;editor rifiuta: gli editor funzionano come senza standard</translation>
    </message>
</context>
<context>
    <name>zarvel::ui</name>
    <message>
        <location filename="../src/app/startup.cpp" line="126"/>
        <source>%1 ne peut pas être lu : %2.

Le programme cherche zarvel.ini dans le dossier %3 : sans lui, il ne trouve ni l&apos;installation ni les réglages de l&apos;utilisateur.

Arrêter le programme ?</source>
        <translation>%1 non può essere letto: %2.

Il programma cerca zarvel.ini nella cartella %3: senza di esso non trova né l&apos;installazione né le impostazioni dell&apos;utente.

Terminare il programma?</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="28"/>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="29"/>
        <location filename="../src/ui/editor_form.cpp" line="182"/>
        <source>A propos</source>
        <translation>Informazioni</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 est introuvable : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 non trovato: le didascalie di questa finestra restano vuote.

Terminare il programma?</translation>
    </message>
    <message>
        <source>%1 ne peut pas être lu : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 non può essere letto: le didascalie di questa finestra restano vuote.

Terminare il programma?</translation>
    </message>
    <message>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 ha solo %2 righe: le didascalie di questa finestra che vengono dopo restano vuote.

Terminare il programma?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="120"/>
        <source>Fixé par le bureau : ne peut pas être changé ici</source>
        <translation>Fissato dall&apos;ufficio: non può essere cambiato qui</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="185"/>
        <source>Historique…</source>
        <translation>Cronologia…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="212"/>
        <source>Certains réglages sont fixés par le bureau.</source>
        <translation>Alcune impostazioni sono fissate dall&apos;ufficio.</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="245"/>
        <source>Les modifications de cette fenêtre ne sont pas enregistrées.

Quitter sans les enregistrer ?</source>
        <translation>Le modifiche di questa finestra non sono salvate.

Uscire senza salvarle?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="665"/>
        <source>(non enregistré)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="687"/>
        <source>(vide)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="719"/>
        <source>Avant l&apos;enregistrement du %1 par %2 (%3)</source>
        <translation>Prima del salvataggio del %1 da parte di %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="795"/>
        <source>La valeur de %1 enregistrée dans var.ini, « %2 », n&apos;est pas un nombre : elle ne peut pas être écrite dans %3. Ce réglage n&apos;est pas affiché dans cette fenêtre.

Enregistrer sa valeur par défaut, %4, à la place ?</source>
        <translation>Il valore di %1 salvato in var.ini, «%2», non è un numero: non può essere scritto in %3. Questa impostazione non è mostrata in questa finestra.

Salvare invece il suo valore predefinito, %4?</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="103"/>
        <source>mm papier</source>
        <translation>mm su carta</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="104"/>
        <source>Unités du dessin</source>
        <translation>Unità del disegno</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="207"/>
        <source>Valeurs</source>
        <translation>Valori</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="235"/>
        <source>Type de flèche</source>
        <translation>Tipo di freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="292"/>
        <location filename="../src/modules/maps/tables.cpp" line="106"/>
        <location filename="../src/modules/prefa/tables.cpp" line="87"/>
        <location filename="../src/modules/ripa/tables.cpp" line="78"/>
        <location filename="../src/ui/form_widgets.cpp" line="241"/>
        <source>Longueur de la flèche</source>
        <translation>Lunghezza della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="293"/>
        <location filename="../src/modules/maps/tables.cpp" line="107"/>
        <location filename="../src/modules/prefa/tables.cpp" line="88"/>
        <location filename="../src/modules/ripa/tables.cpp" line="79"/>
        <location filename="../src/ui/form_widgets.cpp" line="242"/>
        <source>Largeur de la flèche</source>
        <translation>Larghezza della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="294"/>
        <location filename="../src/modules/maps/tables.cpp" line="108"/>
        <location filename="../src/modules/prefa/tables.cpp" line="89"/>
        <location filename="../src/modules/ripa/tables.cpp" line="80"/>
        <location filename="../src/ui/form_widgets.cpp" line="243"/>
        <source>Largeur de la marque</source>
        <translation>Larghezza del segno</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="295"/>
        <location filename="../src/modules/maps/tables.cpp" line="109"/>
        <location filename="../src/modules/prefa/tables.cpp" line="90"/>
        <location filename="../src/modules/ripa/tables.cpp" line="81"/>
        <location filename="../src/ui/form_widgets.cpp" line="244"/>
        <source>Epaisseur de la marque</source>
        <translation>Spessore del segno</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="247"/>
        <source>Aperçu de la flèche</source>
        <translation>Anteprima della freccia</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="307"/>
        <location filename="../src/modules/maps/tables.cpp" line="113"/>
        <location filename="../src/ui/form_widgets.cpp" line="264"/>
        <source>Largeur de l&apos;attache</source>
        <translation>Larghezza dell&apos;attacco</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="310"/>
        <location filename="../src/modules/prefa/tables.cpp" line="97"/>
        <location filename="../src/modules/ripa/tables.cpp" line="86"/>
        <location filename="../src/ui/form_widgets.cpp" line="265"/>
        <source>Largeur du raccord</source>
        <translation>Larghezza del raccordo</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="269"/>
        <source>Aperçu de l&apos;attache</source>
        <translation>Anteprima dell&apos;attacco</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="270"/>
        <source>Aperçu du raccord</source>
        <translation>Anteprima del raccordo</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="277"/>
        <source>Flèche : No de couleur</source>
        <translation>Freccia: N. colore</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="278"/>
        <source>Attache : No de couleur</source>
        <translation>Attacco: N. colore</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="279"/>
        <source>Raccord : No de couleur</source>
        <translation>Raccordo: N. colore</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="290"/>
        <source>No de couleur</source>
        <translation>N. colore</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="340"/>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="341"/>
        <source>Effacer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="347"/>
        <source>%1 - Ajouter</source>
        <translation>%1 - Aggiungi</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="348"/>
        <source>%1 - Effacer</source>
        <translation>%1 - Elimina</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="363"/>
        <source>Un autre enregistrement de ces fichiers est en cours : celui-ci attend qu&apos;il soit fini.</source>
        <translation>Un altro salvataggio di questi file è in corso: questo attende che sia finito.</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="187"/>
        <source>Flèche : Tête ouverte avec marque</source>
        <translation>Freccia: punta aperta con segno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="188"/>
        <source>Flèche : Tête fermée avec marque</source>
        <translation>Freccia: punta chiusa con segno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="189"/>
        <source>Flèche : Tête pleine avec marque</source>
        <translation>Freccia: punta piena con segno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="190"/>
        <source>Flèche : Tête ouverte sans marque</source>
        <translation>Freccia: punta aperta senza segno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="191"/>
        <source>Flèche : Tête fermée sans marque</source>
        <translation>Freccia: punta chiusa senza segno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="192"/>
        <source>Flèche : Tête pleine sans marque</source>
        <translation>Freccia: punta piena senza segno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="205"/>
        <source>Bâton : rond plein</source>
        <translation>Asta: cerchio pieno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="206"/>
        <source>Bâton : rond vide</source>
        <translation>Asta: cerchio vuoto</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="207"/>
        <source>Bâton : barre</source>
        <translation>Asta: barra</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="223"/>
        <source>Attache : croix</source>
        <translation>Attacco: croce</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="224"/>
        <source>Attache : rond vide</source>
        <translation>Attacco: cerchio vuoto</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="225"/>
        <source>Attache : rond plein</source>
        <translation>Attacco: cerchio pieno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="226"/>
        <source>Raccord : croix</source>
        <translation>Raccordo: croce</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="227"/>
        <source>Raccord : rond vide</source>
        <translation>Raccordo: cerchio vuoto</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="228"/>
        <source>Raccord : rond plein</source>
        <translation>Raccordo: cerchio pieno</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="263"/>
        <source>Numéro de la pastille vertical</source>
        <translation>Numero della posizione verticale</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="264"/>
        <source>Numéro de la pastille normal</source>
        <translation>Numero della posizione normale</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="44"/>
        <source>%1 est introuvable : cette fenêtre montre ses libellés de conception.

Arrêter le programme ?</source>
        <translation>%1 non trovato: questa finestra mostra le sue didascalie di progetto.

Arrestare il programma?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="51"/>
        <source>%1 ne peut pas être lu : cette fenêtre montre ses libellés de conception.

Arrêter le programme ?</source>
        <translation>%1 non può essere letto: questa finestra mostra le sue didascalie di progetto.

Arrestare il programma?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="59"/>
        <source>%1 n&apos;a qu&apos;une ligne : les libellés de cette fenêtre sont ceux de sa conception.

Arrêter le programme ?</source>
        <translation>%1 ha una sola riga: le didascalie di questa finestra sono quelle di progetto.

Arrestare il programma?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="65"/>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après sont ceux de sa conception.

Arrêter le programme ?</source>
        <translation>%1 ha solo %2 righe: le didascalie di questa finestra che vengono dopo sono quelle di progetto.

Arrestare il programma?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="100"/>
        <source>Veuillez entrer une valeur numérique.</source>
        <translation>Inserire un valore numerico.</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="105"/>
        <source>Valeur incorrecte</source>
        <translation>Valore non valido</translation>
    </message>
</context>
<context>
    <name>zarvel::ui::ConflictDialog</name>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="43"/>
        <source>Depuis l&apos;ouverture de cette fenêtre, ces réglages que vous avez changés ont été enregistrés ailleurs avec une autre valeur (une autre fenêtre, un script ou l&apos;administrateur). Choisissez pour chacun la valeur à garder.</source>
        <translation>Dall&apos;apertura di questa finestra, queste impostazioni che avete modificato sono state salvate altrove con un altro valore (un&apos;altra finestra, uno script o l&apos;amministratore). Scegliere per ciascuna il valore da mantenere.</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="54"/>
        <source>Onglet</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="55"/>
        <source>Réglage</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="56"/>
        <source>Votre valeur</source>
        <translation>Il vostro valore</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="57"/>
        <source>Valeur enregistrée</source>
        <translation>Valore salvato</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="97"/>
        <source>Garder toutes les miennes</source>
        <translation>Mantieni tutti i miei</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="100"/>
        <source>Prendre toutes les enregistrées</source>
        <translation>Prendi tutti quelli salvati</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="102"/>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="105"/>
        <source>Revenir à l&apos;éditeur</source>
        <translation>Torna all&apos;editor</translation>
    </message>
</context>
<context>
    <name>zarvel::ui::HistoryDialog</name>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="38"/>
        <source>Aucun enregistrement antérieur de ces réglages n&apos;est gardé.</source>
        <translation>Non è conservato alcun salvataggio precedente di queste impostazioni.</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="40"/>
        <source>Les réglages de cette fenêtre avant chacun des enregistrements gardés, du plus récent au plus ancien. Choisissez-en un pour remettre ses valeurs dans la fenêtre : rien n&apos;est enregistré avant OK.</source>
        <translation>Le impostazioni di questa finestra prima di ciascuno dei salvataggi conservati, dal più recente al più vecchio. Sceglierne uno per rimetterne i valori nella finestra: non viene salvato nulla prima di OK.</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="49"/>
        <source>Enregistrements gardés</source>
        <translation>Salvataggi conservati</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="61"/>
        <source>Reprendre ces valeurs</source>
        <translation>Riprendi questi valori</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="65"/>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
