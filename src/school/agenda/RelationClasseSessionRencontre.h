/*
 * Declares the link between a class and a meeting session, with the table class that indexes and
 * queries it. The base class sets up indexes and references, and the derived class offers the
 * lookups. Names starting with Relations return link row numbers, while ClassesDeSession returns
 * class numbers.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/SessionRencontre.h"
#include "school/classes/Classe.h"

#include <cstdint>
#include <span>

// A class invited to a parent-teacher meeting session.
struct TypeRelationClasseSessionRencontre {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroSession;
};
// The index and reference declarations in the .cpp spell these field names as text, so a rename
// has to reach them as well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClasseSessionRencontre, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(NumeroSession))

class TXiRelationClasseSessionRencontre_Base
    : public TXiClientServeur<TypeRelationClasseSessionRencontre> {
    TAV_CLASSE_XI(TXiRelationClasseSessionRencontre_Base, TXiClientServeur_)
public:
    TXiRelationClasseSessionRencontre_Base(TXiClasse &AClasses, TXiSessionRencontre &ASessions);

    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference and must outlive this object.
    TXiClasse &FClasses;
    TXiSessionRencontre &FSessions;
    TIndexComparaison<TypeRelationClasseSessionRencontre> *FIndexSessionClasse; // unique
    // Holds the same pairs as FIndexSessionClasse, led by the class, to serve RelationsDeClasse.
    TIndexComparaison<TypeRelationClasseSessionRencontre> *FIndexClasseSession;
};

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
    TAV_CLASSE_XI(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base)
public:
    using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;

    // The link's row number, or 0 when the class is not linked to the session.
    uint32_t NumeroRelation(uint32_t ASession, uint32_t AClasse) const;
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray RelationsDeSession(uint32_t ASession) const;
    // Ascending.
    TCardinalDynArray ClassesDeSession(uint32_t ASession) const;
    // Takes the class first, unlike NumeroRelation.
    bool EstClasseDeSession(uint32_t AClasse, uint32_t ASession) const;
    // One number per class of AClasses, in its order: 0 for a class not invited.
    TCardinalDynArray RelationsDeClassesDeSession(uint32_t ASession,
                                                  std::span<const uint32_t> AClasses) const;
};
