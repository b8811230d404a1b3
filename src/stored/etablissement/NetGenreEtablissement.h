#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/GenreEtablissement.h"

#include <QString>

#include <cstdint>

// "GENREETABLISSEMENT": every field copied.
struct TypeNetGenreEtablissement {
    uint32_t Ident;
    TypeOrigineCreationGenreEtablissement OrigineCreation;
    QString Libelle;
    QString CodeSIECLE;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGenreEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(CodeSIECLE))

// Below 26: no national code; a kind read takes the code of its origin.
struct TypeNetGenreEtablissementAvant2600 {
    uint32_t Ident;
    TypeOrigineCreationGenreEtablissement OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGenreEtablissementAvant2600, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TNetGenreEtablissement
    : public TNetViVurType<TypeGenreEtablissement, TypeNetGenreEtablissement> {
    TAV_CLASSE(TNetGenreEtablissement, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGenreEtablissement &ANet,
                            TypeGenreEtablissement &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGenreEtablissement &AArticle,
                          TypeNetGenreEtablissement &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetGenreEtablissementAvant2600
    : public TNetViVurTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementAvant2600> {
    TAV_CLASSE(TNetGenreEtablissementAvant2600, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGenreEtablissementAvant2600 &ANet,
                            TypeGenreEtablissement &AArticle, uint8_t AFlag) override;
};

// The national code of a predefined kind: "CLG" for the lower secondary school, "LYC" for the
// upper one, empty for the others.
QString CodeSIECLEDOrigine(TypeOrigineCreationGenreEtablissement AOrigine);

// The empty kind (its number the table's initial kind, also when only checking), then
// "COLLEGE" and "LYCEE" with their codes: by origin, else by label (given the origin), else
// made.
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
    uint32_t Genre(bool AVerificationSeule, TypeOrigineCreationGenreEtablissement AOrigine,
                   const QString &ALibelle);
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always in the others.
struct TInstanciateurGenreEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
