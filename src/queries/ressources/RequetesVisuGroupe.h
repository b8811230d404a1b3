#pragma once

#include "queries/personnes/RequetesVisuProfesseur.h"
#include "school/classes/Groupe.h"
#include "school/familles/RelationClassePP.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>

// The two names a group carries: its name in this product and in the sibling product.
class TRequetesVisuGroupe : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuGroupe, TRequetesViVUR)
public:
    // Only the groups are read.
    TRequetesVisuGroupe(TXiGroupe &AGroupes, TRequetesGroupe &, TXiRelationClassePP &,
                        TRequetesVisuProfesseur &)
        : FGroupes(AGroupes) {}

    QString StrNomTav(uint32_t AGroupe) const;
    // "[%s]" with ACrochets, around whatever is stored ("[]" for an empty name).
    QString StrNomDorvane(uint32_t AGroupe, bool ACrochets) const;
    // Missing groups skipped; with two numbers or more and ADernierSeparateur other than
    // ASeparateur, the last separator of the text becomes ADernierSeparateur.
    QString StrNomsTav(std::span<const uint32_t> AGroupes, const QString &ASeparateur,
                       const QString &ADernierSeparateur) const;

private:
    TXiGroupe &FGroupes;
};
