#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/conseils/SessionConseil.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Conseil.h"

#include <cstdint>

// Session places PlaceDebut to PlaceFin (included) during which a participant cannot attend
// the councils of a session.
struct TypeIndisponibiliteParticipantConseil {
    uint32_t Ident;
    uint32_t NumeroSession; // required
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TypeParticipantConseil GenreParticipant;
    uint32_t NumeroParticipant; // required, in the table of its genre
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIndisponibiliteParticipantConseil, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSession), TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin),
                             TAV_CHAMP(GenreParticipant), TAV_CHAMP(NumeroParticipant))

class TXiIndisponibiliteParticipantConseil_Base
    : public TXiClientServeur<TypeIndisponibiliteParticipantConseil> {
    TAV_CLASSE_XI(TXiIndisponibiliteParticipantConseil_Base, TXiClientServeur_)
public:
    TXiIndisponibiliteParticipantConseil_Base(TXiEleve &AEleves, TXiPersonnel &APersonnels,
                                              TXiProfesseur &AProfesseurs,
                                              TXiResponsable &AResponsables,
                                              TXiSessionConseil &ASessions);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiResponsable &FResponsables;
    TXiSessionConseil &FSessions;
    TIndexComparaison<TypeIndisponibiliteParticipantConseil> *FIndexSessionParticipantFin;
    TIndexComparaison<TypeIndisponibiliteParticipantConseil> *FIndexParticipant;
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
    TAV_CLASSE_XI(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base)
public:
    using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;

    // Every session.
    TCardinalDynArray IndisposDuParticipant(TypeParticipantConseil AGenre,
                                            uint32_t AParticipant) const;
    TCardinalDynArray IndisposDeLaSession(uint32_t ASession) const;
    // ASession 0: every session.
    TypeListeCardinal IndisposDuParticipantDansLaSession(uint32_t AParticipant,
                                                         TypeParticipantConseil AGenre,
                                                         uint32_t ASession) const;
    // The row ending first; 0 when none.
    uint32_t PremiereIndispoDe(uint32_t AParticipant, TypeParticipantConseil AGenre,
                               uint32_t ASession) const;
    TypeEnsembleCardinal PlacesDeLIndispo(uint32_t AIndispo) const;
    // Every place the participant's rows cover; ANombre sums the rows' lengths, so a place
    // two rows cover counts twice. A row ending before it begins covers nothing; a row
    // reaching past the session's places covers those up to the last.
    TypeEnsembleCardinal PlacesIndisponibles(uint32_t ASession, uint32_t AParticipant,
                                             TypeParticipantConseil AGenre, int32_t &ANombre) const;
};
