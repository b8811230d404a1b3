#pragma once

#include "stored/socle/NetViVur.h"

#include "school/synchro/IdSourceIdentifiant.h"

#include <cstdint>

// "IDSOURCEIDENTIFIANT": the resource through the table of its genre and the source, both
// required; the identifier kept enciphered as it stands. The resource is stored before its
// genre.
struct TypeNetIdSourceIdentifiant {
    uint32_t Ident;
    uint32_t IdentRessource;
    TypeGenreRessourceSourceIdentifiant GenreRessource;
    uint32_t IdentSourceIdentifiant;
    TypeLoginChiffre Identifiant;
    bool JamaisRapproche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIdSourceIdentifiant, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentSourceIdentifiant), TAV_CHAMP(Identifiant),
                             TAV_CHAMP(JamaisRapproche))

// Below 2017: never matched is unknown (false).
struct TypeNetIdSourceIdentifiantAvant2017 {
    uint32_t Ident;
    uint32_t IdentRessource;
    TypeGenreRessourceSourceIdentifiant GenreRessource;
    uint32_t IdentSourceIdentifiant;
    TypeLoginChiffre Identifiant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIdSourceIdentifiantAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentSourceIdentifiant), TAV_CHAMP(Identifiant))

class TNetIdSourceIdentifiant
    : public TNetViVurType<TypeIdSourceIdentifiant, TypeNetIdSourceIdentifiant> {
    TAV_CLASSE(TNetIdSourceIdentifiant, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIdSourceIdentifiant &ANet,
                            TypeIdSourceIdentifiant &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeIdSourceIdentifiant &AArticle,
                          TypeNetIdSourceIdentifiant &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetIdSourceIdentifiantAvant2017
    : public TNetViVurTypeAncien<TypeIdSourceIdentifiant, TypeNetIdSourceIdentifiantAvant2017> {
    TAV_CLASSE(TNetIdSourceIdentifiantAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetIdSourceIdentifiantAvant2017 &ANet,
                            TypeIdSourceIdentifiant &AArticle, uint8_t AFlag) override;
};

// Stored from 27.
struct TInstanciateurIdSourceIdentifiant {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
