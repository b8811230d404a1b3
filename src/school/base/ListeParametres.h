#pragma once

// The parameter blocks of a school base, in creation order: position, field (the class
// without its leading T), then what the constructor receives. A REEL entry names the
// class's header; an ATTENTE entry is made as a stand-in of the same name in EnAttente.
// Turning an entry real: ATTENTE(n, Nom, …) becomes REEL(n, Nom, "school/…/Nom.h", …).
// The guard test fails while a pending entry's class is defined under src/.
// clang-format off
#define TAV_LISTE_PARAMETRES(REEL, ATTENTE) \
    REEL(1, ParametresAbsenceEleve, "school/parametres/ParametresAbsenceEleve.h") \
    REEL(2, ParametresArchivage, "school/parametres/ParametresArchivage.h") \
    REEL(3, ParametresArchivageDodudadiv, "school/parametres/ParametresArchivage.h") \
    REEL(4, ParametresBrevet, "school/parametres/ParametresBrevet.h") \
    REEL(5, ParametresContact, "school/parametres/ParametresContact.h") \
    REEL(6, ParametresDEP, "school/parametres/ParametresDEP.h") \
    REEL(7, ParametresExportNotanet, "school/parametres/ParametresExportNotanet.h") \
    REEL(8, ParametresGEP, "school/parametres/ParametresGEP.h") \
    REEL(9, ParametresGrille, "school/parametres/ParametresGrille.h") \
    REEL(10, ParametresAnnee, "school/parametres/ParametresAnnee.h", ParametresGrille) \
    REEL(11, ParametresCalculateur, "school/parametres/ParametresCalculateur.h", ParametresGrille) \
    REEL(12, ParametresConfiguration, "school/parametres/ParametresConfiguration.h", ParametresAnnee, ParametresGrille) \
    REEL(13, ParametresIdentite, "school/parametres/ParametresIdentite.h") \
    REEL(14, ParametresImpression, "school/parametres/ParametresImpression.h") \
    REEL(15, ParametresLibelle, "school/parametres/ParametresLibelle.h") \
    REEL(16, ParametresDodudadiv, "school/parametres/ParametresDodudadiv.h") \
    REEL(17, ParametresNotation, "school/parametres/ParametresNotation.h") \
    REEL(18, ParametresPrevisionnel, "school/parametres/ParametresPrevisionnel.h") \
    REEL(19, ParametresVelmar, "school/parametres/ParametresVelmar.h") \
    REEL(20, ParametresPropriete, "school/parametres/ParametresPropriete.h") \
    REEL(21, ParametresRencontres, "school/parametres/ParametresRencontres.h") \
    REEL(22, ParametresRessources, "school/parametres/ParametresRessources.h") \
    REEL(23, ParametresSauvegarde, "school/parametres/ParametresSauvegarde.h") \
    REEL(24, ParametresSauvegardeDodudadiv, "school/parametres/ParametresSauvegarde.h") \
    REEL(25, ParametresSite, "school/parametres/ParametresSite.h") \
    REEL(26, ParametresStatistiques, "school/parametres/ParametresStatistiques.h") \
    REEL(27, ParametresTachesAuto, "school/parametres/ParametresTachesAuto.h") \
    /* fin */
// clang-format on

// The order of the new-base values, and what each block receives: RIEN, PAYS (the
// country defaults kept from construction), GRILLE (the grid record). The grid comes
// before the year, which reads it.
// clang-format off
#define TAV_ORDRE_NOUVELLE_BASE(X) \
    X(ParametresAbsenceEleve, PAYS) \
    X(ParametresGrille, GRILLE) \
    X(ParametresAnnee, PAYS) \
    X(ParametresBrevet, RIEN) \
    X(ParametresCalculateur, PAYS) \
    X(ParametresConfiguration, PAYS) \
    X(ParametresContact, PAYS) \
    X(ParametresDEP, RIEN) \
    X(ParametresExportNotanet, RIEN) \
    X(ParametresGEP, RIEN) \
    X(ParametresIdentite, RIEN) \
    X(ParametresImpression, PAYS) \
    X(ParametresLibelle, RIEN) \
    X(ParametresDodudadiv, RIEN) \
    X(ParametresNotation, PAYS) \
    X(ParametresPrevisionnel, RIEN) \
    X(ParametresVelmar, RIEN) \
    X(ParametresPropriete, RIEN) \
    X(ParametresRencontres, RIEN) \
    X(ParametresRessources, PAYS) \
    X(ParametresSite, GRILLE) \
    X(ParametresStatistiques, PAYS) \
    X(ParametresTachesAuto, RIEN) \
    X(ParametresArchivage, RIEN) \
    X(ParametresArchivageDodudadiv, RIEN) \
    X(ParametresSauvegarde, RIEN) \
    X(ParametresSauvegardeDodudadiv, RIEN) \
    /* fin */
// clang-format on
