#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"

#include <QString>
#include <cstdint>

// A document a teacher attaches to contents and works: one per label, address and kiosk
// data for each teacher.
struct TypeDocumentJoint {
    uint32_t Ident;
    TypeLienExterne LienExterne;
    uint32_t NumeroProfesseur; // the owner, required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDocumentJoint, TAV_CHAMP(Ident), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(NumeroProfesseur))

class TXiDocumentJoint_Base : public TXiClientServeur<TypeDocumentJoint> {
    TAV_CLASSE_XI(TXiDocumentJoint_Base, TXiClientServeur_)
public:
    TXiDocumentJoint_Base(TXiFichierExterne &AFichiers, TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiers;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeDocumentJoint>;
    TIndex *FIndexProfesseur; // unique
    TIndex *FIndexFichier;
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
    TAV_CLASSE_XI(TXiDocumentJoint, TXiDocumentJoint_Base)
public:
    using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

    // By label, address and kiosk data.
    TCardinalDynArray NumerosDeProfesseur(uint32_t AProfesseur) const;
    // The teacher's identifier in decimal and "\": a folder name, which callers join to a
    // folder through the external-name rule. Raises EExceptionArticleInexistant for an
    // absent teacher.
    QString DossierDuProfesseur(uint32_t AProfesseur) const;
    // A cleared link for an absent row.
    TypeLienExterne GetLienExterne(uint32_t ADocument) const;
    bool EstUnFichier(uint32_t ADocument) const;
};
