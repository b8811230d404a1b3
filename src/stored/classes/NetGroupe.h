#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Groupe.h"

#include <QString>

#include <cstdint>

// "GROUPE": the level, the contract and the national group optional; the working selection
// and the visibility not stored.
struct TypeNetGroupe {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    QString NomTav;
    QString NomDorvane;
    bool CreeDansTav;
    uint32_t Effectif;
    TColor Couleur;
    bool CreeParRepartition;
    uint32_t IdentNiveau;
    uint32_t IdentContrat;
    TypeGenreNotation GenreNotation;
    uint32_t IdentGroupeGEP;
    QString NomGroupeGEP;
    bool MAJAutoDepuisTav;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGroupe, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(NomTav), TAV_CHAMP(NomDorvane), TAV_CHAMP(CreeDansTav),
                             TAV_CHAMP(Effectif), TAV_CHAMP(Couleur), TAV_CHAMP(CreeParRepartition),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentContrat),
                             TAV_CHAMP(GenreNotation), TAV_CHAMP(IdentGroupeGEP),
                             TAV_CHAMP(NomGroupeGEP), TAV_CHAMP(MAJAutoDepuisTav))

// Below 27: a partner identifier before the automatic update.
struct TypeNetGroupeAvant27 {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    QString NomTav;
    QString NomDorvane;
    bool CreeDansTav;
    uint32_t Effectif;
    TColor Couleur;
    bool CreeParRepartition;
    uint32_t IdentNiveau;
    uint32_t IdentContrat;
    TypeGenreNotation GenreNotation;
    uint32_t IdentGroupeGEP;
    QString NomGroupeGEP;
    QString IDPartenaire;
    bool MAJAutoDepuisTav;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGroupeAvant27, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(NomTav), TAV_CHAMP(NomDorvane), TAV_CHAMP(CreeDansTav),
                             TAV_CHAMP(Effectif), TAV_CHAMP(Couleur), TAV_CHAMP(CreeParRepartition),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentContrat),
                             TAV_CHAMP(GenreNotation), TAV_CHAMP(IdentGroupeGEP),
                             TAV_CHAMP(NomGroupeGEP), TAV_CHAMP(IDPartenaire),
                             TAV_CHAMP(MAJAutoDepuisTav))

// Below 26: no colour (light yellow on reading).
struct TypeNetGroupeAvant26 {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    QString NomTav;
    QString NomDorvane;
    bool CreeDansTav;
    uint32_t Effectif;
    bool CreeParRepartition;
    uint32_t IdentNiveau;
    uint32_t IdentContrat;
    TypeGenreNotation GenreNotation;
    uint32_t IdentGroupeGEP;
    QString NomGroupeGEP;
    QString IDPartenaire;
    bool MAJAutoDepuisTav;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGroupeAvant26, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(NomTav), TAV_CHAMP(NomDorvane), TAV_CHAMP(CreeDansTav),
                             TAV_CHAMP(Effectif), TAV_CHAMP(CreeParRepartition),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentContrat),
                             TAV_CHAMP(GenreNotation), TAV_CHAMP(IdentGroupeGEP),
                             TAV_CHAMP(NomGroupeGEP), TAV_CHAMP(IDPartenaire),
                             TAV_CHAMP(MAJAutoDepuisTav))

class TNetGroupe : public TNetViVurType<TypeGroupe, TypeNetGroupe> {
    TAV_CLASSE(TNetGroupe, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupe &ANet,
                            TypeGroupe &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGroupe &AArticle, TypeNetGroupe &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

class TNetGroupeAvant27 : public TNetViVurTypeAncien<TypeGroupe, TypeNetGroupeAvant27> {
    TAV_CLASSE(TNetGroupeAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupeAvant27 &ANet,
                            TypeGroupe &AArticle, uint8_t AFlag) override;
};

class TNetGroupeAvant26 : public TNetViVurTypeAncien<TypeGroupe, TypeNetGroupeAvant26> {
    TAV_CLASSE(TNetGroupeAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupeAvant26 &ANet,
                            TypeGroupe &AArticle, uint8_t AFlag) override;
};

// The empty group other tables default to: by origin, else by an empty name here or in
// Dorvane (given the origin, its names emptied), else created; its number becomes the table's.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxGroupe, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, always in the others; the partner identifiers of 25-26.
struct TInstanciateurGroupe {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
