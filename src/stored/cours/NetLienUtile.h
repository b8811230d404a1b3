#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/cours/LienUtile.h"

#include <QString>

#include <cstdint>

// "LIENUTILE": the useful links of the web space, every field copied.
struct TypeNetLienUtile {
    uint32_t Ident;
    QString Libelle;
    QString URL;
    TypeGenresIndividuAuteur PublicCible;
    QString Commentaire;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLienUtile, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP(URL),
                             TAV_CHAMP(PublicCible), TAV_CHAMP(Commentaire), TAV_CHAMP(Ordre))

struct TCopieLienUtileVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
        AVers.URL = ADe.URL;
        AVers.PublicCible = ADe.PublicCible;
        AVers.Commentaire = ADe.Commentaire;
        AVers.Ordre = ADe.Ordre;
    }
};

class TNetLienUtile : public TNetCopieVuz<TypeLienUtile, TypeNetLienUtile, TCopieLienUtileVuz> {
    TAV_CLASSE(TNetLienUtile, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 27 whatever the product; not encrypted.
struct TInstanciateurLienUtile {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
