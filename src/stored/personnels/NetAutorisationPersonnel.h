#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/AutorisationPersonnel.h"

#include <QString>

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

// From 20 in the first product, 16 in the second, 11 in the third, always in the others; the
// layouts of files below 2017 are not read yet.
struct TInstanciateurAutorisationPersonnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
