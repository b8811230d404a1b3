#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/conseils/IndisponibiliteConseil.h"

#include <cstdint>

// "INDISPONIBILITECONSEIL": when a class council cannot sit; the council required.
struct TypeNetIndisponibiliteConseil {
    uint32_t Ident;
    uint32_t IdentConseil;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIndisponibiliteConseil, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentConseil), TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin))

struct TDescriptionNetIndisponibiliteConseil {
    static const TReferenceVuz<TypeIndisponibiliteConseil, TypeNetIndisponibiliteConseil>
        References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.PlaceDebut = ADe.PlaceDebut;
        AVers.PlaceFin = ADe.PlaceFin;
    }
};

class TNetIndisponibiliteConseil
    : public TNetRelationVuz<TypeIndisponibiliteConseil, TypeNetIndisponibiliteConseil,
                             TDescriptionNetIndisponibiliteConseil> {
    TAV_CLASSE(TNetIndisponibiliteConseil, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurIndisponibiliteConseil {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
