#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/personnels/AutorisationProfesseur.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// "AUTORISATIONPROFESSEUR": the teacher rights profiles; the origin widened to 4 bytes, the
// rights records copied whole, the timetable rights' bytes as they are.
struct TypeNetAutorisationProfesseur {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Libelle;
    TypeAutorisationVelmar AutVelmar;
    TypeAutorisationModeEnseignant AutModeEnseignant;
    TypeAutorisationModeEnseignant AutInternet;
    QByteArray AutTav;
    bool AutTavActif;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAutorisationProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(AutVelmar),
                             TAV_CHAMP(AutModeEnseignant), TAV_CHAMP(AutInternet),
                             TAV_CHAMP(AutTav), TAV_CHAMP(AutTavActif), TAV_CHAMP(DeconnexionAuto),
                             TAV_CHAMP(DelaiDeconnexion))

class TNetAutorisationProfesseur
    : public TNetViVurType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur> {
    TAV_CLASSE(TNetAutorisationProfesseur, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // An origin beyond the enumeration is reported, the row kept as a user's profile.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAutorisationProfesseur &ANet,
                            TypeAutorisationProfesseur &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAutorisationProfesseur &AArticle,
                          TypeNetAutorisationProfesseur &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// "Profil 1", "Profil 2" and "Professeur documentaliste", in that order: each found by origin,
// else by label (given the origin, even when only checking), else made with the rights the
// table gives that origin.
class TGestionnaireArticlesInitiauxAutorisationProfesseur
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur,
               TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxAutorisationProfesseur(TBaseXi *ABase)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("AUTORISATIONPROFESSEUR")) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// From 20 in the first product, 16 in the second, always in the others; the layouts of files
// below 2017 are not read yet.
struct TInstanciateurAutorisationProfesseur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
