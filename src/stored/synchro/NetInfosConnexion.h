#pragma once

#include "stored/socle/NetViVur.h"

#include "school/synchro/InfosConnexion.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "INFOSCONNEXION": the individual by identifier through the table of its genre (0 for none;
// a kind without a table, the administration's, names nobody).
// The token is stored as memory holds it, enciphered: its text is the enciphered bytes and
// the comparison mode in hexadecimal (empty for a token never set), never the clear token. A
// text that is not such a form is the row's error and reads as no token.
struct TypeNetInfosConnexion {
    uint32_t Ident;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TDateTime DerniereConnexion;
    QString AdresseIP;
    QString Jeton;
    QString Parametres;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfosConnexion, TAV_CHAMP(Ident), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(DerniereConnexion),
                             TAV_CHAMP(AdresseIP), TAV_CHAMP(Jeton), TAV_CHAMP(Parametres))

class TNetInfosConnexion : public TNetViVurType<TypeInfosConnexion, TypeNetInfosConnexion> {
    TAV_CLASSE(TNetInfosConnexion, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfosConnexion &ANet,
                            TypeInfosConnexion &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInfosConnexion &AArticle,
                          TypeNetInfosConnexion &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 26 whatever the product.
struct TInstanciateurInfosConnexion {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
