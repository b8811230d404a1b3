/*
 * Gives the authorisation tests a school base whose profile services are replaced by one recording
 * object. The fixture hands the base a proxy list and publishes that object in it once for each of
 * its three interfaces, so a save made by the code under test reaches the object. The object
 * counts the call, throws if told to refuse, and otherwise writes to the base's own tables, where
 * a test can read the result back. The fixture's profile helpers use those tables directly and so
 * leave the counters alone. The list has to be detached from the base before it is destroyed.
 */
#pragma once

// A school base with a proxies list holding fakes of the profile and configuration services.

#include "users/contrats/ServicesAutorisations.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/BaseEcoleEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

// Writes what it is given into the tables; counts the calls; refuses when told.
class TFauxServicesAutorisations : public TObjetInterfacable,
                                   public IServiceAutorisationProfesseur,
                                   public IServiceAutorisationPersonnel,
                                   public IServiceParametresConfiguration {
    TAV_INTERFACES(TFauxServicesAutorisations, TObjetInterfacable, IServiceAutorisationProfesseur,
                   IServiceAutorisationPersonnel, IServiceParametresConfiguration)
public:
    explicit TFauxServicesAutorisations(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    int32_t Enregistrements = 0;
    int32_t ModificationsPersonnel = 0;
    bool Refuser = false;
    // Holds the values received in call order, so a test can check both what was sent and how many
    // times.
    QList<bool> GestionGAEV;

    void ModifierSurModele(uint32_t ANumero, const TypeAutorisationProfesseur &AArticle) override {
        // Counted before the refusal, so a refused save still shows that the service was reached.
        ++Enregistrements;
        if (Refuser) throw Exception(QStringLiteral("Profil refusé"));
        FBase.XiAutorisationProfesseur->Modifier(ANumero, AArticle);
    }
    void Modifier(uint32_t ANumero, TypeAutorisationPersonnel &AArticle) override {
        ++ModificationsPersonnel;
        if (Refuser) throw Exception(QStringLiteral("Profil refusé"));
        FBase.XiAutorisationPersonnel->Modifier(ANumero, AArticle);
    }
    void ModifierDomaineVerrouillageCycles(const TypeDomaine &) override {}
    void MAJCyclesCloturesSiClotureAutomatique() override {}
    void ModifierDateEffetMinimum(double, bool) override {}
    void ModifierGestionGAEVDansDorvane(bool AValeur) override { GestionGAEV.append(AValeur); }

private:
    TBaseEcoleEssai &FBase;
};

struct TEssaiAutorisations : ::testing::Test {
    // Declared first because Services is built from *Base; members are destroyed in reverse order,
    // so the base also outlives the reference kept by the service.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxServicesAutorisations> Services = Creer<TFauxServicesAutorisations>(*Base);

    TEssaiAutorisations() {
        Base->SetListeProxies(&Liste);
        Publier<IServiceAutorisationProfesseur>();
        Publier<IServiceAutorisationPersonnel>();
        Publier<IServiceParametresConfiguration>();
    }
    ~TEssaiAutorisations() override {
        // This body runs before any member is destroyed, so the base no longer points to the list
        // by the time the list goes away.
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    template <class I> void Publier() {
        const TPtr<IProxyServiceInvocable> p(
            Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<I>(), TousTypesClients,
                                                   false)
                .get());
        p->SetService(TPtr<IInterface>(static_cast<I *>(Services.get())));
        Liste.SetProxy(I::IID, p);
    }

    // A user profile with the given genres active.
    uint32_t CreerProfil(const QString &ALibelle, bool AD, bool AV, bool AI, bool AT) {
        TypeAutorisationProfesseur p;
        Base->XiAutorisationProfesseur->ValeursParDefautDe(p);
        p.Libelle = ALibelle;
        // Every right withheld, so that the genres agree.
        p.AutModeEnseignant = TypeAutorisationModeEnseignant{};
        p.AutInternet = TypeAutorisationModeEnseignant{};
        p.AutVelmar = TypeAutorisationVelmar{};
        p.AutModeEnseignant.SaisieNotes = AD;
        p.AutVelmar.SaisieNotes = AV;
        p.AutInternet.SaisieNotes = AI;
        p.AutTavActif = AT;
        // Eighty zero bytes hold no timetable right, so even with AT true the genre is active but
        // grants nothing.
        p.AutTav = QByteArray(80, '\0');
        return Base->XiAutorisationProfesseur->Creer(p);
    }
    TypeAutorisationProfesseur Profil(uint32_t ANumero) const {
        TypeAutorisationProfesseur p;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is
        // reported and the test goes on with the initial p.
        EXPECT_TRUE(Base->XiAutorisationProfesseur->Lire(ANumero, p));
        return p;
    }
    void ModifierProfil(uint32_t ANumero,
                        const std::function<void(TypeAutorisationProfesseur &)> &A) {
        // Read, change and write back as a whole, so the fields that A leaves alone keep their
        // stored values.
        TypeAutorisationProfesseur p = Profil(ANumero);
        A(p);
        Base->XiAutorisationProfesseur->Modifier(ANumero, p);
    }
};
