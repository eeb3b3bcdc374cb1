<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CAboutForm</name>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="75"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="82"/>
        <source>Info système</source>
        <translation>System info</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="93"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="94"/>
        <source>Éditeur des variables utilisateur de Zarvel</source>
        <translation>Zarvel user variables editor</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="95"/>
        <source>Dessin du béton armé pour AutoCAD</source>
        <translation>Reinforced-concrete drawing for AutoCAD</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="98"/>
        <source>Ce produit a été développé par</source>
        <translation>This product was developed by</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_form.cpp" line="99"/>
        <source>l&apos;équipe de développement de Zarvel</source>
        <translation>the Zarvel development team</translation>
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
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="160"/>
        <source>    &apos;Sauve dans le fichier Lisp</source>
        <translation>    &apos;Save in the Lisp file</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="166"/>
        <source>Ecartement [cm]</source>
        <translation>Spacing [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="168"/>
        <source>Ecartement %1 cm</source>
        <translation>Spacing %1 cm</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="169"/>
        <source>Ecartement [cm] - Autre</source>
        <translation>Spacing [cm] - Other</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="171"/>
        <source>Diamètre</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="173"/>
        <source>Diamètre %1</source>
        <translation>Diameter %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="174"/>
        <source>Diamètre - Autre</source>
        <translation>Diameter - Other</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="178"/>
        <source>Ep dalle [cm]</source>
        <translation>Slab thickness [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="184"/>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="213"/>
        <source>Schéma de pose</source>
        <translation>Laying scheme</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="186"/>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="188"/>
        <source>Sortir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="232"/>
        <source>Schéma de pose %1</source>
        <translation>Laying scheme %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="240"/>
        <source>Miroir</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="242"/>
        <source>Nappe</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="259"/>
        <source>Enrobage [cm]</source>
        <translation>Cover [cm]</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="270"/>
        <source>Enrobage sup</source>
        <translation>Top cover</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="271"/>
        <source>Enrobage inf</source>
        <translation>Bottom cover</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="272"/>
        <source>Enrobage tranche de dalle</source>
        <translation>Slab edge cover</translation>
    </message>
    <message>
        <location filename="../src/dialogs/arm_auto_form.cpp" line="287"/>
        <source>Enrobages de la dalle</source>
        <translation>Slab covers</translation>
    </message>
</context>
<context>
    <name>CArmatureForm</name>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="32"/>
        <location filename="../src/modules/armature/armature_form.cpp" line="241"/>
        <source>Armature</source>
        <translation>Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="33"/>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="126"/>
        <location filename="../src/modules/armature/tables.cpp" line="320"/>
        <source>Nappe I - indice</source>
        <translation>Layer I - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="127"/>
        <source>Nappe 1 - couleur</source>
        <translation>Layer 1 - colour</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="127"/>
        <source>Nappe 1 - indice</source>
        <translation>Layer 1 - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="128"/>
        <location filename="../src/modules/armature/tables.cpp" line="321"/>
        <source>Nappe II - indice</source>
        <translation>Layer II - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="129"/>
        <source>Nappe 2</source>
        <translation>Layer 2</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="129"/>
        <source>Nappe 2 - indice</source>
        <translation>Layer 2 - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="130"/>
        <location filename="../src/modules/armature/tables.cpp" line="322"/>
        <source>Nappe III - indice</source>
        <translation>Layer III - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="131"/>
        <source>Nappe 3</source>
        <translation>Layer 3</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="131"/>
        <source>Nappe 3 - indice</source>
        <translation>Layer 3 - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="132"/>
        <location filename="../src/modules/armature/tables.cpp" line="323"/>
        <source>Nappe IV - indice</source>
        <translation>Layer IV - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="133"/>
        <source>Nappe 4</source>
        <translation>Layer 4</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="133"/>
        <source>Nappe 4 - indice</source>
        <translation>Layer 4 - index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="206"/>
        <source>Acier</source>
        <translation>Steel</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="215"/>
        <source>Coffrage</source>
        <translation>Formwork</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="228"/>
        <source>Parcourir...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="251"/>
        <source>Texte champ</source>
        <translation>Field text</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="261"/>
        <location filename="../src/modules/armature/tables.cpp" line="290"/>
        <source>Style de texte des champs</source>
        <translation>Text style of the fields</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="271"/>
        <source>pose des champs en biais</source>
        <translation>placing skewed fields</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="276"/>
        <source>Petit côté</source>
        <translation>Short side</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="277"/>
        <source>Milieu</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="278"/>
        <source>Grand côté</source>
        <translation>Long side</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="295"/>
        <location filename="../src/modules/armature/armature_form.cpp" line="318"/>
        <source>Couleurs</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="300"/>
        <location filename="../src/modules/armature/tables.cpp" line="296"/>
        <source>Couleur de la flèche</source>
        <translation>Colour of the arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="301"/>
        <location filename="../src/modules/armature/tables.cpp" line="297"/>
        <source>Couleur de la ligne de rappel de la flèche</source>
        <translation>Colour of the arrow&apos;s leader line</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="314"/>
        <source>Type de marque</source>
        <translation>Mark type</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="322"/>
        <location filename="../src/modules/armature/tables.cpp" line="298"/>
        <source>Couleur de la marque</source>
        <translation>Colour of the mark</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="323"/>
        <location filename="../src/modules/armature/tables.cpp" line="299"/>
        <source>Couleur de la ligne de rappel de la marque</source>
        <translation>Colour of the mark&apos;s leader line</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="334"/>
        <source>Aperçu du bâton</source>
        <translation>Stick preview</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="336"/>
        <location filename="../src/modules/armature/tables.cpp" line="302"/>
        <source>Longueur du bâton</source>
        <translation>Stick length</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="337"/>
        <location filename="../src/modules/armature/tables.cpp" line="303"/>
        <source>Largeur du bâton</source>
        <translation>Stick width</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="338"/>
        <location filename="../src/modules/armature/tables.cpp" line="304"/>
        <source>Epaisseur du bâton</source>
        <translation>Stick thickness</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="357"/>
        <location filename="../src/modules/armature/tables.cpp" line="306"/>
        <source>No de couleur de l&apos;attache</source>
        <translation>Colour no. of the attachment</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="372"/>
        <location filename="../src/modules/armature/tables.cpp" line="309"/>
        <source>No de couleur du raccord</source>
        <translation>Colour no. of the connector</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="392"/>
        <source>Origine</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="393"/>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="404"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="405"/>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="423"/>
        <location filename="../src/modules/armature/tables.cpp" line="324"/>
        <source>Commentaire proposé</source>
        <translation>Proposed comment</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="424"/>
        <source>Ajouter le commentaire</source>
        <translation>Add the comment</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="425"/>
        <source>Effacer le commentaire</source>
        <translation>Delete the comment</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="427"/>
        <location filename="../src/modules/armature/tables.cpp" line="325"/>
        <source>Ecartement proposé</source>
        <translation>Proposed spacing</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="428"/>
        <source>Ajouter l&apos;écartement</source>
        <translation>Add the spacing</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="429"/>
        <source>Effacer l&apos;écartement</source>
        <translation>Delete the spacing</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="479"/>
        <source>Supérieure</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="480"/>
        <source>Inférieure</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="484"/>
        <source>Romain</source>
        <translation>Roman</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="485"/>
        <source>Arabe</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="496"/>
        <source>Zones armées</source>
        <translation>Reinforced zones</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="503"/>
        <source>indice</source>
        <translation>index</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="528"/>
        <source>Représentation des shémas</source>
        <translation>Shape sketches</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="531"/>
        <source>lors de la sortie de la liste d&apos;armature</source>
        <translation>when the bar list is output</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="535"/>
        <source>Rayon + angle (degrés)</source>
        <translation>Radius + angle (degrees)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="537"/>
        <source>Rayon + angle (grades)</source>
        <translation>Radius + angle (gradians)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="539"/>
        <source>Rayon + lg de l&apos;arc</source>
        <translation>Radius + arc length</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="549"/>
        <source>Impression des listes des fers</source>
        <translation>Printing of the bar lists</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="562"/>
        <source>Choisir le fichier gabarit</source>
        <translation>Choose the template file</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="564"/>
        <source>Choisir le fichier logo</source>
        <translation>Choose the logo file</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="602"/>
        <source>Choix du répertoire des modèles de barre</source>
        <translation>Choice of the bar templates folder</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="604"/>
        <source>Textes (*.TXT)|*.txt|Tous (*.*)|*.*</source>
        <translation>Texts (*.TXT)|*.txt|All (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="608"/>
        <source>Sélecteur de fichiers</source>
        <translation>File chooser</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/armature_form.cpp" line="609"/>
        <source>Vous avez choisi : %1</source>
        <translation>You chose: %1</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="21"/>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="22"/>
        <source>Champ</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="23"/>
        <source>Flèche</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="24"/>
        <source>Marque</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="25"/>
        <source>Attache</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="26"/>
        <source>Raccord</source>
        <translation>Connector</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="27"/>
        <source>Pastille</source>
        <translation>Bar mark</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="28"/>
        <source>Nappe</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="29"/>
        <source>Liste de fers</source>
        <translation>Bar list</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="261"/>
        <source>Dossier des barres personnalisées</source>
        <translation>Folder of the custom bars</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="262"/>
        <source>Dessiner sur la nappe</source>
        <translation>Draw on the layer</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="263"/>
        <source>Alphabète</source>
        <translation>Alphabetic</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="264"/>
        <source>Emplacement barre lors de la</source>
        <translation>Bar position when</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="265"/>
        <source>Limite de sortie</source>
        <translation>Output limit</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="266"/>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="267"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Insertion factor</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="268"/>
        <source>Valeur de triche [mm papier]</source>
        <translation>Adjustment value [mm on paper]</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="269"/>
        <source>Epaisseur du béton</source>
        <translation>Concrete thickness</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="270"/>
        <source>Enrobage des fers</source>
        <translation>Bar cover</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="271"/>
        <source>Lissage des angles</source>
        <translation>Corner smoothing</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="272"/>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Show the reinforcement remarks when the bar list is output</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="273"/>
        <source>Inverser l&apos;ordre d&apos;impression de la liste de fers</source>
        <translation>Reverse the printing order of the bar list</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="274"/>
        <source>Supprimer les limites</source>
        <translation>Remove the limits</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="275"/>
        <source>Déduction des enrobages</source>
        <translation>Cover deduction</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="276"/>
        <source>Marge de gauche</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="277"/>
        <source>Valeurs pour l&apos;arc</source>
        <translation>Arc values</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="278"/>
        <source>Afficher la nappe à côté de la pastille</source>
        <translation>Show the layer beside the bar mark</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="279"/>
        <source>Recherche automatique des positions identiques</source>
        <translation>Automatic search for identical positions</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="280"/>
        <source>Afficher le nombre de  répétition de la position à côté de la pastille</source>
        <translation>Show the number of  repetitions of the position beside the bar mark</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="281"/>
        <source>Fausser le dessin</source>
        <translation>Distort the drawing</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="282"/>
        <source>Couleur des barres en plan (no)</source>
        <translation>Colour of the bars in plan (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="283"/>
        <source>Couleur des barres en coupe (no)</source>
        <translation>Colour of the bars in section (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="284"/>
        <source>Nom du plan inf.</source>
        <translation>Bottom layer name</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="285"/>
        <source>Nom du plan sup.</source>
        <translation>Top layer name</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="286"/>
        <source>Type de trait en sup.</source>
        <translation>Line type at top</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="287"/>
        <source>Couleur (no)</source>
        <translation>Colour (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="290"/>
        <source>Style de texte</source>
        <translation>Text style</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="291"/>
        <source>Type de flèche</source>
        <translation>Arrow type</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="296"/>
        <source>de la flèche</source>
        <translation>of the arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="297"/>
        <location filename="../src/modules/armature/tables.cpp" line="299"/>
        <source>ligne de rappel</source>
        <translation>leader line</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="298"/>
        <source>de la marque</source>
        <translation>of the mark</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="300"/>
        <source>Couleur pour miniature de la barre (no)</source>
        <translation>Colour of the bar thumbnail (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="301"/>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="305"/>
        <source>Type d&apos;attache</source>
        <translation>Attachment type</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="306"/>
        <location filename="../src/modules/armature/tables.cpp" line="309"/>
        <source>No de couleur</source>
        <translation>Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="308"/>
        <source>Type de raccord</source>
        <translation>Connector type</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="311"/>
        <source>Valeur par défaut</source>
        <translation>Default value</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="312"/>
        <source>Compresser si le nombre de caractère supérieur à</source>
        <translation>Compress when the number of characters exceeds</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="313"/>
        <source>Diamètre par défaut</source>
        <translation>Default diameter</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="314"/>
        <source>Facteur de la barre en coupe</source>
        <translation>Factor of the bar in section</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="315"/>
        <source>Nom générale du layer zone</source>
        <translation>General name of the zone layer</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="316"/>
        <source>Nappe I - couleur</source>
        <translation>Layer I - colour</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="317"/>
        <source>Nappe II</source>
        <translation>Layer II</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="318"/>
        <source>Nappe III</source>
        <translation>Layer III</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="319"/>
        <source>Nappe IV</source>
        <translation>Layer IV</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="320"/>
        <location filename="../src/modules/armature/tables.cpp" line="321"/>
        <location filename="../src/modules/armature/tables.cpp" line="322"/>
        <location filename="../src/modules/armature/tables.cpp" line="323"/>
        <source>No de couleurs et indices des nappes</source>
        <translation>Colour numbers and indices of the layers</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="324"/>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="325"/>
        <source>Ecartement</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="326"/>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Name of the template file to use</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="327"/>
        <source>Nom du fichier logo à utiliser</source>
        <translation>Name of the logo file to use</translation>
    </message>
</context>
<context>
    <name>CChoixForm</name>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="91"/>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="92"/>
        <source>Armature</source>
        <translation>Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="93"/>
        <source>Métal</source>
        <translation>Steel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="94"/>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="95"/>
        <source>Armature préfabriquées</source>
        <translation>Precast reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="96"/>
        <source>Fi-Ripa</source>
        <translation>Fi-Ripa</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="97"/>
        <source>Treillis</source>
        <translation>Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="98"/>
        <source>Liste de fers</source>
        <translation>Bar list</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="99"/>
        <source>Armature automatique</source>
        <translation>Automatic reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="100"/>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="101"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="111"/>
        <source>Ce module n&apos;est pas encore disponible dans cette version du programme.</source>
        <translation>This module is not yet available in this version of the program.</translation>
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
        <translation>Formwork</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="190"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="199"/>
        <source>Niveaux</source>
        <translation>Levels</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="200"/>
        <source>Ombrage</source>
        <translation>Shading</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="201"/>
        <source>Axe</source>
        <translation>Axis</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="202"/>
        <source>Marquage de coupes</source>
        <translation>Section marking</translation>
    </message>
    <message>
        <location filename="../src/dialogs/choix_form.cpp" line="203"/>
        <source>Coupes paramètes</source>
        <translation>Parametric sections</translation>
    </message>
</context>
<context>
    <name>CCoffrageForm</name>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="206"/>
        <source>Coffrage</source>
        <translation>Formwork</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="214"/>
        <source>Niveaux</source>
        <translation>Levels</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="214"/>
        <source>Arret béton</source>
        <translation>Concrete stop</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="215"/>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="215"/>
        <source>Coupe</source>
        <translation>Section</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="216"/>
        <source>Marquage</source>
        <translation>Marking</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="216"/>
        <source>Ombre</source>
        <translation>Shade</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="238"/>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="264"/>
        <location filename="../src/dialogs/coffrage_form.cpp" line="436"/>
        <source>Valeurs</source>
        <translation>Values</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="269"/>
        <source>mm papier</source>
        <translation>mm on paper</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="290"/>
        <source>En plan</source>
        <translation>In plan</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="291"/>
        <source>En coupe</source>
        <translation>In section</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="293"/>
        <source>Elévation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="307"/>
        <source>Nom du plan</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="319"/>
        <source>Arret béton - Valeurs %1</source>
        <translation>Concrete stop - Value %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="329"/>
        <source>Arret béton, modèle %1</source>
        <translation>Concrete stop, style %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="340"/>
        <source>Axes - Valeurs %1</source>
        <translation>Axes - Value %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="343"/>
        <source>Axe A</source>
        <translation>Axis A</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="351"/>
        <source>Coupe - Valeurs %1</source>
        <translation>Section - Value %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="354"/>
        <source>Plans</source>
        <translation>Layers</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="360"/>
        <source>Coupés</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="360"/>
        <source>Vues</source>
        <translation>Seen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="361"/>
        <source>B.M.</source>
        <translation>B.M.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="361"/>
        <source>Limites de coupe</source>
        <translation>Section limits</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="362"/>
        <source>Cotations</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="362"/>
        <source>Trame</source>
        <translation>Hatch pattern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="372"/>
        <source>Info hachures</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="377"/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="377"/>
        <source>Echelle</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="378"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="386"/>
        <source>Hachures</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="391"/>
        <source>Coupe type A-A  1:20</source>
        <translation>Typical section A-A  1:20</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="410"/>
        <source>Marquage, modèle %1</source>
        <translation>Section mark, style %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="418"/>
        <source>Marquage - Valeurs %1</source>
        <translation>Marking - Value %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="425"/>
        <source>Type d&apos;ombrage</source>
        <translation>Shading type</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="433"/>
        <source>Ombrage, modèle %1</source>
        <translation>Shading, style %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/coffrage_form.cpp" line="441"/>
        <source>Ombrage</source>
        <translation>Shading</translation>
    </message>
</context>
<context>
    <name>CGeneralForm</name>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="40"/>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="41"/>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="127"/>
        <source>Cadre utilisateur</source>
        <translation>User frame</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="242"/>
        <source>Couleurs des zmults</source>
        <translation>Zoom colours</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="272"/>
        <source>Dimension [user] en mm.</source>
        <translation>Size [user] in mm.</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="275"/>
        <location filename="../src/modules/general/tables.cpp" line="175"/>
        <source>Longueur du cadre [mm]</source>
        <translation>Frame length [mm]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="276"/>
        <location filename="../src/modules/general/tables.cpp" line="174"/>
        <source>Largeur du cadre [mm]</source>
        <translation>Frame width [mm]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="281"/>
        <source>Double cadre</source>
        <translation>Double frame</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="293"/>
        <source>[mm papier]</source>
        <translation>[mm on paper]</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="299"/>
        <source>Valeurs par défaut</source>
        <translation>Default values</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="311"/>
        <source>Unité dans l&apos;espace papier : mm</source>
        <translation>Unit in paper space: mm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="312"/>
        <source>Unité dans l&apos;espace papier : cm</source>
        <translation>Unit in paper space: cm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="313"/>
        <source>Unité dans l&apos;espace papier : m</source>
        <translation>Unit in paper space: m</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="316"/>
        <source>Unité dans l&apos;espace objet : mm</source>
        <translation>Unit in model space: mm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="317"/>
        <source>Unité dans l&apos;espace objet : cm</source>
        <translation>Unit in model space: cm</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="318"/>
        <source>Unité dans l&apos;espace objet : m</source>
        <translation>Unit in model space: m</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="341"/>
        <location filename="../src/modules/general/general_form.cpp" line="342"/>
        <location filename="../src/modules/general/tables.cpp" line="223"/>
        <source>Type de police</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="351"/>
        <location filename="../src/modules/general/tables.cpp" line="215"/>
        <source>GC1 - Type de police</source>
        <translation>GC1 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="352"/>
        <location filename="../src/modules/general/tables.cpp" line="216"/>
        <source>GC2 - Type de police</source>
        <translation>GC2 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="353"/>
        <location filename="../src/modules/general/tables.cpp" line="217"/>
        <source>GC3 - Type de police</source>
        <translation>GC3 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="354"/>
        <location filename="../src/modules/general/tables.cpp" line="218"/>
        <source>GC4 - Type de police</source>
        <translation>GC4 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="355"/>
        <location filename="../src/modules/general/tables.cpp" line="219"/>
        <source>GC5 - Type de police</source>
        <translation>GC5 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="356"/>
        <location filename="../src/modules/general/tables.cpp" line="220"/>
        <source>GC7 - Type de police</source>
        <translation>GC7 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="357"/>
        <location filename="../src/modules/general/tables.cpp" line="221"/>
        <source>GC10 - Type de police</source>
        <translation>GC10 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="358"/>
        <location filename="../src/modules/general/tables.cpp" line="222"/>
        <source>GC15 - Type de police</source>
        <translation>GC15 - Font</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="378"/>
        <source>Cotations (style GC_Cote)</source>
        <translation>Dimensions (style GC_Cote)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="393"/>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="403"/>
        <source>degrés</source>
        <translation>degrees</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="412"/>
        <source>Texte sur une ligne</source>
        <translation>Single-line text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="414"/>
        <source>Texte paragraphe</source>
        <translation>Paragraph text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="415"/>
        <source>Texte dynamique</source>
        <translation>Dynamic text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="418"/>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="423"/>
        <location filename="../src/modules/general/general_form.cpp" line="624"/>
        <location filename="../src/modules/general/tables.cpp" line="203"/>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="432"/>
        <source>Rond, niveau en plan</source>
        <translation>Circle, level in plan</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="433"/>
        <location filename="../src/modules/general/tables.cpp" line="196"/>
        <source>Couleur du rond, niveau en plan</source>
        <translation>Colour of the circle, level in plan</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="435"/>
        <source>Triangle plein, niveau en coupe</source>
        <translation>Solid triangle, level in section</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="436"/>
        <location filename="../src/modules/general/tables.cpp" line="197"/>
        <source>Couleur du triangle plein, niveau en coupe</source>
        <translation>Colour of the solid triangle, level in section</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="438"/>
        <source>Triangle vide, niveau en coupe</source>
        <translation>Empty triangle, level in section</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="439"/>
        <location filename="../src/modules/general/tables.cpp" line="198"/>
        <source>Couleur du triangle vide, niveau en coupe</source>
        <translation>Colour of the hollow triangle, level in section</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="440"/>
        <source>Croix, niveau en plan</source>
        <translation>Cross, level in plan</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="441"/>
        <location filename="../src/modules/general/tables.cpp" line="199"/>
        <source>Couleur de la croix, niveau en plan</source>
        <translation>Colour of the cross, level in plan</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="443"/>
        <source>Marque vide, niveau en élévation</source>
        <translation>Empty mark, level in elevation</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="444"/>
        <location filename="../src/modules/general/tables.cpp" line="201"/>
        <source>Couleur de la marque vide, niveau en élévation</source>
        <translation>Colour of the hollow mark, level in elevation</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="446"/>
        <source>Marque pleine, niveau en élévation</source>
        <translation>Solid mark, level in elevation</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="447"/>
        <location filename="../src/modules/general/tables.cpp" line="200"/>
        <source>Couleur de la marque pleine, niveau en élévation</source>
        <translation>Colour of the solid mark, level in elevation</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="502"/>
        <location filename="../src/modules/general/tables.cpp" line="210"/>
        <source>Localité - N postal</source>
        <translation>Town - Postcode</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="503"/>
        <location filename="../src/modules/general/tables.cpp" line="211"/>
        <source>Localité - Ville</source>
        <translation>Town - Town name</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="37"/>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="38"/>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="39"/>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../src/core/languages.h" line="40"/>
        <source>Italien</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="555"/>
        <location filename="../src/modules/general/tables.cpp" line="226"/>
        <source>Stockage des positions personnalisées - Dernier numéro</source>
        <translation>Custom bar marks - Last number</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="558"/>
        <source>et</source>
        <translation>and</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="562"/>
        <source>(entre 0 et 99)</source>
        <translation>(between 0 and 99)</translation>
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
        <translation>Program locations - Explorer</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="580"/>
        <source>Calculatrice</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="581"/>
        <location filename="../src/modules/general/tables.cpp" line="240"/>
        <source>Emplacement des programmes - Calculatrice</source>
        <translation>Program locations - Calculator</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="582"/>
        <source>Editeur WordPad</source>
        <translation>WordPad editor</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="583"/>
        <location filename="../src/modules/general/tables.cpp" line="241"/>
        <source>Emplacement des programmes - Editeur WordPad</source>
        <translation>Program locations - WordPad editor</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="584"/>
        <source>Bloc-Notes</source>
        <translation>Notepad</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="585"/>
        <location filename="../src/modules/general/tables.cpp" line="242"/>
        <source>Emplacement des programmes - Bloc-Notes</source>
        <translation>Program locations - Notepad</translation>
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
        <translation>Program locations - Acrobat Reader</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="588"/>
        <source>Personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="589"/>
        <location filename="../src/modules/general/tables.cpp" line="244"/>
        <source>Emplacement des programmes - Personnel</source>
        <translation>Program locations - Personal</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="616"/>
        <source>Texte cotations</source>
        <translation>Dimension text</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="623"/>
        <location filename="../src/modules/general/tables.cpp" line="204"/>
        <source>Hauteur</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="625"/>
        <source>Variable pour config SavAccroOBJ1</source>
        <translation>Variable for config SavAccroOBJ1</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="627"/>
        <source>Variable pour config SavAccroOBJ2</source>
        <translation>Variable for config SavAccroOBJ2</translation>
    </message>
    <message>
        <location filename="../src/modules/general/general_form.cpp" line="683"/>
        <source>Programmes (*.exe)|*.exe|Tous (*.*)|*.*</source>
        <translation>Programs (*.exe)|*.exe|All files (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="58"/>
        <source>Début</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="58"/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="59"/>
        <source>Texte/Niveau</source>
        <translation>Text/Level</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="59"/>
        <source>Bureau</source>
        <translation>Office</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="60"/>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="60"/>
        <source>Programmes</source>
        <translation>Programs</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="174"/>
        <location filename="../src/modules/general/tables.cpp" line="175"/>
        <source>Cadre</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="176"/>
        <source>Couleur (no)</source>
        <translation>Colour (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="177"/>
        <source>Décalage</source>
        <translation>Offset</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="178"/>
        <source>Nom du calque</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="180"/>
        <source>Unité dans l&apos;espace objet</source>
        <translation>Unit in model space</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="181"/>
        <source>Unité dans l&apos;espace papier</source>
        <translation>Unit in paper space</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="182"/>
        <source>Inclinaison</source>
        <translation>Slant</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="183"/>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="194"/>
        <source>Ecrire dans le layer courant</source>
        <translation>Write on the current layer</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="196"/>
        <location filename="../src/modules/general/tables.cpp" line="197"/>
        <location filename="../src/modules/general/tables.cpp" line="198"/>
        <location filename="../src/modules/general/tables.cpp" line="199"/>
        <location filename="../src/modules/general/tables.cpp" line="200"/>
        <location filename="../src/modules/general/tables.cpp" line="201"/>
        <source>Paramètres niveaux</source>
        <translation>Level settings</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="202"/>
        <source>Police style GCNiv</source>
        <translation>Font of style GCNiv</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="205"/>
        <source>Couleur attache</source>
        <translation>Attachment colour</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="206"/>
        <source>Facteur d&apos;insertion symbole</source>
        <translation>Symbol insertion factor</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="208"/>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="209"/>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="210"/>
        <source>Localité</source>
        <translation>Town</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="211"/>
        <source>Nom du bureau</source>
        <translation>Office name</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="212"/>
        <source>Téléphone</source>
        <translation>Telephone</translation>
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
        <translation>Style heights (mm on paper)</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="225"/>
        <source>Recherche du premier numéro de position libre entre</source>
        <translation>Search for the first free position number between</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="226"/>
        <source>Stockage des positions personnalisées</source>
        <translation>Storage of the custom positions</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="227"/>
        <source>Texte après l&apos;appel du style</source>
        <translation>Text after the style is called</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="228"/>
        <source>Langues</source>
        <translation>Languages</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="229"/>
        <source>Affichage des slides lors du chargement des modules ZARVEL</source>
        <translation>Show the slides when the ZARVEL modules load</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="230"/>
        <source>Affichage du profil utilisateur du dessin</source>
        <translation>Show the drawing&apos;s user profile</translation>
    </message>
    <message>
        <location filename="../src/modules/general/tables.cpp" line="239"/>
        <location filename="../src/modules/general/tables.cpp" line="240"/>
        <location filename="../src/modules/general/tables.cpp" line="241"/>
        <location filename="../src/modules/general/tables.cpp" line="242"/>
        <location filename="../src/modules/general/tables.cpp" line="243"/>
        <location filename="../src/modules/general/tables.cpp" line="244"/>
        <source>Emplacement des programmes</source>
        <translation>Location of the programs</translation>
    </message>
</context>
<context>
    <name>CListeFersForm</name>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Récapitulation</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Template files of the list pages - Summary</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="44"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Choose: Template files of the list pages - Summary</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Armature</source>
        <translation>Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <source>Fichiers gabarit pages de la liste - Armature</source>
        <translation>Template files of the list pages - Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="45"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Armature</source>
        <translation>Choose: Template files of the list pages - Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Treillis</source>
        <translation>Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <source>Fichiers gabarit pages de la liste - Treillis</source>
        <translation>Template files of the list pages - Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="46"/>
        <source>Choisir : Fichiers gabarit pages de la liste - Treillis</source>
        <translation>Choose: Template files of the list pages - Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Fichier gabarit parties récap - Armature</source>
        <translation>Template file of the summary parts - Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="47"/>
        <source>Choisir : Fichier gabarit parties récap - Armature</source>
        <translation>Choose: Template file of the summary parts - Reinforcement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Fichier gabarit parties récap - Treillis</source>
        <translation>Template file of the summary parts - Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="48"/>
        <source>Choisir : Fichier gabarit parties récap - Treillis</source>
        <translation>Choose: Template file of the summary parts - Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Fers de reprise</source>
        <translation>Starter bars</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Fichier gabarit parties récap - Fers de reprise</source>
        <translation>Template file of the summary parts - Starter bars</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="49"/>
        <source>Choisir : Fichier gabarit parties récap - Fers de reprise</source>
        <translation>Choose: Template file of the summary parts - Starter bars</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Pannier de sup</source>
        <translation>Top support cage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Fichier gabarit parties récap - Pannier de sup</source>
        <translation>Template file of the summary parts - Top support cage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="50"/>
        <source>Choisir : Fichier gabarit parties récap - Pannier de sup</source>
        <translation>Choose: Template file of the summary parts - Top support cage</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Sans erreur</source>
        <translation>Without errors</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Fichier gabarit ligne d&apos;armature - Sans erreur</source>
        <translation>Template file of the reinforcement line - Without errors</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="51"/>
        <source>Choisir : Fichier gabarit ligne d&apos;armature - Sans erreur</source>
        <translation>Choose: Template file of the reinforcement line - Without errors</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Avec erreur</source>
        <translation>With errors</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Fichier gabarit ligne d&apos;armature - Avec erreur</source>
        <translation>Template file of the reinforcement line - With errors</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="52"/>
        <source>Choisir : Fichier gabarit ligne d&apos;armature - Avec erreur</source>
        <translation>Choose: Template file of the reinforcement line - With errors</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="55"/>
        <source>Fichiers gabarit pages de la liste</source>
        <translation>Template files of the list pages</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="56"/>
        <source>Fichier gabarit parties récap</source>
        <translation>Template file of the summary parts</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="57"/>
        <source>Fichier gabarit ligne d&apos;armature</source>
        <translation>Template file of the reinforcement line</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="115"/>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="184"/>
        <source>Liste de fers</source>
        <translation>Bar list</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="122"/>
        <source>Gabarits</source>
        <translation>Templates</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="123"/>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="124"/>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="149"/>
        <source>Impression des listes des fers</source>
        <translation>Printing of the bar lists</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="153"/>
        <source>Nom du fichier gabarit à utiliser</source>
        <translation>Name of the template file to use</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="167"/>
        <source>Page de la liste de fers</source>
        <translation>Bar list page</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="175"/>
        <source>Nom de la présentation pour le dessin de la liste</source>
        <translation>Layout name for the drawing of the list</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="188"/>
        <source>Afficher les remarques d&apos;armature lors de la sortie de la liste de fers</source>
        <translation>Show the reinforcement remarks when the bar list is output</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="192"/>
        <source>Marge de gauche</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="212"/>
        <source>Coix du fichiers gabarit pages de la liste - Récapitulation</source>
        <translation>Choice of the list page template file - Summary</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="214"/>
        <source>Textes (*.DWG)|*.dwg|Tous (*.*)|*.*</source>
        <translation>Drawings (*.DWG)|*.dwg|All (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="218"/>
        <source>Sélecteur de fichiers</source>
        <translation>File chooser</translation>
    </message>
    <message>
        <location filename="../src/dialogs/liste_fers_form.cpp" line="219"/>
        <source>Vous avez choisi : %1</source>
        <translation>You chose: %1</translation>
    </message>
</context>
<context>
    <name>CMapsForm</name>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="21"/>
        <source>Maps</source>
        <translation>Mesh panels</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="22"/>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="61"/>
        <location filename="../src/modules/maps/tables.cpp" line="110"/>
        <source>Flèche - No de couleur</source>
        <translation>Arrow - Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/maps_form.cpp" line="76"/>
        <location filename="../src/modules/maps/tables.cpp" line="112"/>
        <source>Attache - No de couleur</source>
        <translation>Attachment - Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="20"/>
        <source>Fichier Maps</source>
        <translation>Maps file</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="20"/>
        <source>Dessin</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="21"/>
        <source>Flèche</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="21"/>
        <source>Attache</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="98"/>
        <source>Epaisseur des lignes pour la création du fichier Maps</source>
        <translation>Line widths for creating the Maps file</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="99"/>
        <source>Couleur des champs (no)</source>
        <translation>Field colour (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="100"/>
        <source>Couleur des recouvrements (no)</source>
        <translation>Overlap colour (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="101"/>
        <source>Couleur des barres (no)</source>
        <translation>Bar colour (no.)</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="103"/>
        <source>Type de trait en sup.</source>
        <translation>Line type at top</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="105"/>
        <source>Type de flèche</source>
        <translation>Arrow type</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="110"/>
        <location filename="../src/modules/maps/tables.cpp" line="112"/>
        <source>No de couleur</source>
        <translation>Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/maps/tables.cpp" line="111"/>
        <source>Type d&apos;attache</source>
        <translation>Attachment type</translation>
    </message>
</context>
<context>
    <name>CMetalForm</name>
    <message>
        <location filename="../src/modules/metal/metal_form.cpp" line="23"/>
        <source>Métal</source>
        <translation>Steel</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/metal_form.cpp" line="24"/>
        <source>&lt;&lt; Choix</source>
        <translation>&lt;&lt; Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="10"/>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="41"/>
        <source>Forcer les couleurs de la couche profilé</source>
        <translation>Force the colours of the section layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="43"/>
        <location filename="../src/modules/metal/tables.cpp" line="44"/>
        <location filename="../src/modules/metal/tables.cpp" line="45"/>
        <source>Profilé</source>
        <translation>Section</translation>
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
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="45"/>
        <location filename="../src/modules/metal/tables.cpp" line="48"/>
        <location filename="../src/modules/metal/tables.cpp" line="51"/>
        <location filename="../src/modules/metal/tables.cpp" line="54"/>
        <source>Type ligne</source>
        <translation>Line type</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="46"/>
        <location filename="../src/modules/metal/tables.cpp" line="47"/>
        <location filename="../src/modules/metal/tables.cpp" line="48"/>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="49"/>
        <location filename="../src/modules/metal/tables.cpp" line="50"/>
        <location filename="../src/modules/metal/tables.cpp" line="51"/>
        <source>Trait vu</source>
        <translation>Visible line</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="52"/>
        <location filename="../src/modules/metal/tables.cpp" line="53"/>
        <location filename="../src/modules/metal/tables.cpp" line="54"/>
        <source>Trait caché</source>
        <translation>Hidden line</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="72"/>
        <source>Profilé - Couche</source>
        <translation>Section - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="72"/>
        <source>Profilé - Couleur</source>
        <translation>Section - Colour</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="73"/>
        <source>Profilé - Type ligne</source>
        <translation>Section - Line type</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="75"/>
        <source>Axes - Couche</source>
        <translation>Axes - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="75"/>
        <source>Axes - Couleur</source>
        <translation>Axes - Colour</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="76"/>
        <source>Axes - Type ligne</source>
        <translation>Axes - Line type</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="78"/>
        <source>Trait vu - Couche</source>
        <translation>Visible line - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="78"/>
        <source>Trait vu - Couleur</source>
        <translation>Visible line - Colour</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="79"/>
        <source>Trait vu - Type ligne</source>
        <translation>Visible line - Line type</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="81"/>
        <source>Trait caché - Couche</source>
        <translation>Hidden line - Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="81"/>
        <source>Trait caché - Couleur</source>
        <translation>Hidden line - Colour</translation>
    </message>
    <message>
        <location filename="../src/modules/metal/tables.cpp" line="82"/>
        <source>Trait caché - Type ligne</source>
        <translation>Hidden line - Line type</translation>
    </message>
</context>
<context>
    <name>CPrefaForm</name>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="26"/>
        <source>Armature préfabriquée</source>
        <translation>Precast reinforcement</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="91"/>
        <source>Flèche - No de couleur</source>
        <translation>Arrow - Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="96"/>
        <source>Raccord - No de couleur</source>
        <translation>Connector - Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="50"/>
        <source>Commentaire - Ajouter</source>
        <translation>Comment - Add</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="51"/>
        <source>Commentaire - Effacer</source>
        <translation>Comment - Delete</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="99"/>
        <source>Commentaire</source>
        <translation>Comment</translation>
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
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/prefa_form.cpp" line="103"/>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="20"/>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="20"/>
        <source>Flèche</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="21"/>
        <source>Raccord</source>
        <translation>Connector</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="21"/>
        <source>Pastille</source>
        <translation>Bar mark</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="83"/>
        <source>Marques</source>
        <translation>Brands</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="84"/>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="85"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Insertion factor</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="86"/>
        <source>Type de flèche</source>
        <translation>Arrow type</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="91"/>
        <location filename="../src/modules/prefa/tables.cpp" line="96"/>
        <source>No de couleur</source>
        <translation>Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="93"/>
        <source>Couleur du bloc</source>
        <translation>Block colour</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="95"/>
        <source>Type de raccord</source>
        <translation>Connector type</translation>
    </message>
    <message>
        <location filename="../src/modules/prefa/tables.cpp" line="100"/>
        <source>Nom du plan</source>
        <translation>Layer name</translation>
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
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="94"/>
        <source>Bloc attente</source>
        <translation>Starter block</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="95"/>
        <source>Bloc dalle</source>
        <translation>Slab block</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="112"/>
        <source>Choix du type de dessin</source>
        <translation>Choice of the drawing type</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/ripa_form.cpp" line="126"/>
        <location filename="../src/modules/ripa/tables.cpp" line="83"/>
        <source>No de couleur du bloc</source>
        <translation>Colour no. of the block</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="82"/>
        <source>No de couleur de la flèche</source>
        <translation>Colour no. of the arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="85"/>
        <source>No de couleur du raccord</source>
        <translation>Colour no. of the connector</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="22"/>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="23"/>
        <source>Flèche</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="24"/>
        <source>Raccord</source>
        <translation>Connector</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="25"/>
        <source>Pastille</source>
        <translation>Bar mark</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="76"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Insertion factor</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="77"/>
        <source>Type de flèche</source>
        <translation>Arrow type</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="82"/>
        <location filename="../src/modules/ripa/tables.cpp" line="83"/>
        <location filename="../src/modules/ripa/tables.cpp" line="85"/>
        <source>No de couleur</source>
        <translation>Colour no.</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="84"/>
        <source>Type de raccord</source>
        <translation>Connector type</translation>
    </message>
    <message>
        <location filename="../src/modules/ripa/tables.cpp" line="90"/>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>CTreillisForm</name>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="10"/>
        <source>Pastille</source>
        <translation>Bar mark</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="10"/>
        <source>Recouvrement</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="11"/>
        <source>Marque</source>
        <translation>Make</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="11"/>
        <source>Générale</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="52"/>
        <source>Nappe</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="54"/>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="55"/>
        <source>Transversal [cm]</source>
        <translation>Transverse [cm]</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="56"/>
        <source>Longitudinal [cm]</source>
        <translation>Longitudinal [cm]</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="57"/>
        <source>Facteur d&apos;insertion</source>
        <translation>Insertion factor</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/tables.cpp" line="58"/>
        <source>Cotation entre plaques lors de la pose par champ</source>
        <translation>Dimension between sheets when placing by field</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="27"/>
        <source>Treillis</source>
        <translation>Welded mesh</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="27"/>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="77"/>
        <source>Schéma du recouvrement des plaques</source>
        <translation>Sketch of the sheets&apos; overlap</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="140"/>
        <source>Numéro de la pastille couché (normale)</source>
        <translation>Bar-mark number lying (normal)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="141"/>
        <source>Numéro de la pastille debout (horizontale)</source>
        <translation>Bar-mark number upright (horizontal)</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="149"/>
        <source>Origine</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="152"/>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="206"/>
        <source>Treillis standard</source>
        <translation>Standard mesh</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="209"/>
        <source>Anciennes versions</source>
        <translation>Older versions</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="224"/>
        <source>Supérieure</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/modules/treillis/treillis_form.cpp" line="227"/>
        <source>Inférieure</source>
        <translation>Bottom</translation>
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
        <translation type="vanished">only one of --write, --check, --export, --apply, --help, --version at a time</translation>
    </message>
    <message>
        <source>indiquez --write, --check, --export ou --apply</source>
        <translation type="vanished">say --write, --check, --export or --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="250"/>
        <source>une seule des options --write, --check, --export, --apply, --history, --restore, --help, --version à la fois</source>
        <translation>only one of --write, --check, --export, --apply, --history, --restore, --help, --version at a time</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="255"/>
        <source>indiquez --write, --check, --export, --apply, --history ou --restore</source>
        <translation>say --write, --check, --export, --apply, --history or --restore</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="263"/>
        <source>--against va avec --check</source>
        <translation>--against goes with --check</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="274"/>
        <source>%1 demande le fichier de valeurs (fait par --export)</source>
        <translation>%1 needs the file of values (made by --export)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="287"/>
        <source>--dry-run va avec --write ou --apply</source>
        <translation>--dry-run goes with --write or --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="289"/>
        <source>--exclude va avec --all-users</source>
        <translation>--exclude goes with --all-users</translation>
    </message>
    <message>
        <source>--keys va avec --apply ou --check --against</source>
        <translation type="vanished">--keys goes with --apply or --check --against</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="302"/>
        <source>--keys prend des noms de clés séparés par des virgules</source>
        <translation>--keys takes key names separated by commas</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="310"/>
        <source>--locked va avec --export</source>
        <translation>--locked goes with --export</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="316"/>
        <source>--locked prend des noms de clés séparés par des virgules</source>
        <translation>--locked takes key names separated by commas</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="327"/>
        <source>--lang prend %1 ou %2%3</source>
        <translation>--lang takes %1 or %2%3</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="332"/>
        <source>--decimal-separator prend &quot;,&quot; ou &quot;.&quot;</source>
        <translation>--decimal-separator takes &quot;,&quot; or &quot;.&quot;</translation>
    </message>
    <message>
        <source>module inconnu &apos;%1&apos; ; cette version a %2</source>
        <translation type="vanished">unknown module &apos;%1&apos;; this version has %2</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="353"/>
        <source>--restore remet un instantané entier : sans module</source>
        <translation>--restore puts back a whole snapshot: without a module</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="356"/>
        <source>--restore remet l&apos;instantané d&apos;un seul utilisateur : --user NAME, pas --all-users</source>
        <translation>--restore puts back one user&apos;s snapshot: --user NAME, not --all-users</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="361"/>
        <source>--user prend un nom d&apos;utilisateur, et &apos;%1&apos; est un module : indiquez --user NAME %1</source>
        <translation>--user takes a user name, and &apos;%1&apos; is a module: say --user NAME %1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="366"/>
        <source>nommez au moins un module : %1</source>
        <translation>name at least one module: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="369"/>
        <source>--restore demande l&apos;identifiant d&apos;un instantané (voir --history)</source>
        <translation>--restore needs the identifier of a snapshot (see --history)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="372"/>
        <source>--export écrit de l&apos;INI, pas du JSON : --json va avec --write, --check ou --apply</source>
        <translation>--export prints INI, not JSON: --json goes with --write, --check or --apply</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="375"/>
        <source>--export prend les valeurs d&apos;un seul utilisateur : --user NAME, pas --all-users</source>
        <translation>--export takes one user&apos;s values: --user NAME, not --all-users</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="379"/>
        <source>--user et --all-users ne vont pas ensemble</source>
        <translation>--user and --all-users cannot go together</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="383"/>
        <source>--user prend un simple nom de dossier, sans séparateur ni &quot;..&quot;</source>
        <translation>--user takes a plain folder name, without separators or &quot;..&quot;</translation>
    </message>
    <message>
        <source>Installation : %1 est introuvable : les libellés ci-dessous sont les libellés français de conception, et ceux des fenêtres restent vides</source>
        <translation type="vanished">Installation: %1 not found: the captions below are the French design captions, and the windows&apos; captions stay empty</translation>
    </message>
    <message>
        <source>Installation : %1 ne peut pas être lu : les libellés ci-dessous sont les libellés français de conception, et ceux des fenêtres restent vides</source>
        <translation type="vanished">Installation: %1 cannot be read: the captions below are the French design captions, and the windows&apos; captions stay empty</translation>
    </message>
    <message>
        <source>Installation : %1 n&apos;a que %2 lignes là où les éditeurs en demandent %3 : les libellés au-delà de sa fin sont donnés en libellés français de conception, et restent vides dans les fenêtres</source>
        <translation type="vanished">Installation: %1 has only %2 lines where the editors need %3: the captions past its end are shown as the French design captions, and stay empty in the windows</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="35"/>
        <source>Installation : %1 est introuvable : les libellés ci-dessous sont les libellés français de conception, et les fenêtres montrent les leurs</source>
        <translation>Installation: %1 not found: the captions below are the French design captions, and the windows show their own</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="39"/>
        <source>Installation : %1 ne peut pas être lu : les libellés ci-dessous sont les libellés français de conception, et les fenêtres montrent les leurs</source>
        <translation>Installation: %1 cannot be read: the captions below are the French design captions, and the windows show their own</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="54"/>
        <source>Installation : %1 n&apos;a qu&apos;une ligne là où les éditeurs en demandent %3 : les libellés sont donnés en libellés français de conception, comme dans les fenêtres</source>
        <translation>Installation: %1 has only one line where the editors ask for %3: the captions are given as the French design captions, as in the windows</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="58"/>
        <source>Installation : %1 n&apos;a que %2 lignes là où les éditeurs en demandent %3 : les libellés au-delà de sa fin sont donnés en libellés français de conception, comme dans les fenêtres</source>
        <translation>Installation: %1 has only %2 lines where the editors ask for %3: the captions beyond its end are given as the French design captions, as in the windows</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="106"/>
        <source>%1 : rien n&apos;a été écrit : pas un nombre là où %2 en demande un (le texte serait du code LISP) : %3 ; corrigez-le dans %4 ou dans l&apos;éditeur</source>
        <translation>%1: nothing written: not a number where %2 needs one (the text would be LISP code): %3; correct it in %4 or in the editor</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="25"/>
        <source>%1 : var.ini n&apos;a pas été mis à jour : %2</source>
        <translation>%1: var.ini not updated: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="27"/>
        <source>%1 : écrit, mais pas synchronisé : %2</source>
        <translation>%1: written, not synced: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="28"/>
        <source>%1 : rien n&apos;a été écrit : %2</source>
        <translation>%1: nothing written: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="43"/>
        <source>%1 : %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: wrote %2 and section %3 of %4</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="47"/>
        <source>%1 : 1 valeur de %6 appliquée ; %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: applied 1 value of %6; wrote %2 and section %3 of %4</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="51"/>
        <source>%1 : %5 valeurs de %6 appliquées ; %2 écrit, ainsi que la section %3 de %4</source>
        <translation>%1: applied %5 values of %6; wrote %2 and section %3 of %4</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="120"/>
        <source>%1 : rien n&apos;a été écrit : impossible de lire %2 : %3</source>
        <translation>%1: nothing written: cannot read %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="121"/>
        <source>%1 : rien n&apos;a été comparé : impossible de lire %2 : %3</source>
        <translation>%1: not compared: cannot read %2: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/user_run.cpp" line="131"/>
        <source>Un enregistrement interrompu a été défait d&apos;abord : les fichiers de l&apos;instantané %1 sont remis dans %2</source>
        <translation>An interrupted save was undone first: the files of snapshot %1 are put back in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="107"/>
        <source>%1 : rien n&apos;a été écrit pour cet utilisateur (tous ses modules ou aucun)</source>
        <translation>%1: nothing was written for this user (all his modules or none)</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="146"/>
        <source>  serait remplacé : %1</source>
        <translation>  would be replaced: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="150"/>
        <source>Déjà à jour : rien ne change dans %1</source>
        <translation>Already up to date: nothing changes in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/write_apply.cpp" line="155"/>
        <source>Essai (--dry-run) : rien n&apos;a été écrit dans %1</source>
        <translation>Trial (--dry-run): nothing was written in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="14"/>
        <location filename="../src/cli/command_line.cpp" line="192"/>
        <location filename="../src/cli/standards.cpp" line="48"/>
        <source>Impossible de lire %1 : %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="24"/>
        <source>Pas de var.ini dans %1 : les éditeurs montrent leurs valeurs par défaut ; rien à signaler</source>
        <translation>No var.ini in %1: the editors show their defaults; nothing to report</translation>
    </message>
    <message>
        <location filename="../src/cli/check.cpp" line="73"/>
        <source>Rien à signaler dans %1</source>
        <translation>Nothing to report in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="45"/>
        <source>Impossible de lire %1 : fichier absent</source>
        <translation>cannot read %1: no such file</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="64"/>
        <source>%1 : [%2] n&apos;est la section d&apos;aucun module de cette version</source>
        <translation>%1: [%2] is not the section of a module of this version</translation>
    </message>
    <message>
        <source>%1 : [%2] %3 n&apos;est pas une clé de %4</source>
        <translation type="vanished">%1: [%2] %3 is not a key of %4</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="78"/>
        <source>%1 : [%2] %3 dépasse les 254 caractères qu&apos;une valeur peut avoir</source>
        <translation>%1: [%2] %3 is longer than the 254 characters that a value may have</translation>
    </message>
    <message>
        <source>--keys nomme %1, que %2 ne contient pas</source>
        <translation type="vanished">--keys names %1, which %2 does not hold</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="103"/>
        <source>%1 ne contient aucune valeur des modules nommés</source>
        <translation>%1 holds no value of the modules named</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="145"/>
        <source>pas un nombre</source>
        <translation>not a number</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="150"/>
        <source>pas un nombre là où le fichier LISP en demande un</source>
        <translation>not a number where the LISP file needs one</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="153"/>
        <source>aucun de ses choix</source>
        <translation>none of its choices</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="157"/>
        <source>plus long que 254 caractères</source>
        <translation>longer than 254 characters</translation>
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
        <translation>%1: nothing written: %2 holds values that the editor refuses: %3</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="438"/>
        <source>--exclude %1 : aucun dossier d&apos;utilisateur de ce nom dans %2</source>
        <translation>--exclude %1: no user folder of that name in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="447"/>
        <source>aucun dossier d&apos;utilisateur dans %1</source>
        <translation>no user folder in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="34"/>
        <location filename="../src/cli/standards.cpp" line="222"/>
        <location filename="../src/cli/write_apply.cpp" line="125"/>
        <source>(non enregistré)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="220"/>
        <source> (vouliez-vous dire %1 ?)</source>
        <translation> (did you mean %1?)</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="292"/>
        <source>-o FILE va avec --export</source>
        <translation>-o FILE goes with --export</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="296"/>
        <source>--keys va avec --apply, --check --against ou --export</source>
        <translation>--keys goes with --apply, --check --against or --export</translation>
    </message>
    <message>
        <source>--lang prend FRA, ENG, DEU ou ITA%1</source>
        <translation type="vanished">--lang takes FRA, ENG, DEU or ITA%1</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="345"/>
        <source>module inconnu &apos;%1&apos;%3 ; cette version a %2</source>
        <translation>unknown module &apos;%1&apos;%3; this version has %2</translation>
    </message>
    <message>
        <location filename="../src/cli/options.cpp" line="387"/>
        <source>%1 prend un seul utilisateur : une seule fois --user NAME</source>
        <translation>%1 takes one user: --user NAME once</translation>
    </message>
    <message>
        <location filename="../src/cli/report.cpp" line="172"/>
        <source>Utilisateurs : %1 vus, %2 changés, %3 déjà à jour, %4 nouveaux, %5 en échec</source>
        <translation>Users: %1 seen, %2 changed, %3 already up to date, %4 new, %5 failed</translation>
    </message>
    <message>
        <location filename="../src/cli/report.cpp" line="175"/>
        <source>Utilisateurs : %1 vus, %2 avec des constats, %4 nouveaux, %5 en échec</source>
        <translation>Users: %1 seen, %2 with findings, %4 new, %5 failed</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="72"/>
        <source>%1 : [%2] %3 n&apos;est pas une clé de %4%5</source>
        <translation>%1: [%2] %3 is not a key of %4%5</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="99"/>
        <source>--keys nomme %1, que %2 ne contient pas%3</source>
        <translation>--keys names %1, which %2 does not hold%3</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="241"/>
        <source>Rien ne diffère de %1 dans %2</source>
        <translation>Nothing differs from %1 in %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="252"/>
        <source>Rien n&apos;a été exporté : impossible de lire %1 : %2</source>
        <translation>nothing exported: cannot read %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="298"/>
        <source>%1 [%2] %3 : OK enregistrerait %4 ; exporté tel qu&apos;il est enregistré</source>
        <translation>%1 [%2] %3: OK would save %4; exported as it is stored</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="334"/>
        <source>--locked nomme %1, qui n&apos;est pas une valeur exportée%2</source>
        <translation>--locked names %1, which is not an exported value%2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="347"/>
        <source>--keys nomme %1, qu&apos;aucun des modules nommés n&apos;enregistre%2</source>
        <translation>--keys names %1, which none of the modules named saves%2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="369"/>
        <source>%1 n&apos;a pas été écrit : %2</source>
        <translation>%1 was not written: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/standards.cpp" line="374"/>
        <source>Standard écrit dans %1</source>
        <translation>Standard written into %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="32"/>
        <source>(instantané endommagé : il ne peut pas être restauré)</source>
        <translation>(damaged snapshot: it cannot be restored)</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="85"/>
        <source>Impossible de lire l&apos;historique %1 : %2</source>
        <translation>cannot read the history %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="106"/>
        <source>Rien n&apos;a été restauré : %1</source>
        <translation>nothing restored: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="118"/>
        <source>Instantané %1 remis dans %2 : %3 ; ce qu&apos;il a remplacé est gardé dans l&apos;instantané %4</source>
        <translation>Snapshot %1 put back in %2: %3; what it replaced is kept in snapshot %4</translation>
    </message>
    <message>
        <location filename="../src/cli/history.cpp" line="124"/>
        <source>Enlevés (absents de l&apos;instantané) : %1</source>
        <translation>Removed (not in the snapshot): %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="157"/>
        <source>%1 (voir zarvel-vars --help)</source>
        <translation>%1 (see zarvel-vars --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="181"/>
        <source>pas de zarvel.ini : cherché en %1 (la variable d&apos;environnement ZARVEL_WINDIR désigne le dossier qui le contient)</source>
        <translation>no zarvel.ini: looked for %1 (the environment variable ZARVEL_WINDIR names the folder that holds it)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="293"/>
        <source>Rien n&apos;a été fait : %1</source>
        <translation>nothing done: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="315"/>
        <source>%1 : son séparateur décimal n&apos;est pas connu (aucun OK de ses éditeurs ne l&apos;a noté) : celui de ce poste, &quot;%2&quot;, est pris (--decimal-separator, ou [Bureau] Separateur de zarvel.ini, pour tout le bureau)</source>
        <translation>%1: his decimal separator is not known (no OK of his editors noted it): this machine&apos;s, &quot;%2&quot;, is taken (--decimal-separator, or [Bureau] Separateur of zarvel.ini, for the whole office)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="380"/>
        <source>%1 ne répond pas après %2 s (un partage qui ne répond plus ?) : laissé de côté, la suite continue</source>
        <translation>%1 does not answer after %2 s (a share that no longer answers?): left out, the run goes on</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="393"/>
        <source>%1 : le travail de cet utilisateur s&apos;est arrêté sans rendre compte (état %2)</source>
        <translation>%1: the work for this user stopped without a report (status %2)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="417"/>
        <source>impossible de lister %1 : %2</source>
        <translation>cannot list %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="424"/>
        <source>%1 laissé de côté : ce n&apos;est pas un simple nom de dossier (&quot;/&quot;, &quot;\&quot;, &quot;:&quot; ou des points seuls) : ses fichiers ne sont pas touchés</source>
        <translation>skipped %1: a name that is not a plain folder name (&quot;/&quot;, &quot;\&quot;, &quot;:&quot; or dots alone): its files are not touched</translation>
    </message>
    <message>
        <source>Sans var.ini, donc à aucun utilisateur (rien n&apos;a été fait) : %1</source>
        <translation type="vanished">Without var.ini, so no user&apos;s (nothing done): %1</translation>
    </message>
    <message>
        <source>aucun dossier d&apos;utilisateur avec un var.ini dans %1</source>
        <translation type="vanished">no user folder with a var.ini in %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="374"/>
        <source>Utilisateur %1 (%2)</source>
        <translation>User %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="468"/>
        <location filename="../src/cli/command_line.cpp" line="485"/>
        <source>pas de dossier d&apos;utilisateur %1</source>
        <translation>no user folder %1</translation>
    </message>
    <message>
        <location filename="../src/cli/command_line.cpp" line="498"/>
        <source>Aucun instantané</source>
        <translation>No snapshots</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="87"/>
        <source>de l&apos;onglet &quot;%1&quot; (%2)</source>
        <translation>on tab &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="88"/>
        <source>&quot;%1&quot; de l&apos;onglet &quot;%2&quot; (%3)</source>
        <translation>&quot;%1&quot; on tab &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="99"/>
        <source> (onglet &quot;%1&quot;, %2)</source>
        <translation> (tab &quot;%1&quot;, %2)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="100"/>
        <source> (&quot;%1&quot;, onglet &quot;%2&quot;, %3)</source>
        <translation> (&quot;%1&quot;, tab &quot;%2&quot;, %3)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="134"/>
        <source>gardé hors de la fenêtre (%1)</source>
        <translation>kept off the window (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="301"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix ; l&apos;éditeur le garde sans le montrer (%3) ; OK écrirait &quot;%4&quot;</source>
        <translation>%1 = &quot;%2&quot;: matches none of its choices; the editor carries it without showing it (%3); OK would write &quot;%4&quot;</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="306"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix ; l&apos;éditeur le garde sans le montrer (%3) ; OK n&apos;écrirait aucune ligne pour lui et laisserait var.ini tel quel</source>
        <translation>%1 = &quot;%2&quot;: matches none of its choices; the editor carries it without showing it (%3); OK would write no line for it and leave var.ini as it is</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="313"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix%3 ; OK écrirait &quot;%4&quot;</source>
        <translation>%1 = &quot;%2&quot;: matches none of its choices%3; OK would write &quot;%4&quot;</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="317"/>
        <source>%1 = &quot;%2&quot; : ne correspond à aucun de ses choix%3 ; OK n&apos;écrirait aucune ligne pour lui et laisserait var.ini tel quel</source>
        <translation>%1 = &quot;%2&quot;: matches none of its choices%3; OK would write no line for it and leave var.ini as it is</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="324"/>
        <source>%1 = &quot;%2&quot; : l&apos;éditeur le garde sans le montrer (%3) ; sa case le changerait en &quot;%4&quot;, et OK le réécrit tel qu&apos;il est stocké</source>
        <translation>%1 = &quot;%2&quot;: the editor carries it without showing it (%3); its box would turn it into &quot;%4&quot;, and OK writes it back as stored</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="330"/>
        <source>%1 = &quot;%2&quot; : sa case %3 le change en &quot;%4&quot; quand on la quitte ; OK l&apos;écrit tel qu&apos;il est stocké, sauf si la case est visitée</source>
        <translation>%1 = &quot;%2&quot;: its box %3 turns it into &quot;%4&quot; when left; OK writes it as stored unless the box is visited</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="337"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3), et OK le réécrit tel qu&apos;il est stocké</source>
        <translation>%1 = &quot;%2&quot;: not a number; the editor carries it without showing it (%3), and OK writes it back as stored</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="341"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le refuse tant qu&apos;il n&apos;est pas corrigé ; OK l&apos;écrit tel qu&apos;il est stocké, sauf si la case est visitée</source>
        <translation>%1 = &quot;%2&quot;: not a number: its box %3 refuses it until it is corrected; OK writes it as stored unless the box is visited</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="349"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3) : --write n&apos;enregistre rien, et OK propose de remettre sa valeur par défaut d&apos;origine &quot;%4&quot; (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: not a number; the editor carries it without showing it (%3): --write saves nothing, and OK offers to put back its built-in default &quot;%4&quot; (its LISP line would carry the text as code)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="356"/>
        <source>%1 = &quot;%2&quot; : pas un nombre ; l&apos;éditeur le garde sans le montrer (%3) : --write n&apos;enregistre rien, et OK propose de remettre sa valeur par défaut (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: not a number; the editor carries it without showing it (%3): --write saves nothing, and OK offers to put back its default (its LISP line would carry the text as code)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="364"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le change en &quot;%4&quot; quand on la quitte, et OK et --write n&apos;enregistrent rien tant qu&apos;elle ne contient pas un nombre (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: not a number: its box %3 turns it into &quot;%4&quot; when left, and OK and --write save nothing until it holds a number (its LISP line would carry the text as code)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="370"/>
        <source>%1 = &quot;%2&quot; : pas un nombre : sa case %3 le refuse, et OK et --write n&apos;enregistrent rien tant qu&apos;elle ne contient pas un nombre (sa ligne LISP porterait le texte comme du code)</source>
        <translation>%1 = &quot;%2&quot;: not a number: its box %3 refuses it, and OK and --write save nothing until it holds a number (its LISP line would carry the text as code)</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="381"/>
        <source>%1 contient %2 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 holds %2 characters: only the first 254 are read, and OK writes them back cut</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="385"/>
        <source>%1, non montré, contient %2 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1, not shown, holds %2 characters: only the first 254 are read, and OK writes them back cut</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="391"/>
        <source>%1 %2 contient %3 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 %2 holds %3 characters: only the first 254 are read, and OK writes them back cut</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="395"/>
        <source>%1 %2, non montré, contient %3 caractères : seuls les 254 premiers sont lus, et OK les réécrit coupés</source>
        <translation>%1 %2, not shown, holds %3 characters: only the first 254 are read, and OK writes them back cut</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="403"/>
        <source>%1 = &quot;%2&quot; : le standard du bureau le fixe à &quot;%3&quot; ; l&apos;éditeur montre &quot;%3&quot;, et OK et --write l&apos;écrivent</source>
        <translation>%1 = &quot;%2&quot;: the office standard sets it to &quot;%3&quot;; the editor shows &quot;%3&quot;, and OK and --write write it</translation>
    </message>
    <message>
        <location filename="../src/core/check.cpp" line="407"/>
        <source>%1 = &quot;%2&quot; %4 : le standard du bureau le fixe à &quot;%3&quot; ; l&apos;éditeur montre &quot;%3&quot;, et OK et --write l&apos;écrivent</source>
        <translation>%1 = &quot;%2&quot; %4: the office standard sets it to &quot;%3&quot;; the editor shows &quot;%3&quot;, and OK and --write write it</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="20"/>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>not an ordinary file</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="22"/>
        <source>Le lien symbolique %1 mène à un fichier absent (%2)</source>
        <translation>The symbolic link %1 leads to a missing file (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="24"/>
        <source>Le lien symbolique %1 mène à un fichier absent</source>
        <translation>The symbolic link %1 leads to a missing file</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="26"/>
        <source>propriétaire du fichier impossible à reporter (%1)</source>
        <translation>the file&apos;s owner cannot be kept (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="28"/>
        <source>droits du fichier impossibles à reporter (%1)</source>
        <translation>the file&apos;s permissions cannot be kept (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="30"/>
        <source>propriétaire du dossier %1 introuvable (%2)</source>
        <translation>the owner of the folder %1 cannot be determined (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="32"/>
        <source>le dossier %1 est un lien : un administrateur n&apos;écrit pas à travers lui</source>
        <translation>the folder %1 is a link: an administrator does not write through it</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="35"/>
        <source>%1 n&apos;est pas un dossier</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="37"/>
        <source>impossible d&apos;agir avec les droits du propriétaire de %1</source>
        <translation>cannot act with the rights of the owner of %1</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="39"/>
        <source>le dossier %1 appartient à root mais d&apos;autres comptes peuvent y écrire : un administrateur n&apos;y agit pas (donnez-le à son utilisateur avec chown, ou retirez l&apos;écriture au groupe et aux autres avec chmod go-w)</source>
        <translation>the folder %1 belongs to root but other accounts may write in it: an administrator does not act there (give it to its user with chown, or take the group&apos;s and others&apos; write permission away with chmod go-w)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="44"/>
        <source>tenu par un autre enregistrement : attente abandonnée</source>
        <translation>held by another save: waiting given up</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="46"/>
        <source>tenu par un autre enregistrement depuis plus de %1 s</source>
        <translation>held by another save for more than %1 s</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="48"/>
        <source>Verrou %1 : %2</source>
        <translation>Lock %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="50"/>
        <source>Un dossier porte le nom de ce fichier.</source>
        <translation>A folder stands where this file should be.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="52"/>
        <source>Permission refusée.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="54"/>
        <source>Le support est en lecture seule.</source>
        <translation>The medium is read-only.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="56"/>
        <source>Chemin d&apos;accès trop long (%1 octets).</source>
        <translation>Path too long (%1 bytes).</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="58"/>
        <source>Le disque est plein.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="60"/>
        <source>Chemin d&apos;accès introuvable.</source>
        <translation>Path not found.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="62"/>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="64"/>
        <source>Erreur d&apos;écriture</source>
        <translation>Write error</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="66"/>
        <source>Erreur d&apos;écriture (%1)</source>
        <translation>Write error (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="68"/>
        <source>l&apos;historique %1 ne peut pas garder les fichiers remplacés (%2) : rien n&apos;a été remplacé</source>
        <translation>the history %1 cannot keep the replaced files (%2): nothing was replaced</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="72"/>
        <source>pas d&apos;instantané %1 dans %2</source>
        <translation>no snapshot %1 in %2</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="74"/>
        <source>l&apos;instantané %1 de %2 est endommagé : il ne peut pas être restauré</source>
        <translation>snapshot %1 of %2 is damaged: it cannot be restored</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="76"/>
        <source>Le fichier deviendrait trop grand (%1 octets ; le programme n&apos;en lit pas plus de %2 Mio)</source>
        <translation>The file would become too large (%1 bytes; the program reads no more than %2 MiB)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="80"/>
        <source>La valeur de %1 (« %2 ») n&apos;est pas un nombre : elle entrerait telle quelle dans le code LISP de %3.</source>
        <translation>The value of %1 (&quot;%2&quot;) is not a number: it would go as it is into the LISP code of %3.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="83"/>
        <source>Ce n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique ?)</source>
        <translation>This is not an ordinary file (a folder, a pipe or a device?)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="86"/>
        <source>Fichier trop grand (%1 octets ; le programme n&apos;en lit pas plus de %2 Mio)</source>
        <translation>File too large (%1 bytes; the program reads no more than %2 MiB)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="89"/>
        <source>Lecture du fichier impossible</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="91"/>
        <source>Lecture du fichier impossible (%1)</source>
        <translation>The file cannot be read (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="93"/>
        <source>Lecture du fichier impossible (lien symbolique vers un fichier absent)</source>
        <translation>The file cannot be read (symbolic link to a missing file)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="96"/>
        <source>fichier absent</source>
        <translation>no such file</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="98"/>
        <source>fichier de plus de %1 Mio</source>
        <translation>file larger than %1 MiB</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="100"/>
        <source>lecture impossible</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="102"/>
        <source>lecture impossible (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="104"/>
        <source>lecture impossible (lien symbolique vers un fichier absent)</source>
        <translation>cannot be read (symbolic link to a missing file)</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="108"/>
        <source>zarvel.ini ne désigne aucun dossier des variables : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini names no variables folder: it needs the key Variables of the section [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="111"/>
        <source>zarvel.ini ne désigne aucun dossier des variables (%1) : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini names no variables folder (%1): it needs the key Variables of the section [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="114"/>
        <source>zarvel.ini ne désigne aucun dossier des variables (%1 : %2) : il faut la clé Variables de la section [Chemins].</source>
        <translation>zarvel.ini names no variables folder (%1: %2): it needs the key Variables of the section [Chemins].</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="118"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>The user name &quot;%1&quot; of zarvel.ini is not a plain folder name: it may hold neither a separator nor &quot;..&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="122"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini (%2) n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>The user name &quot;%1&quot; of zarvel.ini (%2) is not a plain folder name: it may hold neither a separator nor &quot;..&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="125"/>
        <source>Le nom d&apos;utilisateur « %1 » de zarvel.ini (%2 : %3) n&apos;est pas un simple nom de dossier : il ne peut contenir ni séparateur ni « .. ».</source>
        <translation>The user name &quot;%1&quot; of zarvel.ini (%2: %3) is not a plain folder name: it may hold neither a separator nor &quot;..&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="172"/>
        <source>Le fichier %1 ne peut pas être lu :</source>
        <translation>The file %1 cannot be read:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="177"/>
        <source>Les valeurs affichées sont celles par défaut, pas les vôtres : rien ne sera enregistré.</source>
        <translation>The values shown are the defaults, not yours: nothing will be saved.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="197"/>
        <source>Rien n&apos;a été enregistré.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="200"/>
        <source>Les fichiers %1 et var.ini ont été écrits, mais le dossier %2 n&apos;a pas pu être synchronisé sur le disque :</source>
        <translation>The files %1 and var.ini were written, but the folder %2 could not be synchronised to the disk:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="205"/>
        <source>Une coupure de courant pourrait encore ramener les anciens fichiers.</source>
        <translation>A power cut could still bring back the old files.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="210"/>
        <source>Le fichier %1 a été écrit, mais %2 n&apos;a pas pu être mis à jour :</source>
        <translation>The file %1 was written, but %2 could not be updated:</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="214"/>
        <source>L&apos;éditeur montrera les anciennes valeurs à sa prochaine ouverture.</source>
        <translation>The editor will show the old values the next time it opens.</translation>
    </message>
    <message>
        <location filename="../src/core/messages.cpp" line="217"/>
        <source>Impossible d&apos;écrire le fichier %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="200"/>
        <source>Installation : le standard du bureau %1 ne peut pas être lu (%2) : les éditeurs font comme sans standard</source>
        <translation>Installation: the office standard %1 cannot be read (%2): the editors work as without a standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="205"/>
        <source>Installation : le standard du bureau %1 a une section [%2] qui n&apos;est celle d&apos;aucun module : les éditeurs font comme sans standard</source>
        <translation>Installation: the office standard %1 has a section [%2] that is no module&apos;s: the editors work as without a standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="209"/>
        <source>Installation : le standard du bureau %1 nomme [%2] %3, qui n&apos;est pas une clé de ce module : les éditeurs font comme sans standard</source>
        <translation>Installation: the office standard %1 names [%2] %3, which is not a key of that module: the editors work as without a standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="213"/>
        <source>Installation : dans le standard du bureau %1, [%2] %3 dépasse 254 caractères : les éditeurs font comme sans standard</source>
        <translation>Installation: in the office standard %1, [%2] %3 is longer than 254 characters: the editors work as without a standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="217"/>
        <source>Installation : la section [Locked] du standard du bureau %1 nomme %2, qui n&apos;est la section d&apos;aucun module : les éditeurs font comme sans standard</source>
        <translation>Installation: the [Locked] section of the office standard %1 names %2, which is no module&apos;s section: the editors work as without a standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="223"/>
        <source>Installation : le standard du bureau %1 verrouille [%2] %3 sans lui donner de valeur : les éditeurs font comme sans standard</source>
        <translation>Installation: the office standard %1 locks [%2] %3 without giving it a value: the editors work as without a standard</translation>
    </message>
    <message>
        <location filename="../src/core/office_standard.cpp" line="228"/>
        <source>Installation : dans le standard du bureau %1, [%2] %3 = &quot;%4&quot; est une valeur que l&apos;éditeur refuse : les éditeurs font comme sans standard</source>
        <translation>Installation: in the office standard %1, [%2] %3 = &quot;%4&quot; is a value the editor refuses: the editors work as without a standard</translation>
    </message>
</context>
<context>
    <name>zarvel::ui</name>
    <message>
        <location filename="../src/app/startup.cpp" line="126"/>
        <source>%1 ne peut pas être lu : %2.

Le programme cherche zarvel.ini dans le dossier %3 : sans lui, il ne trouve ni l&apos;installation ni les réglages de l&apos;utilisateur.

Arrêter le programme ?</source>
        <translation>%1 cannot be read: %2.

The program looks for zarvel.ini in the folder %3: without it, it finds neither the installation nor the user&apos;s settings.

End the program?</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="28"/>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <location filename="../src/dialogs/dialog_frame.cpp" line="29"/>
        <location filename="../src/ui/editor_form.cpp" line="182"/>
        <source>A propos</source>
        <translation>About</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 est introuvable : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 not found: the captions of this window stay empty.

End the program?</translation>
    </message>
    <message>
        <source>%1 ne peut pas être lu : les libellés de cette fenêtre restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 cannot be read: the captions of this window stay empty.

End the program?</translation>
    </message>
    <message>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après restent vides.

Arrêter le programme ?</source>
        <translation type="vanished">%1 has only %2 lines: the captions of this window that come after them stay empty.

End the program?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="120"/>
        <source>Fixé par le bureau : ne peut pas être changé ici</source>
        <translation>Set by the office: cannot be changed here</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="185"/>
        <source>Historique…</source>
        <translation>History…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="212"/>
        <source>Certains réglages sont fixés par le bureau.</source>
        <translation>Some settings are set by the office.</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="245"/>
        <source>Les modifications de cette fenêtre ne sont pas enregistrées.

Quitter sans les enregistrer ?</source>
        <translation>The changes in this window are not saved.

Leave without saving them?</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="665"/>
        <source>(non enregistré)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="687"/>
        <source>(vide)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="719"/>
        <source>Avant l&apos;enregistrement du %1 par %2 (%3)</source>
        <translation>Before the save on %1 by %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/ui/editor_form.cpp" line="795"/>
        <source>La valeur de %1 enregistrée dans var.ini, « %2 », n&apos;est pas un nombre : elle ne peut pas être écrite dans %3. Ce réglage n&apos;est pas affiché dans cette fenêtre.

Enregistrer sa valeur par défaut, %4, à la place ?</source>
        <translation>The value of %1 stored in var.ini, &quot;%2&quot;, is not a number: it cannot be written to %3. This setting is not shown in this window.

Save its default value, %4, instead?</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="103"/>
        <source>mm papier</source>
        <translation>mm on paper</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="104"/>
        <source>Unités du dessin</source>
        <translation>Drawing units</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="207"/>
        <source>Valeurs</source>
        <translation>Values</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="235"/>
        <source>Type de flèche</source>
        <translation>Arrow type</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="292"/>
        <location filename="../src/modules/maps/tables.cpp" line="106"/>
        <location filename="../src/modules/prefa/tables.cpp" line="87"/>
        <location filename="../src/modules/ripa/tables.cpp" line="78"/>
        <location filename="../src/ui/form_widgets.cpp" line="241"/>
        <source>Longueur de la flèche</source>
        <translation>Arrow length</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="293"/>
        <location filename="../src/modules/maps/tables.cpp" line="107"/>
        <location filename="../src/modules/prefa/tables.cpp" line="88"/>
        <location filename="../src/modules/ripa/tables.cpp" line="79"/>
        <location filename="../src/ui/form_widgets.cpp" line="242"/>
        <source>Largeur de la flèche</source>
        <translation>Arrow width</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="294"/>
        <location filename="../src/modules/maps/tables.cpp" line="108"/>
        <location filename="../src/modules/prefa/tables.cpp" line="89"/>
        <location filename="../src/modules/ripa/tables.cpp" line="80"/>
        <location filename="../src/ui/form_widgets.cpp" line="243"/>
        <source>Largeur de la marque</source>
        <translation>Mark width</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="295"/>
        <location filename="../src/modules/maps/tables.cpp" line="109"/>
        <location filename="../src/modules/prefa/tables.cpp" line="90"/>
        <location filename="../src/modules/ripa/tables.cpp" line="81"/>
        <location filename="../src/ui/form_widgets.cpp" line="244"/>
        <source>Epaisseur de la marque</source>
        <translation>Mark thickness</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="247"/>
        <source>Aperçu de la flèche</source>
        <translation>Arrow preview</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="307"/>
        <location filename="../src/modules/maps/tables.cpp" line="113"/>
        <location filename="../src/ui/form_widgets.cpp" line="264"/>
        <source>Largeur de l&apos;attache</source>
        <translation>Attachment width</translation>
    </message>
    <message>
        <location filename="../src/modules/armature/tables.cpp" line="310"/>
        <location filename="../src/modules/prefa/tables.cpp" line="97"/>
        <location filename="../src/modules/ripa/tables.cpp" line="86"/>
        <location filename="../src/ui/form_widgets.cpp" line="265"/>
        <source>Largeur du raccord</source>
        <translation>Connector width</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="269"/>
        <source>Aperçu de l&apos;attache</source>
        <translation>Attachment preview</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="270"/>
        <source>Aperçu du raccord</source>
        <translation>Connector preview</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="277"/>
        <source>Flèche : No de couleur</source>
        <translation>Arrow: Colour no.</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="278"/>
        <source>Attache : No de couleur</source>
        <translation>Attachment: Colour no.</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="279"/>
        <source>Raccord : No de couleur</source>
        <translation>Connector: Colour no.</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="290"/>
        <source>No de couleur</source>
        <translation>Colour no.</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="340"/>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="341"/>
        <source>Effacer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="347"/>
        <source>%1 - Ajouter</source>
        <translation>%1 - Add</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="348"/>
        <source>%1 - Effacer</source>
        <translation>%1 - Delete</translation>
    </message>
    <message>
        <location filename="../src/ui/form_widgets.cpp" line="363"/>
        <source>Un autre enregistrement de ces fichiers est en cours : celui-ci attend qu&apos;il soit fini.</source>
        <translation>Another save of these files is at work: this one waits until it is done.</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="187"/>
        <source>Flèche : Tête ouverte avec marque</source>
        <translation>Arrow: open head with mark</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="188"/>
        <source>Flèche : Tête fermée avec marque</source>
        <translation>Arrow: closed head with mark</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="189"/>
        <source>Flèche : Tête pleine avec marque</source>
        <translation>Arrow: filled head with mark</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="190"/>
        <source>Flèche : Tête ouverte sans marque</source>
        <translation>Arrow: open head without mark</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="191"/>
        <source>Flèche : Tête fermée sans marque</source>
        <translation>Arrow: closed head without mark</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="192"/>
        <source>Flèche : Tête pleine sans marque</source>
        <translation>Arrow: filled head without mark</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="205"/>
        <source>Bâton : rond plein</source>
        <translation>Stick: filled circle</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="206"/>
        <source>Bâton : rond vide</source>
        <translation>Stick: hollow circle</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="207"/>
        <source>Bâton : barre</source>
        <translation>Stick: bar</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="223"/>
        <source>Attache : croix</source>
        <translation>Attachment: cross</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="224"/>
        <source>Attache : rond vide</source>
        <translation>Attachment: hollow circle</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="225"/>
        <source>Attache : rond plein</source>
        <translation>Attachment: filled circle</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="226"/>
        <source>Raccord : croix</source>
        <translation>Connector: cross</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="227"/>
        <source>Raccord : rond vide</source>
        <translation>Connector: hollow circle</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="228"/>
        <source>Raccord : rond plein</source>
        <translation>Connector: filled circle</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="263"/>
        <source>Numéro de la pastille vertical</source>
        <translation>Bar-mark number upright</translation>
    </message>
    <message>
        <location filename="../src/ui/style_pickers.cpp" line="264"/>
        <source>Numéro de la pastille normal</source>
        <translation>Bar-mark number normal</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="44"/>
        <source>%1 est introuvable : cette fenêtre montre ses libellés de conception.

Arrêter le programme ?</source>
        <translation>%1 not found: this window shows its design captions.

Stop the program?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="51"/>
        <source>%1 ne peut pas être lu : cette fenêtre montre ses libellés de conception.

Arrêter le programme ?</source>
        <translation>%1 cannot be read: this window shows its design captions.

Stop the program?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="59"/>
        <source>%1 n&apos;a qu&apos;une ligne : les libellés de cette fenêtre sont ceux de sa conception.

Arrêter le programme ?</source>
        <translation>%1 has only one line: the captions of this window are its design captions.

Stop the program?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="65"/>
        <source>%1 n&apos;a que %2 lignes : les libellés de cette fenêtre qui viennent après sont ceux de sa conception.

Arrêter le programme ?</source>
        <translation>%1 has only %2 lines: the captions of this window that come after them are its design captions.

Stop the program?</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="100"/>
        <source>Veuillez entrer une valeur numérique.</source>
        <translation>Please enter a numeric value.</translation>
    </message>
    <message>
        <location filename="../src/ui/context.cpp" line="105"/>
        <source>Valeur incorrecte</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>zarvel::ui::ConflictDialog</name>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="43"/>
        <source>Depuis l&apos;ouverture de cette fenêtre, ces réglages que vous avez changés ont été enregistrés ailleurs avec une autre valeur (une autre fenêtre, un script ou l&apos;administrateur). Choisissez pour chacun la valeur à garder.</source>
        <translation>Since this window was opened, these settings that you changed have been saved elsewhere with another value (another window, a script or the administrator). Choose for each one the value to keep.</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="54"/>
        <source>Onglet</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="55"/>
        <source>Réglage</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="56"/>
        <source>Votre valeur</source>
        <translation>Your value</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="57"/>
        <source>Valeur enregistrée</source>
        <translation>Saved value</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="97"/>
        <source>Garder toutes les miennes</source>
        <translation>Keep all mine</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="100"/>
        <source>Prendre toutes les enregistrées</source>
        <translation>Take all saved ones</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="102"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/ui/conflict_dialog.cpp" line="105"/>
        <source>Revenir à l&apos;éditeur</source>
        <translation>Back to the editor</translation>
    </message>
</context>
<context>
    <name>zarvel::ui::HistoryDialog</name>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="38"/>
        <source>Aucun enregistrement antérieur de ces réglages n&apos;est gardé.</source>
        <translation>No earlier save of these settings is kept.</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="40"/>
        <source>Les réglages de cette fenêtre avant chacun des enregistrements gardés, du plus récent au plus ancien. Choisissez-en un pour remettre ses valeurs dans la fenêtre : rien n&apos;est enregistré avant OK.</source>
        <translation>The settings of this window before each of the kept saves, from newest to oldest. Choose one to put its values back in the window: nothing is saved before OK.</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="49"/>
        <source>Enregistrements gardés</source>
        <translation>Kept saves</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="61"/>
        <source>Reprendre ces valeurs</source>
        <translation>Use these values</translation>
    </message>
    <message>
        <location filename="../src/ui/history_dialog.cpp" line="65"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
