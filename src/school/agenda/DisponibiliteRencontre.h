#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/IndisponibiliteRencontre.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRencontre.h"

#include <cstdint>

// The slots of a meeting session at which a teacher, a parent, the session or one meeting is
// unavailable.
struct TypeDisponibiliteRencontre {
    uint32_t Ident;
    uint32_t NumeroSessionRencontre; // required
    uint32_t NumeroElement;          // required, in the table of GenreElement
    TypeGenreRencontre GenreElement;
    TypeIndisponibiliteRencontre Indisponibilites;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDisponibiliteRencontre, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSessionRencontre), TAV_CHAMP(NumeroElement),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(Indisponibilites))

class TXiDisponibiliteRencontre_Base : public TXiClientServeur<TypeDisponibiliteRencontre> {
    TAV_CLASSE_XI(TXiDisponibiliteRencontre_Base, TXiClientServeur_)
public:
    TXiDisponibiliteRencontre_Base(TXiProfesseur &AProfesseurs, TXiRencontre &ARencontres,
                                   TXiResponsable &AResponsables, TXiSessionRencontre &ASessions);

    void DeclarerReferencements() override;

protected:
    TXiProfesseur &FProfesseurs;
    TXiRencontre &FRencontres;
    TXiResponsable &FResponsables;
    TXiSessionRencontre &FSessions;
    TIndexComparaison<TypeDisponibiliteRencontre> *FIndexSessionElement;
    TIndexComparaison<TypeDisponibiliteRencontre> *FIndexElementSession;
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
    TAV_CLASSE_XI(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)
public:
    using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;

    uint32_t NumeroDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre,
                                 uint32_t AElement) const;
    // In session order.
    TCardinalDynArray DisponibilitesDeElement(uint32_t AElement, TypeGenreRencontre AGenre) const;
    // By genre, then element.
    TCardinalDynArray DisponibilitesDeSession(uint32_t ASession) const;
    // A walk of every row, for the deletion of a parent.
    TCardinalDynArray DisponibilitesDeResponsable(uint32_t AResponsable) const;
    // False and an empty array without a row.
    bool GetIndisponibilites(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
                             TypeIndisponibiliteRencontre &AIndisponibilites) const;
};
