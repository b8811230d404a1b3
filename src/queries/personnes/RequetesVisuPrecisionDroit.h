#pragma once

#include "school/personnels/CopieUtilisateur.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/ModeNomEtPrenom.h"

#include <QString>

#include <cstdint>

class TXiCopieGroupeUtilisateur;
class TXiProfesseur;
class TXiAutorisationProfesseur;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;

// Who holds a detailed right on a course, a room or an item of equipment, as a text. It only
// writes names: whether someone may act is the rights' question, not this one's.
class TRequetesVisuPrecisionDroit : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPrecisionDroit, TRequetesViVUR)
public:
    TRequetesVisuPrecisionDroit(TXiPrecisionDroit &APrecisions, TXiCopieUtilisateur &AUtilisateurs,
                                TXiCopieGroupeUtilisateur &, TXiProfesseur &,
                                TXiAutorisationProfesseur &, TRequetesVisuPersonnel &APersonnels,
                                TRequetesVisuProfesseur &AProfesseurs)
        : FPrecisions(APrecisions), FUtilisateurs(AUtilisateurs), FPersonnels(APersonnels),
          FProfesseurs(AProfesseurs) {}

    // The users, teachers and staff holding that right on that target, in the order of the
    // table's target index, joined by ", "; groups and profiles are skipped.
    QString StrBeneficiaires(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur,
                             uint32_t ASur, TypeModeNomEtPrenom AMode) const;

private:
    TXiPrecisionDroit &FPrecisions;
    TXiCopieUtilisateur &FUtilisateurs;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuProfesseur &FProfesseurs;
};
