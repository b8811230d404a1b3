#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>
#include <span>

// A principal teacher of a class.
struct TypeRelationClassePP {
    uint32_t Ident;
    uint32_t NumeroClasse;     // required, never the empty class
    uint32_t NumeroProfesseur; // required, never the empty teacher
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClassePP, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroProfesseur))

class TXiRelationClassePP_Base : public TXiClientServeur<TypeRelationClassePP> {
    TAV_CLASSE_XI(TXiRelationClassePP_Base, TXiClientServeur_)
public:
    TXiRelationClassePP_Base(TXiClasse &AClasses, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty class and the empty teacher, read again after every load of a base.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationClassePP> *FIndexClasseProfesseur;
    TIndexComparaison<TypeRelationClassePP> *FIndexProfesseurClasse;
};

class TXiRelationClassePP : public TXiRelationClassePP_Base {
    TAV_CLASSE_XI(TXiRelationClassePP, TXiRelationClassePP_Base)
public:
    // The same operations under the names their later readers use.
    bool EstProfesseurPrincipal(uint32_t AProfesseur, uint32_t AClasse) const {
        return EstProfesseurPrincipalDeClasse(AProfesseur, AClasse);
    }
    using TXiRelationClassePP_Base::TXiRelationClassePP_Base;

    uint32_t NumeroDeRelation(uint32_t AClasse, uint32_t AProfesseur) const;
    // In index order.
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray RelationsDeProfesseur(uint32_t AProfesseur) const;
    // Ascending.
    TCardinalDynArray ProfesseursPrincipauxDeClasse(uint32_t AClasse) const;
    TCardinalDynArray ClassesDuProfesseurPrincipal(uint32_t AProfesseur) const;
    TypeEnsembleCardinal ProfesseursPrincipauxDeClasses(std::span<const uint32_t> AClasses) const;
    TypeEnsembleCardinal ProfesseursPrincipauxDeClasses(const TCardinalDynArray &AClasses) const {
        return ProfesseursPrincipauxDeClasses(
            std::span<const uint32_t>(AClasses.constData(), size_t(AClasses.size())));
    }
    // False for a teacher who is no longer a row, whatever links were left behind.
    bool EstProfesseurPrincipal(uint32_t AProfesseur) const;
    // Teacher first, class second.
    bool EstProfesseurPrincipalDeClasse(uint32_t AProfesseur, uint32_t AClasse) const;
};
