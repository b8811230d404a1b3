#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/Rencontre.h"
#include "school/cours/Matiere.h"

#include <cstdint>

// A subject a parent-teacher meeting is about, with the subject the user shows instead.
struct TypeRelationRencontreMatiere {
    uint32_t Ident;
    uint32_t NumeroRencontre; // required
    uint32_t NumeroMatiere;   // 0: a row without subject
    // 0 when none; the empty subject when the user removed the subject.
    uint32_t NumeroMatiereUtilisateur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRencontreMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRencontre), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroMatiereUtilisateur))

class TXiRelationRencontreMatiere_Base : public TXiClientServeur<TypeRelationRencontreMatiere> {
    TAV_CLASSE_XI(TXiRelationRencontreMatiere_Base, TXiClientServeur_)
public:
    TXiRelationRencontreMatiere_Base(TXiMatiere &AMatieres, TXiRencontre &ARencontres);

    void DeclarerReferencements() override;
    // Unique for a real subject; any number of rows without subject.
    virtual TypeModeIndexation
    ModeIndexRencontreMatiere(const TypeRelationRencontreMatiere &ARecord) const = 0;

protected:
    TXiMatiere &FMatieres;
    TXiRencontre &FRencontres;
    TIndexComparaison<TypeRelationRencontreMatiere> *FIndexRencontreMatiere;
    TIndexComparaison<TypeRelationRencontreMatiere> *FIndexMatiere;
    TIndexComparaison<TypeRelationRencontreMatiere> *FIndexMatiereUtilisateur;
};

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
    TAV_CLASSE_XI(TXiRelationRencontreMatiere, TXiRelationRencontreMatiere_Base)
public:
    using TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base;

    TypeModeIndexation
    ModeIndexRencontreMatiere(const TypeRelationRencontreMatiere &ARecord) const override;

    // 0 for subject 0, whose rows are not unique.
    uint32_t NumeroRelation(uint32_t ARencontre, uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeRencontre(uint32_t ARencontre) const;
    // With subject 0, the meeting's rows without subject.
    TCardinalDynArray RelationsDeRencontreEtMatiere(uint32_t ARencontre, uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeMatiereUtilisateur(uint32_t AMatiere) const;
    // The subjects shown: the user's, else the row's; a row the user emptied shows nothing.
    // With ATrier, by label then code.
    TCardinalDynArray MatieresDeRencontre(uint32_t ARencontre, bool ATrier) const;
    // The rows without subject that the user gave none either.
    TypeEnsembleCardinal RelationsSansMatiere(uint32_t ARencontre) const;
    TypeEnsembleCardinal MatieresReellesDeRencontre(uint32_t ARencontre) const;
};
