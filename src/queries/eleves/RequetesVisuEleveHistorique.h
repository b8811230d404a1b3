#pragma once

#include "school/familles/EleveHistorique.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/FormatageNomPrenomIndividu.h"

#include <QString>

// The names of pupils kept for history.
class TRequetesVisuEleveHistorique : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuEleveHistorique, TRequetesViVUR)
public:
    explicit TRequetesVisuEleveHistorique(TXiEleveHistorique &) {}

    // Without civility; only the record form exists.
    static QString StrNom(const TypeEleveHistorique &AEleve, TypeModeNomEtPrenom AMode) {
        return NomPrenomSelonMode(AEleve.Nom, {AEleve.Prenom}, QString(), AMode);
    }
};
