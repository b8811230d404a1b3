#pragma once

#include "queries/personnes/RequetesVisuCivilite.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/ModeNomEtPrenom.h"

#include <QString>

#include <cstdint>

// The texts of staff members kept only for history.
class TRequetesVisuPersonnelHistorique : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPersonnelHistorique, TRequetesViVUR)
public:
    TRequetesVisuPersonnelHistorique(TXiPersonnelHistorique &APersonnels,
                                     TXiFonctionPersonnel &AFonctions,
                                     TRequetesVisuCivilite &ACivilites)
        : FPersonnels(APersonnels), FFonctions(AFonctions), FCivilites(ACivilites) {}

    QString StrNom(const TypePersonnelHistorique &APersonnel, TypeModeNomEtPrenom AMode) const;
    QString StrNom(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const;
    QString StrFonction(uint32_t APersonnel) const;
    // " (function)" after the name only when both are non-empty.
    QString StrNomEtFonction(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const;

private:
    TXiPersonnelHistorique &FPersonnels;
    TXiFonctionPersonnel &FFonctions;
    TRequetesVisuCivilite &FCivilites;
};
