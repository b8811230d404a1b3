#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/QCM.h"

#include <QString>

#include <cstdint>

class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;

// The owner of a questionnaire: a teacher, a staff member or a publisher.
class TRequetesVisuQCM : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuQCM, TRequetesViVUR)
public:
    TRequetesVisuQCM(TXiQCM &AQCM, TXiQCMEditeur &AEditeurs, TRequetesVisuPersonnel &APersonnels,
                     TRequetesVisuProfesseur &AProfesseurs)
        : FQCM(AQCM), FEditeurs(AEditeurs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {}

    // A person in MNP_Nom_Prenom, a publisher by its name.
    QString StrProprietaire(uint32_t AQCM) const;

private:
    TXiQCM &FQCM;
    TXiQCMEditeur &FEditeurs;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuProfesseur &FProfesseurs;
};
