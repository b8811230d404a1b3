#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/viescolaire/LieuDossier.h"

#include <QString>

#include <cstdint>

// "LIEUDOSSIER": the places of pupil files. Both enumerations are stored on 32 bits; only
// their low byte is read.
struct TypeNetLieuDossier {
    uint32_t Ident;
    uint32_t OrigineCreation;
    uint32_t GenreLieu;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLieuDossier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(GenreLieu), TAV_CHAMP(Nom))

class TNetLieuDossier : public TNetViVurType<TypeLieuDossier, TypeNetLieuDossier> {
    TAV_CLASSE(TNetLieuDossier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLieuDossier &ANet,
                            TypeLieuDossier &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLieuDossier &AArticle,
                          TypeNetLieuDossier &ANet, uint8_t AOption, uint32_t AVersion) override;
};

// Only in a table that was empty: the six school-life places, then the three internship
// ones, each found by its origin, else by its name and genre (then given its origin), else
// made.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxLieuDossier, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 20 in a common base, from 16 in a timetable base, always in the others; not
// encrypted.
struct TInstanciateurLieuDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
