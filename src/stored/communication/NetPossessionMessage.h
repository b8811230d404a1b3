#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/PossessionMessage.h"

#include <cstdint>

// "POSSESSIONMESSAGE": who holds a message and in which role. The administration is nobody;
// a staff member, teacher, guardian or pupil is required in the table of the genre; any other
// genre is nobody with the genre error.
struct TypeNetPossessionMessage {
    uint32_t Ident;
    uint32_t IdentMessage;
    uint32_t IdentIndividu;
    TypeGenreIndividuAuteur GenreIndividu;
    TypeRoleIndividuMessage RoleIndividu;
    bool Lu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPossessionMessage, TAV_CHAMP(Ident), TAV_CHAMP(IdentMessage),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(RoleIndividu), TAV_CHAMP(Lu))

struct TDescriptionNetPossessionMessage {
    static const TReferenceVuz<TypePossessionMessage, TypeNetPossessionMessage> References[1];
    static const TReferenceGenreVuz<TypePossessionMessage, TypeNetPossessionMessage> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.RoleIndividu = ADe.RoleIndividu;
        AVers.Lu = ADe.Lu;
    }
};

class TNetPossessionMessage
    : public TNetRelationGenreVuz<TypePossessionMessage, TypeNetPossessionMessage,
                                  TDescriptionNetPossessionMessage> {
    TAV_CLASSE(TNetPossessionMessage, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 25.
struct TInstanciateurPossessionMessage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
