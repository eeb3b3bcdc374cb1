(setq sens 0) ;Sens de pose - Normal
(setq ecart 30) ;Ecart minimum [cm]
(setq hauteur 50) ;Hauteur du texte [cm]
(setq calque "Cotes") ;Calque des cotes
(setq nappe "Inf") ;Nappe choisie
(setq cotat 1) ;Cotation - Active
;Liste des commentaires proposés
(setq lst_comm (list "Attentes" "Voir coupe A-A" ))
