#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TParametresGrille;
class TXiService;
class TXiMatiere;
class TXiSousMatiere;
class TRequetesVisuProfesseur;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;

// The name of a marking service: its subject or sub-subject, class and group.
class TRequetesVisuServiceNotation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuServiceNotation, TRequetesViVUR)
public:
    TRequetesVisuServiceNotation(TParametresGrille &, TXiService &AServices, TXiMatiere &AMatieres,
                                 TXiSousMatiere &ASousMatieres, TRequetesVisuProfesseur &,
                                 TRequetesVisuClasse &AClasses, TRequetesVisuGroupe &AGroupes)
        : FServices(AServices), FMatieres(AMatieres), FSousMatieres(ASousMatieres),
          FClasses(AClasses), FGroupes(AGroupes) {}

    // The subject's label for a subject service, else the sub-subject's, trimmed.
    QString StrMatiereService(uint32_t AService) const;
    // "%s (Matière)" or "%s (Sous-Matière)", then " > " and the class, " > " and the group.
    QString StrService(uint32_t AService) const;

private:
    TXiService &FServices;
    TXiMatiere &FMatieres;
    TXiSousMatiere &FSousMatieres;
    TRequetesVisuClasse &FClasses;
    TRequetesVisuGroupe &FGroupes;
};
