#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/personnels/AutorisationProfesseur.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <type_traits>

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

// The older layouts: the same fields, the companion program's rights in the form V and both
// teacher modes in the form M.
template <class V, class M> struct TypeNetAutorisationProfesseurAncien {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Libelle;
    V AutVelmar;
    M AutModeEnseignant;
    M AutInternet;
    QByteArray AutTav;
    bool AutTavActif;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
#define TAV_NET_AUTORISATION_PROFESSEUR_ANCIEN(TYPE, VELMAR, MODE)                                 \
    using TYPE = TypeNetAutorisationProfesseurAncien<VELMAR, MODE>;                                \
    TAV_INFO_TYPE_ENREGISTREMENT(TYPE, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),               \
                                 TAV_CHAMP(Libelle), TAV_CHAMP(AutVelmar),                         \
                                 TAV_CHAMP(AutModeEnseignant), TAV_CHAMP(AutInternet),             \
                                 TAV_CHAMP(AutTav), TAV_CHAMP(AutTavActif),                        \
                                 TAV_CHAMP(DeconnexionAuto), TAV_CHAMP(DelaiDeconnexion))
TAV_NET_AUTORISATION_PROFESSEUR_ANCIEN(TypeNetAutorisationProfesseurAvant26,
                                       TypeAutorisationVelmarAvant27,
                                       TypeAutorisationModeEnseignantAvant26)
TAV_NET_AUTORISATION_PROFESSEUR_ANCIEN(TypeNetAutorisationProfesseurAvant27,
                                       TypeAutorisationVelmarAvant27,
                                       TypeAutorisationModeEnseignantAvant27)
TAV_NET_AUTORISATION_PROFESSEUR_ANCIEN(TypeNetAutorisationProfesseurAvant2017,
                                       TypeAutorisationVelmar,
                                       TypeAutorisationModeEnseignantAvant2017)
#undef TAV_NET_AUTORISATION_PROFESSEUR_ANCIEN

// The origin as read: one beyond the enumeration is reported and the row kept as a user's
// profile, so that the teachers who have it keep it.
TypeOrigineCreationAutorisationProfesseur
OrigineAutorisationProfesseurLue(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, uint32_t AOrigine);
// The timetable rights' bytes of a layout older than AFin (27 or 2017), brought to the
// current block.
QByteArray ConvertirDroitsTavAnciens(uint32_t AFin, const QByteArray &ADroits);

// An older layout, AFin the version it ends at: the rights records converted from the table's
// new record, so that a right the layout lacks keeps the default a new profile has, and the
// timetable rights upgraded from that version.
template <class V, class M, uint32_t AFin>
class TNetAutorisationProfesseurAncien_Base
    : public TNetViVurTypeAncien<TypeAutorisationProfesseur,
                                 TypeNetAutorisationProfesseurAncien<V, M>> {
    using TNet = TypeNetAutorisationProfesseurAncien<V, M>;

public:
    using TNetViVurTypeAncien<TypeAutorisationProfesseur, TNet>::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet,
                            TypeAutorisationProfesseur &AArticle, uint8_t) override {
        AArticle.Ident = ANet.Ident;
        AArticle.OrigineCreation =
            OrigineAutorisationProfesseurLue(*this, AErreurs, ANet.OrigineCreation);
        AArticle.Libelle = ANet.Libelle;
        if constexpr (std::is_same_v<V, TypeAutorisationVelmar>)
            AArticle.AutVelmar = ANet.AutVelmar;
        else
            AArticle.AutVelmar = ANet.AutVelmar.Convert(AArticle.AutVelmar);
        AArticle.AutModeEnseignant = ANet.AutModeEnseignant.Convert(AArticle.AutModeEnseignant);
        AArticle.AutInternet = ANet.AutInternet.Convert(AArticle.AutInternet);
        AArticle.AutTav = ConvertirDroitsTavAnciens(AFin, ANet.AutTav);
        AArticle.AutTavActif = ANet.AutTavActif;
        AArticle.DeconnexionAuto = ANet.DeconnexionAuto;
        AArticle.DelaiDeconnexion = ANet.DelaiDeconnexion;
    }
};

// Files below 26 and from 26 to below 27: their timetable rights predate 27 alike and take the
// whole upgrade.
class TNetAutorisationProfesseurVUZAvant26_0_0
    : public TNetAutorisationProfesseurAncien_Base<TypeAutorisationVelmarAvant27,
                                                   TypeAutorisationModeEnseignantAvant26, 27> {
    TAV_CLASSE(TNetAutorisationProfesseurVUZAvant26_0_0, TNetViVur)
public:
    using TNetAutorisationProfesseurAncien_Base::TNetAutorisationProfesseurAncien_Base;
};

class TNetAutorisationProfesseurVUZAvant27_0_0
    : public TNetAutorisationProfesseurAncien_Base<TypeAutorisationVelmarAvant27,
                                                   TypeAutorisationModeEnseignantAvant27, 27> {
    TAV_CLASSE(TNetAutorisationProfesseurVUZAvant27_0_0, TNetViVur)
public:
    using TNetAutorisationProfesseurAncien_Base::TNetAutorisationProfesseurAncien_Base;
};

class TNetAutorisationProfesseurVuzAvant2017
    : public TNetAutorisationProfesseurAncien_Base<TypeAutorisationVelmar,
                                                   TypeAutorisationModeEnseignantAvant2017, 2017> {
    TAV_CLASSE(TNetAutorisationProfesseurVuzAvant2017, TNetViVur)
public:
    using TNetAutorisationProfesseurAncien_Base::TNetAutorisationProfesseurAncien_Base;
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

// From 20 in the first product, 16 in the second, always in the others.
struct TInstanciateurAutorisationProfesseur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
