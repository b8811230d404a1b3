/*
 * Declares display texts that combine the establishment table with the queries for its address and
 * web details.
 */
#pragma once

#include "school/etablissement/Etablissement.h"
#include "school/requetes/RequetesEtablissement.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The texts of establishments.
class TRequetesVisuEtablissement : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuEtablissement, TRequetesViVUR)
public:
    // Both objects are kept by reference and must outlive this one.
    TRequetesVisuEtablissement(TXiEtablissement &AEtablissements, TRequetesEtablissement &ARequetes)
        : FEtablissements(AEtablissements), FRequetes(ARequetes) {}

    QString StrNom(uint32_t AEtablissement) const;
    QString StrNumeroRNE(uint32_t AEtablissement) const;
    // Trimmed.
    QString StrVille(uint32_t AEtablissement) const;
    // Trimmed like the town; "" for a missing establishment.
    QString StrEMail(uint32_t AEtablissement) const;
    // ["RNE - "]["acronym "]name[" - town"], the parts untrimmed.
    QString StrNomComplet(uint32_t AEtablissement, bool AAvecRNE, bool AAvecVille) const;

private:
    // Checked first by the texts, before FRequetes is asked for anything.
    TXiEtablissement &FEtablissements;
    TRequetesEtablissement &FRequetes;
};
