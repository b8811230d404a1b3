#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/Rencontres.h"
#include "school/agenda/SessionRencontre.h"
#include "school/classes/Eleve.h"
#include "school/cours/EtatCours.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Type3Etats.h"
#include "school/types/VoeuRencontre.h"

#include <cstdint>

// One meeting of a pupil's family with a teacher inside a session.
struct TypeRencontre {
    uint32_t Ident;
    uint32_t NumeroSessionRencontre; // required
    uint32_t NumeroEleve;            // required
    uint32_t NumeroProfesseur;       // required, never the first placeholder teacher
    uint32_t RaisonEchec;            // the solver's code, kept as it is
    uint32_t Place;                  // start minute; 1440 when not placed
    uint32_t Duree;                  // minutes
    int32_t NonUrgence;              // placement order within the session
    bool ValidationVoeuEleve;
    bool ValidationVoeuProf;
    TypeEtatCours Etat;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool EstExtraite; // in the subset the lists and the calculation work on
    bool EstIndispensable;
    bool CreationManuelle;
    Type3Etats AEuLieu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRencontre, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSessionRencontre),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroProfesseur),
                             TAV_CHAMP(RaisonEchec), TAV_CHAMP(Place), TAV_CHAMP(Duree),
                             TAV_CHAMP(NonUrgence), TAV_CHAMP(ValidationVoeuEleve),
                             TAV_CHAMP(ValidationVoeuProf), TAV_CHAMP(Etat), TAV_CHAMP(VoeuEleve),
                             TAV_CHAMP(VoeuProfesseur), TAV_CHAMP(EstExtraite),
                             TAV_CHAMP(EstIndispensable), TAV_CHAMP(CreationManuelle),
                             TAV_CHAMP(AEuLieu))

class TXiRencontre_Base : public TXiClientServeur<TypeRencontre> {
    TAV_CLASSE_XI(TXiRencontre_Base, TXiClientServeur_)
public:
    TXiRencontre_Base(TXiEleve &AEleves, TXiProfesseur &AProfesseurs,
                      TXiSessionRencontre &ASessions);

    void DeclarerReferencements() override;
    // The first placeholder teacher, declared again after every read of a base.
    void DeclarerValeursInterdites() override;

protected:
    TXiEleve &FEleves;
    TXiProfesseur &FProfesseurs;
    TXiSessionRencontre &FSessions;
    TIndexComparaison<TypeRencontre> *FIndexSessionEleveProfesseur;
    TIndexComparaison<TypeRencontre> *FIndexEleveSessionProfesseur;
    TIndexComparaison<TypeRencontre> *FIndexProfesseurSessionEleve;
    // Within a session: extracted meetings first, then by state, then by NonUrgence.
    TIndexComparaison<TypeRencontre> *FIndexSessionExtraiteEtat;
};

class TXiRencontre : public TXiRencontre_Base {
    TAV_CLASSE_XI(TXiRencontre, TXiRencontre_Base)
public:
    static constexpr uint32_t PlaceNonPlacee = 1440;

    using TXiRencontre_Base::TXiRencontre_Base;

    // The teacher is the first placeholder, so that a caller who sets none is refused.
    void ValeursParDefautDe(TypeRencontre &ARecord) const override;

    TCardinalDynArray RencontresDEleve(uint32_t AEleve) const;
    TCardinalDynArray RencontresDeProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray RencontresDeSession(uint32_t ASession) const;
    // By teacher.
    TCardinalDynArray RencontresDEleveDansSession(uint32_t AEleve, uint32_t ASession) const;
    // A teacher 0 stands for any.
    TCardinalDynArray RencontresDeSessionEleveProfesseur(uint32_t ASession, uint32_t AEleve,
                                                         uint32_t AProfesseur) const;
    // By pupil.
    TCardinalDynArray RencontresDeProfesseurDansSession(uint32_t AProfesseur,
                                                        uint32_t ASession) const;
    bool EleveARencontreDansSession(uint32_t AEleve, uint32_t ASession) const;
    bool ProfesseurARencontreVoulueDansSession(uint32_t AProfesseur, uint32_t ASession) const;
    // In failure or not placed, in session order; with AExtraitesSeules, extracted ones only.
    TCardinalDynArray RencontresAPlacerDeSession(uint32_t ASession, bool AExtraitesSeules) const;
    TCardinalDynArray RencontresEnEchecExtraitesDeSession(uint32_t ASession) const;
    // Ascending.
    TCardinalDynArray ProfesseursDeSession(uint32_t ASession) const;
    TCardinalDynArray ElevesDeSession(uint32_t ASession) const;
    uint32_t NombreRencontresIndispensables() const;

    uint32_t ProfesseurDeRencontre(uint32_t ARencontre) const;
    uint32_t EleveDeRencontre(uint32_t ARencontre) const;
    // The default row's values (not placed, 5 minutes) for an absent meeting.
    uint32_t PlaceDeRencontre(uint32_t ARencontre) const;
    uint32_t DureeDeRencontre(uint32_t ARencontre) const;
    bool EstPlacee(uint32_t ARencontre) const {
        return PlaceDeRencontre(ARencontre) < PlaceNonPlacee;
    }
    // These raise EExceptionArticleInexistant for an absent meeting (or session).
    bool EstExtraite(uint32_t ARencontre) const;
    bool ValidationVoeuEleve(uint32_t ARencontre) const;
    bool ValidationVoeuProf(uint32_t ARencontre) const;
    TDateTime JourDeRencontre(uint32_t ARencontre) const;
    // Someone refuses it, or neither side needs it.
    bool EstRencontreNonVoulue(uint32_t ARencontre) const;
    TypePrioriteRencontre PrioriteDeRencontre(uint32_t ARencontre) const;

    // Whether the meeting started at ADebut would run into the next clock hour; false when
    // the meeting or its session is absent.
    bool DepasseHeure(uint32_t ARencontre, uint32_t ADebut) const;
    // A locked or placed meeting starting before APremiere or ending after ADerniere.
    bool EstPlaceeHorsBornes(uint32_t ARencontre, uint32_t APremiere, uint32_t ADerniere) const;
};
