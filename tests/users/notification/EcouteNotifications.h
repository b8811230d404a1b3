/*
 * Turns the notices sent by a users base into lines of text, kept in the order they arrive, so
 * that a test can compare them with an expected list. One object implements both the detailed
 * interface, which carries rows and Idents, and the bare signals, which carry little or nothing.
 * It hears nothing until one of the two functions at the end subscribes it, and it may be given to
 * both. The wording and the order of the numbers in a line are what the tests compare, so changing
 * them changes the expected lists.
 */
#pragma once

// A local listener of the users base's detailed notices: one line per notice heard.

#include "users/notification/NotifieursBaseUTI.h"

#include <QStringList>

// Notices about servers and O365 accounts in the detailed interface are accepted but leave no
// line, so an expected list must not count them.
class TEcouteNotificationsUTI : public TObjetInterfacable,
                                public INotifieurCSDiffusionModificationsBaseUTI,
                                public INotifieurCSModificationsBaseUTI {
    TAV_INTERFACES(TEcouteNotificationsUTI, TObjetInterfacable,
                   INotifieurCSDiffusionModificationsBaseUTI, INotifieurCSModificationsBaseUTI)
public:
    TEcouteNotificationsUTI() : TObjetInterfacable(true) {}
    // Nothing here empties it: a test interested in later notices has to clear it itself.
    QStringList Lignes;

    // The kind of change is written as its number, so a creation of DUPONT gives "utilisateur 0
    // DUPONT". The name is put in last, so a percent sign and digit inside it are not taken for a
    // place marker.
    void SurModificationUtilisateur(TypeGenreModifBU AGenre, const TypeUtilisateur &A) override {
        Lignes << QStringLiteral("utilisateur %1 %2").arg(AGenre).arg(A.Nom);
    }
    // A deletion brings the Ident and no row, so the line cannot show a name.
    void SurSuppressionUtilisateur(uint32_t AIdent) override {
        Lignes << QStringLiteral("utilisateur supprimé %1").arg(AIdent);
    }
    void SurModificationGroupeUtilisateurs(TypeGenreModifBU AGenre,
                                           const TypeGroupeUtilisateurs &A) override {
        Lignes << QStringLiteral("groupe %1 %2").arg(AGenre).arg(A.Nom);
    }
    void SurSuppressionGroupeUtilisateurs(uint32_t AIdent) override {
        Lignes << QStringLiteral("groupe supprimé %1").arg(AIdent);
    }
    void SurModificationAffectationUtilisateur(TypeGenreModifBU AGenre,
                                               const TypeAffectationUtilisateur &A) override {
        // The numbers are the kind of change, the server, the user and the group, in that order:
        // kind 0, server 1, user 4 and group 2 give "affectation 0 1 4 2".
        Lignes << QStringLiteral("affectation %1 %2 %3 %4")
                      .arg(AGenre)
                      .arg(A.NumeroServeurDonnees)
                      .arg(A.NumeroUtilisateur)
                      .arg(A.NumeroGroupeUtilisateurs);
    }
    void SurSuppressionAffectationUtilisateur(uint32_t AIdent) override {
        Lignes << QStringLiteral("affectation supprimée %1").arg(AIdent);
    }
    void SurModificationServeurDonnees(TypeGenreModifBU, const TypeServeurDonnees &,
                                       TypeEtatServeur) override {}
    void SurSuppressionServeurDonnees(uint32_t) override {}
    void SurModificationServeurSecondaire(TypeGenreModifBU, const TypeServeurSecondaire &,
                                          TypeEtatServeur) override {}
    void SurSuppressionServeurSecondaire(uint32_t) override {}
    void SurChangementParametres(int32_t ATailleMinMotDePasse,
                                 TypeOptionsGenerationMotDePasse AOptions) override {
        // The set of options is written as one number so that it fits in the line and compares
        // exactly.
        Lignes << QStringLiteral("paramètres %1 %2")
                      .arg(ATailleMinMotDePasse)
                      .arg(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(AOptions));
    }
    void SurModificationModeleServeurDonnees(TypeGenreModifBU AGenre,
                                             const TypeModeleServeurDonnees &A) override {
        Lignes << QStringLiteral("modèle %1 %2").arg(AGenre).arg(A.NomModeleServeurDonnees);
    }
    void SurModificationModeleAffectationUtilisateur(
        TypeGenreModifBU AGenre, const TypeModeleAffectationUtilisateur &A) override {
        // Here the second number is the model's, not a server's; the longer prefix keeps the line
        // apart from an ordinary assignment.
        Lignes << QStringLiteral("affectation modèle %1 %2 %3 %4")
                      .arg(AGenre)
                      .arg(A.NumeroModeleServeurDonnees)
                      .arg(A.NumeroUtilisateur)
                      .arg(A.NumeroGroupeUtilisateurs);
    }
    void SurSuppressionModeleServeurDonnees(uint32_t AIdent) override {
        Lignes << QStringLiteral("modèle supprimé %1").arg(AIdent);
    }
    void SurSuppressionModeleAffectationUtilisateur(uint32_t AIdent) override {
        Lignes << QStringLiteral("affectation modèle supprimée %1").arg(AIdent);
    }
    void SurModificationO365(TypeGenreModifBU, const TypeO365 &) override {}
    void SurSuppressionO365(uint32_t) override {}

    // The bare signals.
    void SurChangementUtilisateur() override { Lignes << QStringLiteral("signal utilisateur"); }
    // The "signal" prefix separates these lines from the detailed ones when the listener is
    // subscribed to both.
    void SurChangementGroupeUtilisateurs() override { Lignes << QStringLiteral("signal groupe"); }
    void SurChangementAffectationUtilisateur() override {
        Lignes << QStringLiteral("signal affectation");
    }
    // The identifiers and the text are dropped, so two servers reaching the same state give
    // identical lines.
    void SurChangementEtatServeurDonnees(TGUID, TGUID, QString, TypeEtatServeur AEtat) override {
        Lignes << QStringLiteral("signal état serveur %1").arg(AEtat);
    }
    void SurChangementEtatServeurSecondaire(TGUID, TGUID, TypeEtatServeur AEtat) override {
        Lignes << QStringLiteral("signal état serveur secondaire %1").arg(AEtat);
    }
};

// Subscribes the listener to the manager's broadcaster of the details.
inline void EcouterNotifications(TGestionnaireInvocateursMultiples &AGestionnaire,
                                 const TPtr<TEcouteNotificationsUTI> &AEcoute) {
    // The cast chooses which of the object's two notifier interfaces is handed over; it must be
    // the one this invoker calls.
    GetInvocateur<INotifieurCSDiffusionModificationsBaseUTI>(AGestionnaire)
        ->Abonner(TPtr<IInterface>(
            static_cast<INotifieurCSDiffusionModificationsBaseUTI *>(AEcoute.get())));
}
// And to the bare signals.
inline void EcouterSignaux(TGestionnaireInvocateursMultiples &AGestionnaire,
                           const TPtr<TEcouteNotificationsUTI> &AEcoute) {
    // The same choice for the other interface. A listener given to both functions hears a signal
    // and a detailed notice as separate lines.
    GetInvocateur<INotifieurCSModificationsBaseUTI>(AGestionnaire)
        ->Abonner(TPtr<IInterface>(static_cast<INotifieurCSModificationsBaseUTI *>(AEcoute.get())));
}
