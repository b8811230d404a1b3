#pragma once

// A local listener of the users base's detailed notices: one line per notice heard.

#include "users/notification/NotifieursBaseUTI.h"

#include <QStringList>

class TEcouteNotificationsUTI : public TObjetInterfacable,
                                public INotifieurCSDiffusionModificationsBaseUTI {
    TAV_INTERFACES(TEcouteNotificationsUTI, TObjetInterfacable,
                   INotifieurCSDiffusionModificationsBaseUTI)
public:
    TEcouteNotificationsUTI() : TObjetInterfacable(true) {}
    QStringList Lignes;

    void SurModificationUtilisateur(TypeGenreModifBU AGenre, const TypeUtilisateur &A) override {
        Lignes << QStringLiteral("utilisateur %1 %2").arg(AGenre).arg(A.Nom);
    }
    void SurSuppressionUtilisateur(uint32_t AIdent) override {
        Lignes << QStringLiteral("utilisateur supprimé %1").arg(AIdent);
    }
    void SurModificationGroupeUtilisateurs(TypeGenreModifBU,
                                           const TypeGroupeUtilisateurs &) override {}
    void SurSuppressionGroupeUtilisateurs(uint32_t) override {}
    void SurModificationAffectationUtilisateur(TypeGenreModifBU,
                                               const TypeAffectationUtilisateur &) override {}
    void SurSuppressionAffectationUtilisateur(uint32_t) override {}
    void SurModificationServeurDonnees(TypeGenreModifBU, const TypeServeurDonnees &,
                                       TypeEtatServeur) override {}
    void SurSuppressionServeurDonnees(uint32_t) override {}
    void SurModificationServeurSecondaire(TypeGenreModifBU, const TypeServeurSecondaire &,
                                          TypeEtatServeur) override {}
    void SurSuppressionServeurSecondaire(uint32_t) override {}
    void SurChangementParametres(int32_t ATailleMinMotDePasse,
                                 TypeOptionsGenerationMotDePasse AOptions) override {
        Lignes << QStringLiteral("paramètres %1 %2")
                      .arg(ATailleMinMotDePasse)
                      .arg(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(AOptions));
    }
    void SurModificationModeleServeurDonnees(TypeGenreModifBU,
                                             const TypeModeleServeurDonnees &) override {}
    void SurModificationModeleAffectationUtilisateur(
        TypeGenreModifBU, const TypeModeleAffectationUtilisateur &) override {}
    void SurSuppressionModeleServeurDonnees(uint32_t) override {}
    void SurSuppressionModeleAffectationUtilisateur(uint32_t) override {}
    void SurModificationO365(TypeGenreModifBU, const TypeO365 &) override {}
    void SurSuppressionO365(uint32_t) override {}
};

// Subscribes the listener to the manager's broadcaster of the details.
inline void EcouterNotifications(TGestionnaireInvocateursMultiples &AGestionnaire,
                                 const TPtr<TEcouteNotificationsUTI> &AEcoute) {
    GetInvocateur<INotifieurCSDiffusionModificationsBaseUTI>(AGestionnaire)
        ->Abonner(TPtr<IInterface>(
            static_cast<INotifieurCSDiffusionModificationsBaseUTI *>(AEcoute.get())));
}
