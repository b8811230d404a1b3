/*
 * Replaces the unit manager by maps of files and states, and real waiting by steps of the test
 * clock. Code under test that starts a unit and polls its state through IAttente therefore
 * finishes without sleeping. For the steps to show in the tick count, a THorlogeTest must be alive
 * during the test. TUnitesEssaiInstallees puts both fakes in place and removes them in its
 * destructor.
 */
#pragma once

#include "core/application/PompeTest.h"
#include "core/objets/Attente.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/GestionnaireUnites.h"

#include <QMap>
#include <QStringList>

// Units in memory: a start ends in the state and exit code the test scripted, for one unit
// or for all.
class TGestionnaireUnitesEssai : public TGestionnaireUnites {
public:
    // Only EstJoignable answers with this; the other methods work the same when it is false.
    bool Joignable = true;
    QMap<QString, QString> Fichiers;
    // Keyed by file name, ".service" included, like Fichiers.
    QMap<QString, TypeEtatUnite> Etats;
    TypeEtatUnite EtatApresDemarrage{QStringLiteral("active"), QStringLiteral("running"),
                                     QStringLiteral("enabled")};
    // An entry here wins over EtatApresDemarrage for its unit: with one for "a.service", starting
    // "b.service" still gives the common state.
    QMap<QString, TypeEtatUnite> EtatApresDemarrageDe;
    // Starts, stops and refused removals leave no entry; a test sees starts and stops through
    // Etats.
    QStringList Journal;
    int LecturesEtat = 0;
    // After a start or a stop the manager no longer tells the state.
    bool EtatIlisibleApresChangement = false;
    // The removal of a unit file fails with this error when its code is set.
    TErreurGestionnaireUnites ErreurSuppression;

    bool EstJoignable() override { return Joignable; }
    QStringList ListerFichiers() override { return Fichiers.keys(); }
    bool LireFichier(const QString &ANom, QString &AContenu) override {
        if (!Fichiers.contains(ANom)) return false;
        AContenu = Fichiers.value(ANom);
        return true;
    }
    bool EcrireFichier(const QString &ANom, const QString &AContenu,
                       TErreurGestionnaireUnites &) override {
        Fichiers.insert(ANom, AContenu);
        Journal << QStringLiteral("ecrire ") + ANom;
        return true;
    }
    bool SupprimerFichier(const QString &ANom, TErreurGestionnaireUnites &AErreur) override {
        // The refusal comes before any change, so file, state and journal stay as they were.
        if (ErreurSuppression.Code != 0) {
            AErreur = ErreurSuppression;
            return false;
        }
        Fichiers.remove(ANom);
        Etats.remove(ANom);
        Journal << QStringLiteral("supprimer ") + ANom;
        return true;
    }
    bool LireEtat(const QString &ANom, TypeEtatUnite &AEtat) override {
        // Counted before the checks, so failed reads count too.
        ++LecturesEtat;
        if (!Fichiers.contains(ANom) || FEtatIlisible) return false;
        AEtat = Etats.value(ANom, TypeEtatUnite{QStringLiteral("inactive"), QStringLiteral("dead"),
                                                QStringLiteral("disabled")});
        return true;
    }
    bool Recharger(TErreurGestionnaireUnites &) override {
        Journal << QStringLiteral("recharger");
        return true;
    }
    bool Activer(const QString &ANom, TErreurGestionnaireUnites &) override {
        // The enabled field in Etats does not follow Activer or Desactiver; a test that needs it
        // must set it.
        Journal << QStringLiteral("activer ") + ANom;
        return true;
    }
    bool Desactiver(const QString &ANom, TErreurGestionnaireUnites &) override {
        Journal << QStringLiteral("desactiver ") + ANom;
        return true;
    }
    bool Demarrer(const QString &ANom, TErreurGestionnaireUnites &) override {
        Etats.insert(ANom, EtatApresDemarrageDe.value(ANom, EtatApresDemarrage));
        // The flag belongs to the whole manager: after one start with the option on, the state of
        // every unit is unreadable until a start or stop with the option off.
        FEtatIlisible = EtatIlisibleApresChangement;
        return true;
    }
    bool Arreter(const QString &ANom, TErreurGestionnaireUnites &) override {
        // Only the active field changes, so a stopped unit keeps its former substate, such as
        // "running".
        Etats[ANom].Actif = QStringLiteral("inactive");
        FEtatIlisible = EtatIlisibleApresChangement;
        return true;
    }

    void Ajouter(const QString &AIdent, const QString &ATitre, const QString &AExec,
                 const QString &AActif = QStringLiteral("inactive")) {
        // The two-argument arg replaces both marks in one pass, so a title that itself contains
        // "%2" is kept as written.
        Fichiers.insert(AIdent + QStringLiteral(".service"),
                        QStringLiteral("[Unit]\nDescription=%1\n\n[Service]\nExecStart=%2\n")
                            .arg(ATitre, AExec));
        Etats.insert(AIdent + QStringLiteral(".service"),
                     TypeEtatUnite{AActif, QString(), QStringLiteral("enabled")});
    }

private:
    bool FEtatIlisible = false;
};

// A wait that moves the test clock on instead of sleeping.
class TAttenteHorloge : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttenteHorloge, TObjetInterfacable, IAttente)
public:
    TAttenteHorloge() : TObjetInterfacable(true) {}
    // The condition is asked before the clock moves, so one already met costs no time. A condition
    // due after 250 ms with an interval of 100 ends after three steps, at 300. With an interval of
    // 0 the clock stands still.
    void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) override {
        while (!ACondition->FinAttente(false)) THorlogeTest::Avancer(AIntervalle);
    }
    bool EstEnAttente() override { return false; }
    void ReveillerThreadPrincipal(const void *) override {}
    void TraiterMessagesEnAttente() override {}
    TListeFenetres DesactiverFenetres() override { return {}; }
    void ReactiverFenetres(const TListeFenetres &) override {}
};

// The fake manager and the clock wait put in place for one test.
class TUnitesEssaiInstallees {
public:
    // Not owned: the object belongs to the installed manager, and the pointer is valid until this
    // object's destructor runs.
    TGestionnaireUnitesEssai *Unites;

    TUnitesEssaiInstallees() {
        auto gestionnaire = std::make_unique<TGestionnaireUnitesEssai>();
        Unites = gestionnaire.get();
        DefinirGestionnaireUnites(std::move(gestionnaire));
        const TPtr<IAttente> attente(Creer<TAttenteHorloge>().get());
        TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID,
                                                           TPtr<IInterface>(attente.get()));
    }
    ~TUnitesEssaiInstallees() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
        DefinirGestionnaireUnites(nullptr);
    }
};
