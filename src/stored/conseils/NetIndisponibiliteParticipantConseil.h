#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/conseils/IndisponibiliteParticipantConseil.h"

#include <cstdint>

// "INDISPONIBILITEPARTICIPANTCONSEIL": when a council participant cannot come; the session and
// the participant, in the table of its kind, required.
struct TypeNetIndisponibiliteParticipantConseil {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TypeParticipantConseil GenreParticipant;
    uint32_t IdentParticipant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIndisponibiliteParticipantConseil, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSession), TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin),
                             TAV_CHAMP(GenreParticipant), TAV_CHAMP(IdentParticipant))

// A kind beyond the four is nobody with "Article ParticipantConseil inexistant pour le genre".
struct TDescriptionNetIndisponibiliteParticipantConseil {
    using T = TypeIndisponibiliteParticipantConseil;
    using TNet = TypeNetIndisponibiliteParticipantConseil;
    static const TReferenceVuz<T, TNet> References[1];
    static const TReferenceGenreVuz<T, TNet> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.PlaceDebut = ADe.PlaceDebut;
        AVers.PlaceFin = ADe.PlaceFin;
        AVers.GenreParticipant = ADe.GenreParticipant;
    }
};

class TNetIndisponibiliteParticipantConseil
    : public TNetRelationGenreVuz<TypeIndisponibiliteParticipantConseil,
                                  TypeNetIndisponibiliteParticipantConseil,
                                  TDescriptionNetIndisponibiliteParticipantConseil> {
    TAV_CLASSE(TNetIndisponibiliteParticipantConseil, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurIndisponibiliteParticipantConseil {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
