#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/cours/MotifAbsenceRessource.h"

#include "core/systeme/InformationApplication.h"

#include <QString>

#include <cstdint>

// "MOTIFABSENCERESSOURCE": from 27 the course label (optional); a status per resource genre.
struct TypeNetMotifAbsenceRessource {
    uint32_t Ident;
    uint32_t IdentEtiquette;
    TypeOrigineCreationMotifAbsenceRessource OrigineCreation;
    TColor CouleurMotif;
    TypeTableauStatutsMotifs StatutMotif;
    QString Libelle;
    TypeStatutDEP StatutDEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMotifAbsenceRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEtiquette), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(CouleurMotif),
                             TAV_CHAMP_INDEXE(StatutMotif, TypeGenreRessource), TAV_CHAMP(Libelle),
                             TAV_CHAMP(StatutDEP))

// From 26 to 27: no course label.
struct TypeNetMotifAbsenceRessourceAvant27 {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceRessource OrigineCreation;
    TColor CouleurMotif;
    TypeTableauStatutsMotifs StatutMotif;
    QString Libelle;
    TypeStatutDEP StatutDEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMotifAbsenceRessourceAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(CouleurMotif),
                             TAV_CHAMP_INDEXE(StatutMotif, TypeGenreRessource), TAV_CHAMP(Libelle),
                             TAV_CHAMP(StatutDEP))

// Below 26: the statuses of the first five genres only (teacher to room).
constexpr int NombreStatutsMotifAvant26 = 5;
struct TypeNetMotifAbsenceRessourceAvant26 {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceRessource OrigineCreation;
    TColor CouleurMotif;
    TypeStatutMotif StatutMotif[NombreStatutsMotifAvant26];
    QString Libelle;
    TypeStatutDEP StatutDEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMotifAbsenceRessourceAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(CouleurMotif),
                             TAV_CHAMP(StatutMotif), TAV_CHAMP(Libelle), TAV_CHAMP(StatutDEP))

class TNetMotifAbsenceRessource
    : public TNetViVurType<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessource> {
    TAV_CLASSE(TNetMotifAbsenceRessource, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMotifAbsenceRessource &ANet,
                            TypeMotifAbsenceRessource &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMotifAbsenceRessource &AArticle,
                          TypeNetMotifAbsenceRessource &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetMotifAbsenceRessourceAvant27
    : public TNetViVurTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessourceAvant27> {
    TAV_CLASSE(TNetMotifAbsenceRessourceAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetMotifAbsenceRessourceAvant27 &ANet,
                            TypeMotifAbsenceRessource &AArticle, uint8_t AFlag) override;
};

// The genres from the pupil on count for nothing.
class TNetMotifAbsenceRessourceAvant26
    : public TNetViVurTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessourceAvant26> {
    TAV_CLASSE(TNetMotifAbsenceRessourceAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetMotifAbsenceRessourceAvant26 &ANet,
                            TypeMotifAbsenceRessource &AArticle, uint8_t AFlag) override;
};

// The fifteen predefined reasons: the label, colour and statuses of an origin (the Italian
// distribution counts an illness as administrative).
class TMotifsAbsenceParDefaut {
public:
    TMotifsAbsenceParDefaut() = delete;
    // Empty for the user's origin.
    static QString GetLibelle(TypeOrigineCreationMotifAbsenceRessource AOrigine);
    static TypeMotifAbsenceRessource
    GetArticlePreExistant(const TXiMotifAbsenceRessource &ATable,
                          TypeOrigineCreationMotifAbsenceRessource AOrigine,
                          TypePaysDistribution APays);
};

// Each predefined reason by origin, else by label (a user's reason stands for it unchanged),
// else made; the number found or made (0 when none) is the table's reason of that origin.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceRessource,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurMotifAbsenceRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
