#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/AutorisationModePersonnel.h"
#include "school/personnels/AutorisationPersonnel.h"

#include <QString>

#include <array>
#include <cstdint>

// "AUTORISATIONPERSONNEL": the staff rights profiles; the rights of both connection modes copied
// as whole records.
struct TypeNetAutorisationPersonnel {
    uint32_t Ident;
    TypeOrigineCreationAutorisationPersonnel OrigineCreation;
    QString Libelle;
    TypeModeAutorisationPersonnel Autorisations;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAutorisationPersonnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Autorisations), TAV_CHAMP(DeconnexionAuto),
                             TAV_CHAMP(DelaiDeconnexion))

struct TCopieAutorisationPersonnel {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.Autorisations = ADe.Autorisations;
        AVers.DeconnexionAuto = ADe.DeconnexionAuto;
        AVers.DelaiDeconnexion = ADe.DelaiDeconnexion;
    }
};

class TNetAutorisationPersonnel
    : public TNetCopieVuz<TypeAutorisationPersonnel, TypeNetAutorisationPersonnel,
                          TCopieAutorisationPersonnel> {
    TAV_CLASSE(TNetAutorisationPersonnel, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The older layouts: the same fields, the rights of both connection modes in the layout's
// form R.
template <class R> struct TypeNetAutorisationPersonnelAncien {
    uint32_t Ident;
    TypeOrigineCreationAutorisationPersonnel OrigineCreation;
    QString Libelle;
    std::array<R, NombreModesConnectionPersonnel> Autorisations;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
#define TAV_NET_AUTORISATION_PERSONNEL_ANCIEN(TYPE, RUBRIQUE)                                      \
    using TYPE = TypeNetAutorisationPersonnelAncien<RUBRIQUE>;                                     \
    TAV_INFO_TYPE_ENREGISTREMENT(TYPE, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),               \
                                 TAV_CHAMP(Libelle), TAV_CHAMP(Autorisations),                     \
                                 TAV_CHAMP(DeconnexionAuto), TAV_CHAMP(DelaiDeconnexion))
TAV_NET_AUTORISATION_PERSONNEL_ANCIEN(TypeNetAutorisationPersonnelAvant26,
                                      TypeRubriqueAutorisationAvant26)
TAV_NET_AUTORISATION_PERSONNEL_ANCIEN(TypeNetAutorisationPersonnelAvant27,
                                      TypeRubriqueAutorisationAvant27)
TAV_NET_AUTORISATION_PERSONNEL_ANCIEN(TypeNetAutorisationPersonnelAvant2017,
                                      TypeRubriqueAutorisationAvant2017)
#undef TAV_NET_AUTORISATION_PERSONNEL_ANCIEN

// Row ANumero of the staff profiles, read from an older layout, through the synchronisation
// step the base's extensions give; without one the row stays as converted.
void SynchroniserAutorisationPersonnelLue(const TNetViVur &ANet, uint32_t ANumero);

// An older layout: each mode's rights converted from the table's new record, so that a right
// the layout lacks keeps the default a new profile has; then the synchronisation step.
template <class R>
class TNetAutorisationPersonnelAncien_Base
    : public TNetViVurTypeAncien<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelAncien<R>> {
    using TNet = TypeNetAutorisationPersonnelAncien<R>;

public:
    using TNetViVurTypeAncien<TypeAutorisationPersonnel, TNet>::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &, const TNet &ANet, TypeAutorisationPersonnel &AArticle,
                            uint8_t) override {
        AArticle.Ident = ANet.Ident;
        AArticle.OrigineCreation = ANet.OrigineCreation;
        AArticle.Libelle = ANet.Libelle;
        for (int m = 0; m < NombreModesConnectionPersonnel; ++m)
            AArticle.Autorisations[m] = ANet.Autorisations[m].Convert(AArticle.Autorisations[m]);
        AArticle.DeconnexionAuto = ANet.DeconnexionAuto;
        AArticle.DelaiDeconnexion = ANet.DelaiDeconnexion;
    }
    TPtr<IErreur> ApresLectureArticle(const void *, uint32_t ANumero, const void *) override {
        SynchroniserAutorisationPersonnelLue(*this, ANumero);
        return {};
    }
};

class TNetAutorisationPersonnelAvant26
    : public TNetAutorisationPersonnelAncien_Base<TypeRubriqueAutorisationAvant26> {
    TAV_CLASSE(TNetAutorisationPersonnelAvant26, TNetViVur)
public:
    using TNetAutorisationPersonnelAncien_Base::TNetAutorisationPersonnelAncien_Base;
};

class TNetAutorisationPersonnelAvant27
    : public TNetAutorisationPersonnelAncien_Base<TypeRubriqueAutorisationAvant27> {
    TAV_CLASSE(TNetAutorisationPersonnelAvant27, TNetViVur)
public:
    using TNetAutorisationPersonnelAncien_Base::TNetAutorisationPersonnelAncien_Base;
};

class TNetAutorisationPersonnelAvant2017
    : public TNetAutorisationPersonnelAncien_Base<TypeRubriqueAutorisationAvant2017> {
    TAV_CLASSE(TNetAutorisationPersonnelAvant2017, TNetViVur)
public:
    using TNetAutorisationPersonnelAncien_Base::TNetAutorisationPersonnelAncien_Base;
};

// "Profil 1", found by origin, else by label (given the origin unless only checking), else
// made with the rights a new profile has; it is the table's reserved profile and the profile
// of new staff rows (0 when there is none).
class TGestionnaireArticlesInitiauxAutorisationPersonnel
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAutorisationPersonnel,
               TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxAutorisationPersonnel(TBaseXi *ABase)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("AUTORISATIONPERSONNEL")) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// From 20 in the first product, 16 in the second, 11 in the third, always in the others.
struct TInstanciateurAutorisationPersonnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
