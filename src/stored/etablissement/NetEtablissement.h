#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/Etablissement.h"

#include <QString>

#include <cstdint>

// "ETABLISSEMENT": the contact details, the kind and the zone by identifier (0 for none); the
// status stored on 32 bits. Each older layout lacks one more of the last fields.
struct TypeNetEtablissement {
    uint32_t Ident;
    QString Nom;
    QString Abreviation;
    QString Sigle;
    uint32_t IdentCoordonnees;
    uint32_t IdentGenreEtablissement;
    TypeUtilisationsEtablissement Utilisation;
    QString NumeroRNE;
    QString Academie;
    uint32_t IdentZone;
    uint32_t Statut;
    QString NumeroSIRET;
    bool REPPlus;
    QString CodeSIDISede;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(Sigle), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentGenreEtablissement), TAV_CHAMP(Utilisation),
                             TAV_CHAMP(NumeroRNE), TAV_CHAMP(Academie), TAV_CHAMP(IdentZone),
                             TAV_CHAMP(Statut), TAV_CHAMP(NumeroSIRET), TAV_CHAMP(REPPlus),
                             TAV_CHAMP(CodeSIDISede))

// From 27 to below 2017: no SIDI code.
struct TypeNetEtablissementAvant2017_0_0 {
    uint32_t Ident;
    QString Nom;
    QString Abreviation;
    QString Sigle;
    uint32_t IdentCoordonnees;
    uint32_t IdentGenreEtablissement;
    TypeUtilisationsEtablissement Utilisation;
    QString NumeroRNE;
    QString Academie;
    uint32_t IdentZone;
    uint32_t Statut;
    QString NumeroSIRET;
    bool REPPlus;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementAvant2017_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(Sigle), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentGenreEtablissement), TAV_CHAMP(Utilisation),
                             TAV_CHAMP(NumeroRNE), TAV_CHAMP(Academie), TAV_CHAMP(IdentZone),
                             TAV_CHAMP(Statut), TAV_CHAMP(NumeroSIRET), TAV_CHAMP(REPPlus))

// From 26 to below 27: no priority-education flag either.
struct TypeNetEtablissementAvant27_0_0 {
    uint32_t Ident;
    QString Nom;
    QString Abreviation;
    QString Sigle;
    uint32_t IdentCoordonnees;
    uint32_t IdentGenreEtablissement;
    TypeUtilisationsEtablissement Utilisation;
    QString NumeroRNE;
    QString Academie;
    uint32_t IdentZone;
    uint32_t Statut;
    QString NumeroSIRET;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(Sigle), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentGenreEtablissement), TAV_CHAMP(Utilisation),
                             TAV_CHAMP(NumeroRNE), TAV_CHAMP(Academie), TAV_CHAMP(IdentZone),
                             TAV_CHAMP(Statut), TAV_CHAMP(NumeroSIRET))

// Below 26: no SIRET number either.
struct TypeNetEtablissementAvant26_0_0 {
    uint32_t Ident;
    QString Nom;
    QString Abreviation;
    QString Sigle;
    uint32_t IdentCoordonnees;
    uint32_t IdentGenreEtablissement;
    TypeUtilisationsEtablissement Utilisation;
    QString NumeroRNE;
    QString Academie;
    uint32_t IdentZone;
    uint32_t Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(Sigle), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentGenreEtablissement), TAV_CHAMP(Utilisation),
                             TAV_CHAMP(NumeroRNE), TAV_CHAMP(Academie), TAV_CHAMP(IdentZone),
                             TAV_CHAMP(Statut))

class TNetEtablissement : public TNetViVurType<TypeEtablissement, TypeNetEtablissement> {
    TAV_CLASSE(TNetEtablissement, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtablissement &ANet,
                            TypeEtablissement &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEtablissement &AArticle,
                          TypeNetEtablissement &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetEtablissementAvant2017_0_0
    : public TNetViVurTypeAncien<TypeEtablissement, TypeNetEtablissementAvant2017_0_0> {
    TAV_CLASSE(TNetEtablissementAvant2017_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtablissementAvant2017_0_0 &ANet,
                            TypeEtablissement &AArticle, uint8_t AFlag) override;
};

class TNetEtablissementAvant27_0_0
    : public TNetViVurTypeAncien<TypeEtablissement, TypeNetEtablissementAvant27_0_0> {
    TAV_CLASSE(TNetEtablissementAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtablissementAvant27_0_0 &ANet,
                            TypeEtablissement &AArticle, uint8_t AFlag) override;
};

class TNetEtablissementAvant26_0_0
    : public TNetViVurTypeAncien<TypeEtablissement, TypeNetEtablissementAvant26_0_0> {
    TAV_CLASSE(TNetEtablissementAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtablissementAvant26_0_0 &ANet,
                            TypeEtablissement &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, 16 in a Tav base, 12 in a Dorvane base, always in the
// others.
struct TInstanciateurEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
