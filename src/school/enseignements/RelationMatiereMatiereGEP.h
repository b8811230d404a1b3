#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/MatiereGEP.h"

#include <QString>
#include <cstdint>

// A school subject and a national subject it stands for.
struct TypeRelationMatiereMatiereGEP {
    uint32_t Ident;
    uint32_t NumeroMatiere;    // required
    uint32_t NumeroMatiereGEP; // 0 for none
    QString CodeGestionMatiereGEP;
    QString CodeSTSMatiereGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMatiereMatiereGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroMatiereGEP),
                             TAV_CHAMP(CodeGestionMatiereGEP), TAV_CHAMP(CodeSTSMatiereGEP))

class TXiRelationMatiereMatiereGEP_Base : public TXiClientServeur<TypeRelationMatiereMatiereGEP> {
    TAV_CLASSE_XI(TXiRelationMatiereMatiereGEP_Base, TXiClientServeur_)
public:
    TXiRelationMatiereMatiereGEP_Base(TXiMatiere &AMatieres, TXiMatiereGEP &AMatieresGEP);

    void DeclarerReferencements() override;

protected:
    TXiMatiere &FMatieres;
    TXiMatiereGEP &FMatieresGEP;
    TIndexComparaison<TypeRelationMatiereMatiereGEP> *FIndexMatiereMatiereGEP;
    TIndexComparaison<TypeRelationMatiereMatiereGEP> *FIndexMatiereGEPMatiere;
};

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
    TAV_CLASSE_XI(TXiRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP_Base)
public:
    using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

    uint32_t NumeroRelationMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) const;
    // By national subject, respectively by subject.
    TCardinalDynArray RelationsDeLaMatiere(uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeLaMatiereGEP(uint32_t AMatiereGEP) const;
    // Ascending.
    TCardinalDynArray MatieresGEPDeLaMatiere(uint32_t AMatiere) const;
    uint32_t MatiereGEPDeLEtablissement(uint32_t AMatiere, uint32_t AEtablissementBase) const;
    uint32_t NumeroRelationPourEtablissement(uint32_t AMatiere, uint32_t AEtablissementBase) const;
    // From the national subject of the first link: CodeSTS with ACodeSTS, else its national
    // code; both empty without a link.
    void CodesGEPDeLaMatiere(uint32_t AMatiere, QString &ACode, QString &ACodeGestion,
                             bool ACodeSTS) const;
    QString CodeNationalDeLaMatiere(uint32_t AMatiere) const;
    // False for the national codes "006600", "008400" and "03…".
    bool EstMatiereHorsCodesParticuliers(uint32_t AMatiere) const;
    // The linked subject whose code and label are the national subject's, else the last
    // whose code is, else the first linked; 0 without a link.
    uint32_t MatiereDeLaMatiereGEP(uint32_t AMatiereGEP) const;
};
