#pragma once

// The fixture of the calendar services: the school test base with the period and link
// services, a stand-in of the alternance and meeting-session services (each the smallest
// real write on its table), listeners counting what they are told.

#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/rencontres/ServiceSessionRencontre.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"

#include "data/transactions/TransactionBase.h"

#include "core/services/InvocateurMultiple.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

class TFauxAlternance : public TServiceDizudo, public IServiceAlternance {
    TAV_INTERFACES(TFauxAlternance, TServiceDizudo, IServiceAlternance)
    TAV_CLASSE(TFauxAlternance, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void ModifierDomaineAlternance(uint32_t A, const TypeDomaine &ADomaine) override {
        TypeAlternance a = BaseViVur()->XiAlternance->GetExistant(A);
        a.DomaineAlternance = ADomaine;
        BaseViVur()->XiAlternance->Modifier(A, a);
    }
    void ModifierChoixFrequence(uint32_t A, const TypeChoixFrequencePlace &AChoix) override {
        TypeAlternance a = BaseViVur()->XiAlternance->GetExistant(A);
        a.ChoixFrequence = AChoix;
        BaseViVur()->XiAlternance->Modifier(A, a);
    }

    void ModifierCode(uint32_t A, const QString &ACode) override {
        TypeAlternance a = BaseViVur()->XiAlternance->GetExistant(A);
        a.Code = ACode;
        BaseViVur()->XiAlternance->Modifier(A, a);
    }
    void Creer(TypeOrigineCreationAlternance AOrigine, const QString &ACode, uint32_t ANumerateur,
               const TypeChoixFrequencePlace &AChoix, const TypeDomaine &ADomaine,
               uint32_t &ANumeroCree) override {
        TypeAlternance a = BaseViVur()->XiAlternance->Defaut();
        a.OrigineCreation = AOrigine;
        a.Code = ACode;
        a.Numerateur = ANumerateur;
        a.ChoixFrequence = AChoix;
        a.DomaineAlternance = ADomaine;
        ANumeroCree = BaseViVur()->XiAlternance->Creer(a);
    }

    void ModifierNumerateur(uint32_t A, uint32_t ANumerateur) override {
        TypeAlternance a = BaseViVur()->XiAlternance->GetExistant(A);
        a.Numerateur = ANumerateur;
        BaseViVur()->XiAlternance->Modifier(A, a);
    }
    void SupprimerpourCalendrierhebdoInutilisees() override { ++Nettoyages; }
    int Nettoyages = 0;

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAlternance::IID));
    }
};

// Counts what the period and calendar listeners are told.
class TEcouteCalendrier : public TObjetInterfacable,
                          public INotifieurCSCache,
                          public INotificationCSModificationCalendrier {
    TAV_INTERFACES(TEcouteCalendrier, TObjetInterfacable, INotifieurCSCache,
                   INotificationCSModificationCalendrier)
public:
    TEcouteCalendrier() : TObjetInterfacable(true) {}
    void ApresModificationPeriodes() override { ++Periodes; }
    void ApresChamboulementBase() override { ++Chamboulements; }
    void MettreAJourOccupationRessources(TypeGenreRessource, std::span<const uint32_t>) override {}
    void ModificationCalendrier(uint32_t ACalendrier,
                                TypeNotifieurDiffusionModificationCalendrier AOperation) override {
        Calendriers.append({{ACalendrier}, AOperation});
    }
    void ModificationCalendriers(std::span<const uint32_t> ACalendriers,
                                 TypeNotifieurDiffusionModificationCalendrier AOperation) override {
        Calendriers.append(
            {TCardinalDynArray(ACalendriers.begin(), ACalendriers.end()), AOperation});
    }
    int Periodes = 0;
    int Chamboulements = 0;
    QList<std::pair<TCardinalDynArray, TypeNotifieurDiffusionModificationCalendrier>> Calendriers;
};

struct TEssaiCalendrier : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServicePeriodeCalendrier> Periodes;
    TPtr<TServicePeriodeCalendrier> ServicePeriodes;
    TPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> Liens;
    TPtr<TEcouteCalendrier> Ecoute = Creer<TEcouteCalendrier>();

    TEssaiCalendrier() {
        Base->SetListeProxies(&Liste);
        ServicePeriodes = ::Creer<TServicePeriodeCalendrier>(&Liste, Base.get());
        ::Creer<TServiceRelationAlternancePeriodeCalendrierCalendrier>(&Liste, Base.get());
        ::Creer<TFauxAlternance>(&Liste, Base.get());
        ::Creer<TServiceSessionRencontre>(&Liste, Base.get());
        Periodes = Liste.GetService<IServicePeriodeCalendrier>();
        Liens = Liste.GetService<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
        auto &g = *Base->Stockage()->GetGestionnaireInvocateurs();
        GetInvocateur<INotifieurCSCache>(g)->Abonner(TPtr<IInterface>(Ecoute->CommeInterface()));
        GetInvocateur<INotificationCSModificationCalendrier>(g)->Abonner(
            TPtr<IInterface>(Ecoute->CommeInterface()));
    }
    ~TEssaiCalendrier() override {
        Periodes.reset();
        ServicePeriodes.reset();
        Liens.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    static TypeDomaine Cycles(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
    uint32_t Vide() const { return Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide); }
    uint32_t Annee() const { return Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(); }
    uint32_t Calendrier(const QString &ALibelle, TypeModeleCalendrier AModele = Personnalise) {
        TypeCalendrier c = Base->XiCalendrier->Defaut();
        c.Libelle = ALibelle;
        c.ModeleCalendrier = AModele;
        c.Rang = uint32_t(Base->XiCalendrier->NombreArticles() + 1);
        return Base->XiCalendrier->Creer(c);
    }
    uint32_t Periode(const QString &ALibelle, TypeDomaine ADomaine, uint32_t ACalendrier) {
        uint32_t n = 0;
        Periodes->Creer(OCPC_Utilisateur, ALibelle, ADomaine, ACalendrier, n);
        return n;
    }
    // A user alternance of that code and no domain.
    uint32_t Alternance(const QString &ACode) {
        TypeAlternance a = Base->XiAlternance->Defaut();
        a.OrigineCreation = OCA_Utilisateur;
        a.Code = ACode;
        return Base->XiAlternance->Creer(a);
    }
    uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        uint32_t n = 0;
        Liens->Creer(OCRAPCC_Utilisateur, AAlternance, APeriode, ACalendrier, n);
        return n;
    }
    TypeDomaine DomaineAlternance(uint32_t A) const {
        return Base->XiAlternance->GetExistant(A).DomaineAlternance;
    }
    TypePeriodeCalendrier LirePeriode(uint32_t P) const {
        return Base->XiPeriodeCalendrier->GetExistant(P);
    }
    bool DansCalendrier(uint32_t P, uint32_t C) const {
        return Base->XiRelationAlternancePeriodeCalendrierCalendrier->EstPeriodeDuCalendrier(P, C);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};
