#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/Authentifiant.h"

#include <cstdint>

// "AUTHENTIFIANT": the logins of the base's people, one layout. The login and the password
// are stored as their owner enciphered them and the digest as it was taken: copied whole in
// both directions, never deciphered, re-enciphered or looked into here.
struct TypeNetAuthentifiant {
    uint32_t Ident;
    TypeGenreAuthentifiant GenreAuthentifiant;
    TypeGenreConnexion GenreConnexion;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TypeEmpreinteMD5 MD5MotDePasse;
    bool MasquerMDP;
    TypeModificationMotDePasse GenreModifMDP;
    double DateModifMDP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAuthentifiant, TAV_CHAMP(Ident), TAV_CHAMP(GenreAuthentifiant),
                             TAV_CHAMP(GenreConnexion), TAV_CHAMP(Login), TAV_CHAMP(MotDePasse),
                             TAV_CHAMP(MD5MotDePasse), TAV_CHAMP(MasquerMDP),
                             TAV_CHAMP(GenreModifMDP), TAV_CHAMP_DATE(DateModifMDP))

struct TCopieAuthentifiant {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.GenreAuthentifiant = ADe.GenreAuthentifiant;
        AVers.GenreConnexion = ADe.GenreConnexion;
        AVers.Login = ADe.Login;
        AVers.MotDePasse = ADe.MotDePasse;
        AVers.MD5MotDePasse = ADe.MD5MotDePasse;
        AVers.MasquerMDP = ADe.MasquerMDP;
        AVers.GenreModifMDP = ADe.GenreModifMDP;
        AVers.DateModifMDP = ADe.DateModifMDP;
    }
};

class TNetAuthentifiant
    : public TNetCopieVuz<TypeAuthentifiant, TypeNetAuthentifiant, TCopieAuthentifiant> {
    TAV_CLASSE(TNetAuthentifiant, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in the first product, from 16 in the second, from 12 in the third, always
// in the others.
struct TInstanciateurAuthentifiant {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
