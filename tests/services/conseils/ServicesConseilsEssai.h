/*
 * Puts the real council-course service on a list of local services, attaches that list to a base,
 * and surrounds the service with fakes that record, ignore or refuse what it asks. Course changes
 * reach the base's own table through the course fake, while council, session and substitution
 * calls leave lines of text in one shared journal. The list and the base's extension dictionary
 * both lead to the same service object. A test calls Installer once its base exists, and Retirer
 * while that base is still alive.
 */
#pragma once

// The services around the council-course service in its tests: fakes of the course write and
// the labels, and of the council, session and substitution services, which note what the
// council-course write asks of them.

#include "services/conseils/ServiceCoursConseilDeClasse.h"
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/FauxServicesCours.h"

#include "calc/FauxServicesCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <QStringList>

#include <algorithm>

// The place a council off the grid carries. 0 could not serve, since the solver test expects a
// council placed at 0.
inline constexpr uint32_t PlaceConseilNulle = 65535;

// The calls the council-course write makes of the council, session and substitution
// services, in order.
struct TJournalConseils {
    // One text line per call, a word and its numbers split by spaces. Tests compare these texts
    // whole, so their format must not drift.
    QStringList Appels;
};

class TFauxConseilEtSession : public TServiceDizudo,
                              public IServiceConseilDeClasse,
                              public IServiceSessionConseil {
    TAV_INTERFACES(TFauxConseilEtSession, TServiceDizudo, IServiceConseilDeClasse,
                   IServiceSessionConseil)
    TAV_CLASSE(TFauxConseilEtSession, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Not owned. It must be set before the two recording methods run, as they write through it
    // unchecked.
    TJournalConseils *Journal = nullptr;

    void CreerSurModele(TypeConseilDeClasse &, uint32_t &) override {}
    // Reports success without adding anything, so a caller goes on as if the resource had been
    // accepted.
    TypeResultatsModificationConseil
    AjouterRessourceEx(uint32_t, TypeGenreRessourceEx, uint32_t, bool,
                       const TypeOptionsModificationConseil &) override {
        return {rmcOK};
    }
    void SupprimerRessourceEx(uint32_t, TypeGenreRessourceEx, uint32_t) override {}
    // The flag is formatted as a number: council 7 without co-teaching gives "conseil 7 0".
    void SupprimerMaintiensDeCoursSousConseil(uint32_t ANumeroConseil, bool ACoEns) override {
        Journal->Appels << QStringLiteral("conseil %1 %2").arg(ANumeroConseil).arg(ACoEns);
    }
    void SupprimerMaintiensDeCoursCoEnseignementSousSession(uint32_t ANumeroSession) override {
        Journal->Appels << QStringLiteral("session %1").arg(ANumeroSession);
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceConseilDeClasse::IID));
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSessionConseil::IID));
    }
};

// The substitution side of the calculation's fake, noting the co-teaching maintenance asked.
class TFauxSubstitutConseils : public TFauxServicesCours {
public:
    using TFauxServicesCours::TFauxServicesCours;
    TJournalConseils *Journal = nullptr;
    // The deepest level the lock has reached, never lowered here, so a test can still tell after
    // the release that it was taken.
    int32_t VerrouMax = 0;

    // Does the counting itself instead of calling the inherited method: from 0 the counter goes to
    // 1 and VerrouMax follows.
    void VerrouillerMaintienDeCoursCoEnseignement() override {
        VerrouMax = std::max(VerrouMax, ++VerrouCoEnseignement);
    }
    TCardinalDynArray
    CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t ASession) override {
        Journal->Appels << QStringLiteral("maintien %1").arg(ASession);
        return {};
    }
};

// The course write as the table takes it; the council-course service uses nothing else.
class TFauxCoursBasNiveau : public TServiceDizudo, public IServiceCoursBasNiveau {
    TAV_INTERFACES(TFauxCoursBasNiveau, TServiceDizudo, IServiceCoursBasNiveau)
    TAV_CLASSE(TFauxCoursBasNiveau, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Goes straight to the course table, so tests that read XiCours see exactly the record the
    // service passed.
    void DoModifierCours(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        BaseViVur()->XiCours->Modifier(ANumeroCours, AContenuCours);
    }
    uint32_t DoCreerCours(TypeCours &) override { NonSimule(); }
    void DoSupprimerCours(uint32_t) override { NonSimule(); }
    void DoModifierRelationCoursRessource(uint32_t, TypeRelationCoursRessource &) override {
        NonSimule();
    }
    uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource &) override { NonSimule(); }
    void DoSupprimerRelationCoursRessource(std::span<const uint32_t>) override { NonSimule(); }
    TPtr<IResultat> DoSupprimerRelationsCoursRessources(std::span<const uint32_t>,
                                                        TypeOptionOperationTableau) override {
        NonSimule();
    }
    void HistoriserStd(uint32_t, const TypeDateEffet &) override { NonSimule(); }
    void HistoriserStdPlace(uint32_t, uint32_t, const TypeDateEffet &) override { NonSimule(); }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoursBasNiveau::IID));
    }

private:
    // Being noreturn, it lets the overrides that have a result end without a return statement.
    [[noreturn]] static void NonSimule() {
        throw EErreurAnormale(QStringLiteral("non simulé : écriture de cours"));
    }
};

// The council-course service and its neighbours on a list of the base.
struct TServicesConseilsEssai {
    // Declared first, hence destroyed last, after the pointers below. The base and the fakes keep
    // addresses of members, so the struct must stay in place while installed.
    TListeProxiesServicesInvocables Liste;
    TJournalConseils Journal;
    TPtr<IServiceCoursConseilDeClasse> Service;
    TPtr<TFauxSubstitutConseils> Substitut;
    TBaseViVur *FBaseServie = nullptr;

    void Installer(TBaseViVur &ABase) {
        FBaseServie = &ABase;
        ABase.SetListeProxies(&Liste);
        ::Creer<TServiceCoursConseilDeClasse>(&Liste, &ABase);
        ::Creer<TFauxCoursBasNiveau>(&Liste, &ABase);
        ::Creer<TFauxRelationCoursEtiquette>(&Liste, &ABase);
        ::Creer<TFauxConseilEtSession>(&Liste, &ABase)->Journal = &Journal;
        Substitut = ::Creer<TFauxSubstitutConseils>(ABase);
        Substitut->Journal = &Journal;
        // The cast selects the IServiceSubstitut part of the object before it is stored as a plain
        // interface under that identifier.
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceSubstitut::IID,
            TPtr<IInterface>(static_cast<IServiceSubstitut *>(Substitut.get())));
        Service = Liste.GetService<IServiceCoursConseilDeClasse>();
        // In place of a fake the fixture may have put there.
        ABase.DictionnaireExtensions().SupprimerExtension(IServiceCoursConseilDeClasse::IID);
        ABase.DictionnaireExtensions().AjouterExtension(IServiceCoursConseilDeClasse::IID,
                                                        TPtr<IInterface>(Service.get()));
    }
    // Does nothing before Installer or on a second call. Substitut is kept, so its counters stay
    // readable.
    void Retirer() {
        if (!FBaseServie) return;
        FBaseServie->DictionnaireExtensions().SupprimerExtension(IServiceCoursConseilDeClasse::IID);
        FBaseServie->DictionnaireExtensions().SupprimerExtension(IServiceSubstitut::IID);
        Service.reset();
        Liste.Vider();
        // In the fixtures this struct is destroyed before the part that brings the base; without
        // this the base would keep a pointer to a dead list.
        FBaseServie->SetListeProxies(nullptr);
        FBaseServie = nullptr;
    }
};
