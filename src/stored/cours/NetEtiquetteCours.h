#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/cours/EtiquetteCours.h"

#include <QString>

#include <cstdint>

// "ETIQUETTECOURS": the origin stored on 32 bits, one text per resource genre.
struct TypeNetEtiquetteCours {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Raison;
    QString Code;
    QString Libelles[NombreGenresRessource];
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtiquetteCours, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Raison), TAV_CHAMP(Code),
                             TAV_CHAMP_INDEXE(Libelles, TypeGenreRessource))

// Below 26: the texts of the first five genres only (teacher to room).
constexpr int NombreLibellesEtiquetteAvant26 = 5;
struct TypeNetEtiquetteCoursAvant26 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Raison;
    QString Code;
    QString Libelles[NombreLibellesEtiquetteAvant26];
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtiquetteCoursAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Raison), TAV_CHAMP(Code),
                             TAV_CHAMP(Libelles))

class TNetEtiquetteCours : public TNetViVurType<TypeEtiquetteCours, TypeNetEtiquetteCours> {
    TAV_CLASSE(TNetEtiquetteCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtiquetteCours &ANet,
                            TypeEtiquetteCours &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEtiquetteCours &AArticle,
                          TypeNetEtiquetteCours &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetEtiquetteCoursAvant26
    : public TNetViVurTypeAncien<TypeEtiquetteCours, TypeNetEtiquetteCoursAvant26> {
    TAV_CLASSE(TNetEtiquetteCoursAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtiquetteCoursAvant26 &ANet,
                            TypeEtiquetteCours &AArticle, uint8_t AFlag) override;
};

// The twenty predefined labels: by origin (its reason given back when changed), else by
// reason (a user's label of that reason stands for it), else made. Each number found or
// made is marked not deletable, even when only checking.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 14 in a timetable one, 10 in a Dorvane one, always in the
// others.
struct TInstanciateurEtiquetteCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
