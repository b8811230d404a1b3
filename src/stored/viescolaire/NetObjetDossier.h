#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "school/viescolaire/ObjetDossier.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

// "OBJETDOSSIER": the origin and category stored on 32 bits (their low byte read); from 26 the
// sub-category (optional), from 2017 whether the object is past.
#define TAV_NET_OBJETDOSSIER_DEBUT(X)                                                              \
    X(uint32_t, Ident)                                                                             \
    X(uint32_t, OrigineCreation)                                                                   \
    X(uint32_t, GenreCategorieDossier)
#define TAV_NET_OBJETDOSSIER_FIN(X)                                                                \
    X(QString, Libelle)                                                                            \
    X(bool, DossierObligatoire)                                                                    \
    X(TColor, Couleur)                                                                             \
    X(bool, PublicationWeb)

#define TAV_NET_DECLARER(T, N) T N;
#define X TAV_NET_DECLARER
struct TypeNetObjetDossier {
    TAV_NET_OBJETDOSSIER_DEBUT(X)
    uint32_t IdentSousCategorieObjetDossier;
    TAV_NET_OBJETDOSSIER_FIN(X)
    bool Historique;
};
struct TypeNetObjetDossierAvant2017 {
    TAV_NET_OBJETDOSSIER_DEBUT(X)
    uint32_t IdentSousCategorieObjetDossier;
    TAV_NET_OBJETDOSSIER_FIN(X)
};
// Below 26 the sub-category was a genre, 0 to 4, of the order of the sub-categories' origins.
struct TypeNetObjetDossierAvant26_0_0 {
    TAV_NET_OBJETDOSSIER_DEBUT(X)
    uint32_t GenreSousCategorieDossier;
    TAV_NET_OBJETDOSSIER_FIN(X)
};
#undef X
#undef TAV_NET_DECLARER

#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)
#define X TAV_NET_CHAMP
TAV_NET_ENREGISTREMENT(TypeNetObjetDossier TAV_NET_OBJETDOSSIER_DEBUT(X),
                       TAV_CHAMP(IdentSousCategorieObjetDossier) TAV_NET_OBJETDOSSIER_FIN(X),
                       TAV_CHAMP(Historique))
TAV_NET_ENREGISTREMENT(TypeNetObjetDossierAvant2017 TAV_NET_OBJETDOSSIER_DEBUT(X),
                       TAV_CHAMP(IdentSousCategorieObjetDossier) TAV_NET_OBJETDOSSIER_FIN(X))
TAV_NET_ENREGISTREMENT(TypeNetObjetDossierAvant26_0_0 TAV_NET_OBJETDOSSIER_DEBUT(X),
                       TAV_CHAMP(GenreSousCategorieDossier) TAV_NET_OBJETDOSSIER_FIN(X))
#undef X
#undef TAV_NET_CHAMP
#undef TAV_NET_ENREGISTREMENT

class TNetObjetDossier : public TNetViVurType<TypeObjetDossier, TypeNetObjetDossier> {
    TAV_CLASSE(TNetObjetDossier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObjetDossier &ANet,
                            TypeObjetDossier &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeObjetDossier &AArticle,
                          TypeNetObjetDossier &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetObjetDossierAvant2017
    : public TNetViVurTypeAncien<TypeObjetDossier, TypeNetObjetDossierAvant2017> {
    TAV_CLASSE(TNetObjetDossierAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObjetDossierAvant2017 &ANet,
                            TypeObjetDossier &AArticle, uint8_t AFlag) override;
};

// The sub-category genre goes to the converter below, which gives the object its sub-category
// once the whole base is read.
class TNetObjetDossierAvant26_0_0
    : public TNetViVurTypeAncien<TypeObjetDossier, TypeNetObjetDossierAvant26_0_0> {
    TAV_CLASSE(TNetObjetDossierAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetObjetDossierAvant26_0_0 &ANet,
                            TypeObjetDossier &AArticle, uint8_t AFlag) override;
};

// Below 26: each object's old sub-category genre, by identifier, becomes the sub-category of
// the origin of the same rank (none for genre 0). A genre beyond the four keeps the object
// without a sub-category, with an error under the converter's name.
class TConvertisseurSousCategorieObjetDossierDizudoAvant26 : public TObjetInterfacable,
                                                             public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurSousCategorieObjetDossierDizudoAvant26, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurSousCategorieObjetDossierDizudoAvant26(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // An identifier once only: those of one table are unique.
    void Ajouter(uint32_t AIdent, uint32_t AGenre);
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
    QList<uint32_t> FIdents;
    QHash<uint32_t, uint32_t> FGenres;
};

// The posting, family and academic alerts in every base (the posting's number kept by the
// table); the twenty-four other objects in a table that was empty. A row is found by origin
// (refreshed when its flag says so), else an object of its category and label becomes it,
// else it is made.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxObjetDossier, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
    // Whether the posting row found by origin is given its label and category again.
    bool Rafraichir = false;

private:
    uint32_t AssurerObjet(int ARang, bool AVerificationSeule);
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, always in the others; the converter
// below 26.
struct TInstanciateurObjetDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
