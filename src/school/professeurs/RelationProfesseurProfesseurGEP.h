#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <cstdint>

// A teacher of the base matched with an imported national teacher record. The national
// number and kind are copies made with the link, so that it outlives the imported records
// and a later import can match it again.
struct TypeRelationProfesseurProfesseurGEP {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroProfesseurGEP; // 0 once dereferenced
    QString NumeroIndividuGEP;
    TypeRessourceProfesseur TypeIndividuGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfesseurProfesseurGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroProfesseurGEP),
                             TAV_CHAMP(NumeroIndividuGEP), TAV_CHAMP(TypeIndividuGEP))

class TXiRelationProfesseurProfesseurGEP_Base
    : public TXiClientServeur<TypeRelationProfesseurProfesseurGEP> {
    TAV_CLASSE_XI(TXiRelationProfesseurProfesseurGEP_Base, TXiClientServeur_)
public:
    TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur &AProfesseurs,
                                            TXiProfesseurGEP &AProfesseursGEP);

    void DeclarerReferencements() override;

protected:
    TXiProfesseur &FProfesseurs;
    TXiProfesseurGEP &FProfesseursGEP;
    TIndexComparaison<TypeRelationProfesseurProfesseurGEP> *FIndexGEP;
    TIndexComparaison<TypeRelationProfesseurProfesseurGEP> *FIndexProfesseurGEP; // unique
};

class TXiRelationProfesseurProfesseurGEP : public TXiRelationProfesseurProfesseurGEP_Base {
    TAV_CLASSE_XI(TXiRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP_Base)
public:
    using TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProfesseur, uint32_t AProfesseurGEP) const;
    // By imported teacher, a dereferenced link first.
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray RelationsDuProfesseurGEP(uint32_t AProfesseurGEP) const;
    // A dereferenced link gives 0.
    TCardinalDynArray ProfesseursGEPDuProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray ProfesseursDuProfesseurGEP(uint32_t AProfesseurGEP) const;
    // The first imported record of the teacher in that establishment base; 0 when none.
    uint32_t ProfesseurGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) const;
    // When no imported record matches, the teacher's dereferenced link if he has one: such
    // a teacher belongs to every establishment.
    uint32_t NumeroRelationDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) const;
    bool AUnProfesseurGEPDUnAutreEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) const;
    uint32_t PremiereRelationDuProfesseurGEP(uint32_t AProfesseurGEP) const;
    uint32_t ProfesseurDuProfesseurGEP(uint32_t AProfesseurGEP) const;
    // The national number compared ignoring case; a link whose imported record is gone
    // answers for every establishment.
    bool ExisteRelationPourIndividu(const QString &ANumeroIndividu, uint32_t AEtablissement) const;
    // A missing imported record counts as of kind RP_Epp.
    bool EstSuppleantGEP(uint32_t AProfesseur) const;
};
