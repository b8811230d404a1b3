#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/SessionRencontre.h"
#include "school/classes/Salle.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// The room in which a teacher receives during a meeting session.
struct TypeRelationSessionRencontreProfSalle {
    uint32_t Ident;
    uint32_t NumeroProfesseur; // never the first placeholder teacher
    uint32_t NumeroSalle;
    uint32_t NumeroSessionRencontre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSessionRencontreProfSalle, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroSalle),
                             TAV_CHAMP(NumeroSessionRencontre))

class TXiRelationSessionRencontreProfSalle_Base
    : public TXiClientServeur<TypeRelationSessionRencontreProfSalle> {
    TAV_CLASSE_XI(TXiRelationSessionRencontreProfSalle_Base, TXiClientServeur_)
public:
    TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur &AProfesseurs, TXiSalle &ASalles,
                                              TXiSessionRencontre &ASessions);

    void DeclarerReferencements() override;
    // The first placeholder teacher, declared again after every read of a base.
    void DeclarerValeursInterdites() override;

protected:
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    TXiSessionRencontre &FSessions;
    TIndexComparaison<TypeRelationSessionRencontreProfSalle> *FIndexProfesseur; // unique
    TIndexComparaison<TypeRelationSessionRencontreProfSalle> *FIndexSalle;
    TIndexComparaison<TypeRelationSessionRencontreProfSalle> *FIndexSession;
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
    TAV_CLASSE_XI(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base)
public:
    using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

    // The placeholder teacher and room, so that a row written without a teacher is refused.
    void ValeursParDefautDe(TypeRelationSessionRencontreProfSalle &ARecord) const override;

    TCardinalDynArray RelationsDeProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray RelationsDeSalle(uint32_t ASalle) const;
    TCardinalDynArray RelationsDeSession(uint32_t ASession) const;
    TCardinalDynArray RelationsDeProfesseurDansSession(uint32_t ASession,
                                                       uint32_t AProfesseur) const;
    TCardinalDynArray RelationsDeSalleDansSession(uint32_t ASession, uint32_t ASalle) const;
    // The placeholder room when the teacher has none in the session.
    uint32_t SalleDuProfesseurDansSession(uint32_t AProfesseur, uint32_t ASession) const;
};
