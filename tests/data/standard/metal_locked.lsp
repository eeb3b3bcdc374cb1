(setq xm_typ_layer 1) ;Type de dessin du métal - une couche unique
(setq xm_lay_metal "Metal_std") ;Nom de la couche du profilé
(setq xm_lay_axes "Metal_axes") ;Nom de la couche de l'axe
(setq xm_lay_vu "Metal_vu") ;Nom de la couche des traits vus
(setq xm_lay_cach "Metal_cache") ;Nom de la couche des traits cachés
(setq xm_co_metal 6) ;Couleur de la couche du profilé
(setq xm_co_axes 1) ;Couleur de la couche de l'axe
(setq xm_co_vu 3) ;Couleur de la couche des traits vus
(setq xm_co_cach 7) ;Couleur de la couche des traits cachés
(setq xm_tl_metal "Continuous") ;Type de ligne de la couche du profilé
(setq xm_tl_axes "Axes") ;Type de ligne de la couche de l'axe
(setq xm_tl_vu "Continuous") ;Type de ligne de la couche des traits vus
(setq xm_tl_cach "Cache") ;Type de ligne de la couche des traits cachés
