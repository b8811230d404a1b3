#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/etablissement/Filiere.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include <QString>

#include <cstdint>

class TNetBase;

// "FILIERE": the streams of study, predefined (the national statistics') or the school's own.
struct TypeNetFiliere {
    uint32_t Ident;
    TypeOrigineCreationFiliere OrigineCreation;
    TypeGenreFiliere Genre;
    QString LibelleCourt;
    QString LibelleLong;
    QString CodeSIDI;
    QString CodeSIDILong;
    uint32_t IdentGenreEtablissement;
    TypeClassificationItalie Classification;
    bool Visible;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFiliere, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Genre), TAV_CHAMP(LibelleCourt), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(CodeSIDI), TAV_CHAMP(CodeSIDILong),
                             TAV_CHAMP(IdentGenreEtablissement), TAV_CHAMP(Classification),
                             TAV_CHAMP(Visible))

// Below 26: the Italian codes under their older names, no establishment kind, no
// classification.
struct TypeNetFiliereAvant26 {
    uint32_t Ident;
    TypeOrigineCreationFiliere OrigineCreation;
    TypeGenreFiliere Genre;
    QString LibelleCourt;
    QString LibelleLong;
    QString CodeLongItalie;
    QString CodeCourtItalie;
    bool Visible;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFiliereAvant26, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Genre), TAV_CHAMP(LibelleCourt), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(CodeLongItalie), TAV_CHAMP(CodeCourtItalie),
                             TAV_CHAMP(Visible))

// The establishment kind is optional.
class TNetFiliere : public TNetViVurType<TypeFiliere, TypeNetFiliere> {
    TAV_CLASSE(TNetFiliere, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFiliere &ANet,
                            TypeFiliere &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFiliere &AArticle,
                          TypeNetFiliere &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetFiliereAvant26 : public TNetViVurTypeAncien<TypeFiliere, TypeNetFiliereAvant26> {
    TAV_CLASSE(TNetFiliereAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFiliereAvant26 &ANet,
                            TypeFiliere &AArticle, uint8_t AFlag) override;
};

// The 46 predefined streams, origins 1 to 46 in order: each by origin; else the stream of its
// genre and short label takes the origin (a user's "Terminale L" becomes the predefined one);
// else made with an empty long label. Only checking, nothing is made nor changed.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxFiliere, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxFiliere(TBaseXi *ABase)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("FILIERE")) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// The converters of the stream table run once the whole base is read. Each reports a missing
// service ("Service %s absent") or its refusal, and the base is kept as read.

// An Italian base below 25.0.1.9 drops the predefined streams through the stream service; the
// school's own streams stay.
class TDestructeurFilieresInitialesPourItalie : public TObjetInterfacable,
                                                public IConvertisseurPostLecture {
    TAV_INTERFACES(TDestructeurFilieresInitialesPourItalie, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TDestructeurFilieresInitialesPourItalie(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// An Italian base's national register data, rebuilt when forced (below 27.0.2.0) or when the
// base holds no stream.
class TConvertisseurDonneesSIDI : public TObjetInterfacable, public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurDonneesSIDI, TObjetInterfacable, IConvertisseurPostLecture)
public:
    TConvertisseurDonneesSIDI(TBaseViVur *ABase, bool AForcer)
        : TObjetInterfacable(true), FBase(ABase), FForcer(AForcer) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
    bool FForcer;
};

// The report book's official description, read again when forced (below 2017.0.2.4) or when
// the base holds no report-book teaching.
class TLecteurFilieresOfficielles : public TObjetInterfacable, public IConvertisseurPostLecture {
    TAV_INTERFACES(TLecteurFilieresOfficielles, TObjetInterfacable, IConvertisseurPostLecture)
public:
    TLecteurFilieresOfficielles(TBaseViVur *ABase, bool AForcer)
        : TObjetInterfacable(true), FBase(ABase), FForcer(AForcer) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
    bool FForcer;
};

// Whether the base follows the Italian school structure: the running application's distribution
// country, found in the base's extensions; no without it.
bool SuitStructureScolaireItalienne(const TBaseXi *ABase);

// Stored from 20 in Dizudo and Tav bases, always in the others. An Italian base gets the
// dropping of the predefined streams (below 25.0.1.9) and the register's update, and no
// predefined streams; any other base gets them and the report book's update.
struct TInstanciateurFiliere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
