#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/types/TypesChiffres.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/eleves/ModificationMotDePasseAuthentifiant.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

// One login of a person of the base for a digital service.
struct TypeAuthentifiant {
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
TAV_INFO_TYPE_ENREGISTREMENT(TypeAuthentifiant, TAV_CHAMP(Ident), TAV_CHAMP(GenreAuthentifiant),
                             TAV_CHAMP(GenreConnexion), TAV_CHAMP(Login), TAV_CHAMP(MotDePasse),
                             TAV_CHAMP(MD5MotDePasse), TAV_CHAMP(MasquerMDP),
                             TAV_CHAMP(GenreModifMDP), TAV_CHAMP_DATE(DateModifMDP))

class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
    TAV_CLASSE_XI(TXiAuthentifiant_Base, TXiClientServeur_)
public:
    TXiAuthentifiant_Base();

protected:
    TIndexComparaison<TypeAuthentifiant> *FIndexGenres;
    // Logins without regard to case or accents: one kind and connection kind hold one
    // such login.
    TIndexComparaison<TypeAuthentifiant> *FIndexLogin;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
    TAV_CLASSE_XI(TXiAuthentifiant, TXiAuthentifiant_Base)
public:
    // An empty login and password, first setting, the clock's date at the call.
    void ValeursParDefautDe(TypeAuthentifiant &ARecord) const override;

    // The row of that key (logins compared without case or accents); 0 when none.
    uint32_t AuthentifiantDeLogin(const TypeLoginChiffre &ALogin, TypeGenreAuthentifiant AGenre,
                                  TypeGenreConnexion AConnexion) const;
    // The same row, which must also hold ALogin under ALogin's own mode; 0 otherwise.
    uint32_t AuthentifiantDeLoginExact(const TypeLoginChiffre &ALogin,
                                       TypeGenreAuthentifiant AGenre,
                                       TypeGenreConnexion AConnexion) const;
    // The rows of that login and kind, every connection kind, in index order; those that
    // differ from ALogin under its own mode left out.
    TCardinalDynArray AuthentifiantsDeLogin(const TypeLoginChiffre &ALogin,
                                            TypeGenreAuthentifiant AGenre) const;

private:
    bool MemeLoginQue(uint32_t ANumero, const TypeLoginChiffre &ALogin) const;
};
