#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Niveau.h"

#include <QString>

#include <cstdint>

// "NIVEAU": every field copied; the layout before 2017 has no mark scale.
struct TypeNetNiveau {
    uint32_t Ident;
    TypeOrigineCreationNiveau OrigineCreation;
    QString Libelle;
    QString TexteInformatif;
    bool PublierTexteInformatif;
    TypeOptionsDemandesFamille OptionsDemandeFamille;
    TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
    TypeNombreDemandesFamille NombreMaxDemandeFamille;
    TypeNote BaremeNotation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveau, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(TexteInformatif),
                             TAV_CHAMP(PublierTexteInformatif), TAV_CHAMP(OptionsDemandeFamille),
                             TAV_CHAMP(OptionsDecisionOrientation),
                             TAV_CHAMP(NombreMaxDemandeFamille), TAV_CHAMP(BaremeNotation))

struct TypeNetNiveauDizudoAvant2017 {
    uint32_t Ident;
    TypeOrigineCreationNiveau OrigineCreation;
    QString Libelle;
    QString TexteInformatif;
    bool PublierTexteInformatif;
    TypeOptionsDemandesFamille OptionsDemandeFamille;
    TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
    TypeNombreDemandesFamille NombreMaxDemandeFamille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveauDizudoAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(TexteInformatif), TAV_CHAMP(PublierTexteInformatif),
                             TAV_CHAMP(OptionsDemandeFamille),
                             TAV_CHAMP(OptionsDecisionOrientation),
                             TAV_CHAMP(NombreMaxDemandeFamille))

class TNetNiveau : public TNetViVurType<TypeNiveau, TypeNetNiveau> {
    TAV_CLASSE(TNetNiveau, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNiveau &ANet,
                            TypeNiveau &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNiveau &AArticle, TypeNetNiveau &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Below 2017: the scale is the base's default one.
class TNetNiveauDizudoAvant2017
    : public TNetViVurTypeAncien<TypeNiveau, TypeNetNiveauDizudoAvant2017> {
    TAV_CLASSE(TNetNiveauDizudoAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNiveauDizudoAvant2017 &ANet,
                            TypeNiveau &AArticle, uint8_t AFlag) override;
};

// The fifteen predefined levels, by origin, else by label (which is given the origin), else
// created when the country imposes them; each number found is kept in the table's cache of
// predefined levels, 0 for a missing one, even when only checking.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurNiveau {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
