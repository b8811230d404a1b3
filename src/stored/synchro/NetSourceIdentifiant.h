#pragma once

#include "stored/socle/NetViVur.h"

#include "school/synchro/SourceIdentifiant.h"

#include <QString>

#include <cstdint>

// "SOURCEIDENTIFIANT": the sources of outside identifiers, in the stored form every product of
// the line shares (it keeps no school base). A source stored without a kind is a partner's.
struct TypeNetSourceIdentifiant {
    uint32_t Ident;
    QString Nom;
    QString IdentifiantInterne;
    TypeGenreSourceIdentifiant Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSourceIdentifiant, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentifiantInterne), TAV_CHAMP(Genre))

// The products' files below 2017: a name only, every source a partner's.
struct TypeNetSourceIdentifiantAvantAjoutGenre {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSourceIdentifiantAvantAjoutGenre, TAV_CHAMP(Ident),
                             TAV_CHAMP(Nom))

// QA files of 2017: a kind, kept as stored, but no internal identifier.
struct TypeNetSourceIdentifiantAvantAjoutIdentifiantInterne {
    uint32_t Ident;
    QString Nom;
    TypeGenreSourceIdentifiant Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSourceIdentifiantAvantAjoutIdentifiantInterne, TAV_CHAMP(Ident),
                             TAV_CHAMP(Nom), TAV_CHAMP(Genre))

class TNetSourceIdentifiant
    : public TNetXiTransType<TypeSourceIdentifiant, TypeNetSourceIdentifiant> {
    TAV_CLASSE(TNetSourceIdentifiant, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSourceIdentifiant &ANet,
                            TypeSourceIdentifiant &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSourceIdentifiant &AArticle,
                          TypeNetSourceIdentifiant &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetSourceIdentifiantAvantAjoutGenre
    : public TNetXiTransType<TypeSourceIdentifiant, TypeNetSourceIdentifiantAvantAjoutGenre> {
    TAV_CLASSE(TNetSourceIdentifiantAvantAjoutGenre, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetSourceIdentifiantAvantAjoutGenre &ANet,
                            TypeSourceIdentifiant &AArticle, uint8_t AFlag) override;
};

class TNetSourceIdentifiantAvantAjoutIdentifiantInterne
    : public TNetXiTransType<TypeSourceIdentifiant,
                             TypeNetSourceIdentifiantAvantAjoutIdentifiantInterne> {
    TAV_CLASSE(TNetSourceIdentifiantAvantAjoutIdentifiantInterne, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetSourceIdentifiantAvantAjoutIdentifiantInterne &ANet,
                            TypeSourceIdentifiant &AArticle, uint8_t AFlag) override;
};

// The two sources that delegate the authentication, "ADFS" then "CAS": each found by name
// (a user's source of that name kept as it is), else made, even when only checking.
class TGestionnaireArticlesInitiauxSourceIdentifiant : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSourceIdentifiant, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxSourceIdentifiant(TBaseXi *ABase)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("SOURCEIDENTIFIANT")) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 27 in Dizudo, timetable and Dorvane bases, from 15 in a QA base, always in the
// others; the layout without a kind below 2017 in the four products, the one without an
// internal identifier in a QA base of 2017.
struct TInstanciateurSourceIdentifiant {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
