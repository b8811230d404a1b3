/*
 * Gives the tests of the course services a set of fake neighbours built on one class,
 * TFauxServiceCours, which holds the Appels trace, the Refuser switch and the Refus() check. A
 * call typically checks for refusal, works on the tables of the base that BaseViVur() returns and
 * notes itself in Appels, but the order differs between fakes and decides what is left after a
 * refusal. Each concrete fake publishes its interface in DefinirProxies. Two of them also touch
 * state tied to the base: the lock counter of the cancellation updates and the rollback of the
 * violation switch.
 */
#pragma once

// Stand-ins of the services the course services call that are built later: each does the
// smallest real work on its table (or records the call) and can be told to refuse.

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ServiceDizudo.h"
#include "services/support/ServiceSubstitutDirectNonSimule.h"

#include "calc/ServiceCoursNonSimule.h"
#include "calc/ServiceSubstitutNonSimule.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/cours/MemoCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/eleves/DossierMedical.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "data/publication/PublisherBaseXi.h"
#include "data/tables/references/Referencement.h"
#include "data/transactions/CompteurVerrouillage.h"
#include "data/transactions/TransactionBase.h"

#include <QStringList>

#include <memory>

// Publishes a local proxy for each interface it is made for.
class TFauxServiceCours : public TServiceDizudo {
    TAV_CLASSE(TFauxServiceCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Calls in the order they came, as short texts. Not every method adds one, so an empty list
    // does not prove that nothing was called.
    QStringList Appels;
    // Stays set until the test clears it, so it refuses each later call that looks at it. Some
    // methods do not look at it.
    bool Refuser = false;

protected:
    // Where a method calls this decides what a refusal leaves behind: before the writes the tables
    // are untouched, after them, as in NommerGroupes, the rows have already changed and it is for
    // the caller to roll back.
    void Refus() const {
        if (Refuser) throw EEtapeRefusee(QStringLiteral("refus du faux service"));
    }
};

// Keeps the links between normal and substitute courses on their real table. Creating and deleting
// work on rows, while changes of author or weeks and the removal of substitutes are only noted in
// Appels.
class TFauxRelationCoursSubstitut : public TFauxServiceCours,
                                    public IServiceRelationCoursSubstitut {
    TAV_INTERFACES(TFauxRelationCoursSubstitut, TFauxServiceCours, IServiceRelationCoursSubstitut)
    TAV_CLASSE(TFauxRelationCoursSubstitut, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void Creer(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine &ADomaine,
               uint32_t &ANumeroCree) override {
        Refus();
        TypeRelationCoursSubstitut r = BaseViVur()->XiRelationCoursSubstitut->Defaut();
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        ANumeroCree = BaseViVur()->XiRelationCoursSubstitut->Creer(r);
    }
    // The author calls do not go through Refus(), so they succeed even with Refuser set.
    void ModifierAuteur(uint32_t ARelation, uint32_t, TypeGenreIndividuAuteur) override {
        Appels.append(QStringLiteral("auteur relation %1").arg(ARelation));
    }
    void SupprimerAuteur(uint32_t ARelation) override {
        Appels.append(QStringLiteral("sans auteur relation %1").arg(ARelation));
    }
    TPtr<IResultat> SupprimerAuteurTableau(std::span<const uint32_t> A,
                                           TypeOptionOperationTableau) override {
        for (uint32_t r : A) SupprimerAuteur(r);
        return nullptr;
    }
    // Goes link by link through Supprimer, so Refuser is checked for each one and an empty list
    // passes even when it is set.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        for (uint32_t r : A) Supprimer(r);
        return nullptr;
    }
    void Supprimer(uint32_t ANumeroRelation) override {
        Refus();
        BaseViVur()->XiRelationCoursSubstitut->Supprimer({ANumeroRelation});
    }
    void EnleverSubstituts(uint32_t ACours, const TypeDomaine &, uint32_t) override {
        Refus();
        Appels.append(QStringLiteral("enlever %1").arg(ACours));
    }
    void ModifierDomaine(uint32_t ARelation, const TypeDomaine &, const TypeDomaine &) override {
        Refus();
        Appels.append(QStringLiteral("domaine relation %1").arg(ARelation));
    }

protected:
    void DefinirProxies() override {
        // The leading :: is needed: inside this class a plain Creer would find the member declared
        // above, which hides the free function.
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationCoursSubstitut::IID));
    }
};

// Keeps cancellations on their real table. The table operations call Refus() once, before their
// first write, so a refused call changes no row.
class TFauxAnnulationCours : public TFauxServiceCours, public IServiceAnnulationCoursDirect {
    TAV_INTERFACES(TFauxAnnulationCours, TFauxServiceCours, IServiceAnnulationCoursDirect)
    TAV_CLASSE(TFauxAnnulationCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        Refus();
        BaseViVur()->XiAnnulationCours->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        return nullptr;
    }
    TPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> A, const TypeDomaine &AEnleve,
                                           const TypeDomaine &AAjoute,
                                           TypeOptionOperationTableau) override {
        Refus();
        for (uint32_t n : A) {
            auto r = BaseViVur()->XiAnnulationCours->GetExistant(n);
            // Removal comes before addition, so a week given in both ends up in the domain:
            // {1,2,3} with {2,3} removed and {3,4} added gives {1,3,4}.
            r.DomaineAnnulation = (r.DomaineAnnulation - AEnleve) + AAjoute;
            BaseViVur()->XiAnnulationCours->Modifier(n, r);
            // Only this table form notes the cancellation's number; ModifierDomaine makes the same
            // change to a single row without a trace.
            Appels.append(QString::number(n));
        }
        return nullptr;
    }
    TPtr<IResultat> SupprimerAuteurTableau(std::span<const uint32_t> A,
                                           TypeOptionOperationTableau) override {
        Refus();
        for (uint32_t n : A) {
            auto r = BaseViVur()->XiAnnulationCours->GetExistant(n);
            r.NumeroAuteur = 0;
            BaseViVur()->XiAnnulationCours->Modifier(n, r);
        }
        return nullptr;
    }
    // Adds a row at each call, even when the course already has one for the same cause.
    // TFauxAnnulationCoursRegles::AjouterPourLeCours is the one that merges.
    uint32_t Creer(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                   const TypeDomaine &ADomaine) override {
        Refus();
        TypeAnnulationCours r = BaseViVur()->XiAnnulationCours->Defaut();
        r.NumeroCours = ACours;
        r.GenreCauseAnnulation = ACause;
        r.NumeroCauseAnnulation = ANumeroCause;
        r.DomaineAnnulation = ADomaine;
        return BaseViVur()->XiAnnulationCours->Creer(r);
    }
    void ModifierDomaine(uint32_t ANumero, const TypeDomaine &AEnleve,
                         const TypeDomaine &AAjoute) override {
        Refus();
        auto r = BaseViVur()->XiAnnulationCours->GetExistant(ANumero);
        r.DomaineAnnulation = (r.DomaineAnnulation - AEnleve) + AAjoute;
        BaseViVur()->XiAnnulationCours->Modifier(ANumero, r);
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCoursDirect::IID));
    }
};

// Works on the real table of entries and has two refusals of its own beside Refuser:
// RefuserAuDetachement for one chosen detachment, and RefuserMAJ for the update that follows a
// resource's deletion.
class TFauxCahierDeTexte : public TFauxServiceCours, public IServiceCahierDeTexte {
    TAV_INTERFACES(TFauxCahierDeTexte, TFauxServiceCours, IServiceCahierDeTexte)
    TAV_CLASSE(TFauxCahierDeTexte, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A, bool,
                                     TypeOptionOperationTableau) override {
        Refus();
        BaseViVur()->XiCahierDeTexte->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        return nullptr;
    }
    // Detaching takes the entry off its course.
    // The call (from 1) that refuses; 0 for none.
    int RefuserAuDetachement = 0;
    void DetacherCDTsDuCours(uint32_t ACours, const TypeDomaine &,
                             TCardinalDynArray &ADetaches) override {
        // The counter goes up on each call, refused ones included, and is not reset. With
        // RefuserAuDetachement at 2, the first call works, the second throws before any write and
        // the third works again.
        if (++FDetachements == RefuserAuDetachement)
            throw EEtapeRefusee(QStringLiteral("détachement refusé"));
        // The numbers are collected before the loop, since each change takes an entry off the
        // course by which they are found. The same list is the caller's result.
        ADetaches = BaseViVur()->XiCahierDeTexte->NumerosDuCours(ACours);
        for (uint32_t n : ADetaches) {
            auto r = BaseViVur()->XiCahierDeTexte->GetExistant(n);
            r.NumeroCours = 0;
            BaseViVur()->XiCahierDeTexte->Modifier(n, r);
        }
        Appels.append(QStringLiteral("detacher %1").arg(ACours));
    }
    // Undoes a detachment for one entry by writing a course number back on it. It leaves no trace
    // and does not look at Refuser.
    void RattacherAuCours(uint32_t AEntree, uint32_t ACours, bool, bool) override {
        auto r = BaseViVur()->XiCahierDeTexte->GetExistant(AEntree);
        r.NumeroCours = ACours;
        BaseViVur()->XiCahierDeTexte->Modifier(AEntree, r);
    }
    // Deletes the resource's detachment links; refuses with RefuserMAJ.
    bool RefuserMAJ = false;
    void MAJDetachementSurSuppressionRessource(TypeGenreRessource AGenre,
                                               uint32_t ARessource) override {
        // Thrown before the deletion and the trace, so the links stay and Appels does not show the
        // call.
        if (RefuserMAJ) throw EEtapeRefusee(QStringLiteral("mise à jour refusée"));
        auto &liens = *BaseViVur()->XiRelationDetachementCDTRessource;
        liens.Supprimer(liens.NumerosDeRessource(ARessource, AGenre));
        Appels.append(QStringLiteral("maj %1 %2").arg(int(AGenre)).arg(ARessource));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCahierDeTexte::IID));
    }

private:
    // Detachment calls so far, over the life of this object.
    int FDetachements = 0;
};

// The direct history service: records its calls and answers a made-up course.
class TFauxCoursHistoriqueDirect : public TFauxServiceCours, public IServiceCoursHistoriqueDirect {
    TAV_INTERFACES(TFauxCoursHistoriqueDirect, TFauxServiceCours, IServiceCoursHistoriqueDirect)
    TAV_CLASSE(TFauxCoursHistoriqueDirect, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // What ApiBloquee() answered at the latest call; each new call overwrites it, so a test reads
    // it before making another.
    bool BloqueePendantAppel = false;
    TCardinalDynArray Historiser(uint32_t ACours, const TypeDomaine &,
                                 const TypeOptionsHistorisation &) override {
        Noter(QStringLiteral("Historiser %1").arg(ACours));
        // The answer is the course's number plus 100, so course 7 gives 107. This fake creates no
        // row for it.
        return {ACours + 100};
    }
    void Dehistoriser(std::span<const uint32_t>, const TypeDomaine &) override {
        Noter(QStringLiteral("Dehistoriser"));
    }
    void Supprimer(uint32_t, const TypeDomaine &, uint32_t, bool) override {
        Noter(QStringLiteral("Supprimer"));
    }
    uint32_t AnnulerPourHistorique(uint32_t, const TypeDomaine &) override {
        Noter(QStringLiteral("AnnulerPourHistorique"));
        return 0;
    }
    void RendreHistorique(uint32_t, const TypeDomaine &) override {
        Noter(QStringLiteral("RendreHistorique"));
    }
    void SupprimerLesHistorisations(const TypeDomaine &) override {
        Noter(QStringLiteral("SupprimerLesHistorisations"));
    }
    // Answers true whatever the groups, unless Refuser makes Noter throw first.
    bool RemplacerGroupe(uint32_t, uint32_t, uint32_t) override {
        Noter(QStringLiteral("RemplacerGroupe"));
        return true;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoursHistoriqueDirect::IID));
    }

private:
    // The publisher's state and the trace are taken before Refus(), so a refused call is recorded
    // like an accepted one.
    void Noter(const QString &AAppel) {
        BloqueePendantAppel = BaseViVur()->Publisher().ApiBloquee();
        Appels.append(AAppel);
        Refus();
    }
};

// The direct naming: writes a group name on the first relation of each course, then
// refuses when told.
class TFauxHabillageCoursDirect : public TFauxServiceCours, public IServiceHabillageCoursDirect {
    TAV_INTERFACES(TFauxHabillageCoursDirect, TFauxServiceCours, IServiceHabillageCoursDirect)
    TAV_CLASSE(TFauxHabillageCoursDirect, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // The naming of a single group writes nothing, gives the same code each time and ignores
    // Refuser; the work is in NommerGroupes.
    TypeCodeRefusNommageGroupeCours NommerGroupe(uint32_t, bool, const QString &,
                                                 const TypeDomaine &, bool, bool,
                                                 std::span<const uint32_t>, uint32_t &) override {
        return crngc_OK_SansSaisie;
    }
    TypeRefusNommageGroupeCours NommerGroupes(std::span<const uint32_t> ACours, bool,
                                              const QString &, const TypeDomaine &, bool,
                                              bool APourTest, TCardinalDynArray &) override {
        // The trace tells a trial from a real run, but both go on to write the rows, so undoing a
        // trial is left to the caller.
        Appels.append(APourTest ? QStringLiteral("test") : QStringLiteral("reel"));
        TypeRefusNommageGroupeCours r;
        // Each relation of each listed course gets the name G. A course without relations adds no
        // code to the result.
        for (uint32_t c : ACours)
            for (uint32_t n : BaseViVur()->XiRelationCoursRessource->RelationsDuCours(c)) {
                auto rel = BaseViVur()->XiRelationCoursRessource->GetExistant(n);
                rel.NomGroupe = QStringLiteral("G");
                BaseViVur()->XiRelationCoursRessource->Modifier(n, rel);
                r.Inclure(crngc_OK_Creation);
            }
        // Comes after the writes and the trace: on refusal the relations already carry the new
        // name until the caller rolls back.
        Refus();
        return r;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceHabillageCoursDirect::IID));
    }
};

// The course labels: records each removal of a council label.
class TFauxRelationCoursEtiquette : public TFauxServiceCours,
                                    public IServiceRelationCoursEtiquette {
    TAV_INTERFACES(TFauxRelationCoursEtiquette, TFauxServiceCours, IServiceRelationCoursEtiquette)
    TAV_CLASSE(TFauxRelationCoursEtiquette, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        Refus();
        BaseViVur()->XiRelationCoursEtiquette->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        return nullptr;
    }
    // The operations with an empty body accept the call and leave neither a row nor a trace, so a
    // test cannot learn from this fake that they ran.
    void ChangerEtiquetteDuCours(uint32_t, uint32_t, uint32_t) override {}
    // Records the course without testing whether it is cancelled, and deletes no label.
    void SupprimerSiCoursNonAnnule(uint32_t ACours, const TypeDomaine &) override {
        Appels.append(QStringLiteral("etiquette %1").arg(ACours));
    }
    // No row is created, and the number handed back is 0.
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t &ANumeroCree) override { ANumeroCree = 0; }
    void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t, const TypeDomaine &,
                                                               const TypeDomaine &) override {}
    void PropagerEtiquetteDuCoursSurDomaine(uint32_t, uint32_t, const TypeDomaine &) override {}
    void ChangerEtiquetteDesCours(std::span<const uint32_t>, uint32_t, uint32_t) override {}
    void AffecterEtiquettesCyclesSurCours(uint32_t, const TypeDomaine &, std::span<const uint32_t>,
                                          std::span<const uint32_t>) override {}
    void SupprimerPourTousCoursNonAnnules(const TypeDomaine &) override {}
    void SupprimerEtiquetteDuCours(uint32_t, uint32_t) override {}
    void SupprimerEtiquetteDesCours(std::span<const uint32_t>, uint32_t) override {}
    // Does not call Refus(), unlike SupprimerTableau, so Refuser does not stop it.
    void Supprimer(uint32_t ANumero) override {
        BaseViVur()->XiRelationCoursEtiquette->Supprimer({ANumero});
    }
    void EtiqueterCoursPourConseilSiPasDeja(uint32_t, const TypeDomaine &) override {}

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationCoursEtiquette::IID));
    }
};

// The orphan deletions of an import: each deletes its row, and refuses the one it is told.
class TFauxContenuDeCours : public TFauxServiceCours, public IServiceContenuDeCours {
    TAV_INTERFACES(TFauxContenuDeCours, TFauxServiceCours, IServiceContenuDeCours)
    TAV_CLASSE(TFauxContenuDeCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Number of the one content to refuse. It is separate from the inherited Refuser switch, which
    // this class does not read.
    uint32_t Refuse = 0;
    void Supprimer(std::span<const uint32_t> A, bool) override {
        TBaseViVur &b = *BaseViVur();
        for (uint32_t n : A) {
            Appels.append(QString::number(n));
            // Thrown after the trace and before this row's deletions, which ends the loop. With A
            // = {4, 5, 6} and Refuse = 5, Appels holds 4 and 5, content 4 is gone, and 5 and 6
            // stay.
            if (n == Refuse) throw EEtapeRefusee(QStringLiteral("refusé"));
            // The relations that refer to the content are deleted before the content itself, so
            // none is left pointing at a missing row.
            b.XiRelationCahierDeTexteElement->Supprimer(
                ReferencantsDansTable(*b.XiContenuDeCours, n, *b.XiRelationCahierDeTexteElement));
            b.XiContenuDeCours->Supprimer({n});
        }
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceContenuDeCours::IID));
    }
};

// Deletes medical files one at a time on their table. The one whose number is in Refuse is noted,
// then refused by an exception, and its row stays; the inherited Refuser is not read.
class TFauxDossierMedical : public TFauxServiceCours, public IServiceDossierMedical {
    TAV_INTERFACES(TFauxDossierMedical, TFauxServiceCours, IServiceDossierMedical)
    TAV_CLASSE(TFauxDossierMedical, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    uint32_t Refuse = 0;
    void Supprimer(uint32_t ANumero) override {
        Appels.append(QString::number(ANumero));
        if (ANumero == Refuse) throw EEtapeRefusee(QStringLiteral("refusé"));
        BaseViVur()->XiDossierMedical->Supprimer({ANumero});
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceDossierMedical::IID));
    }
};

// The course facade: resources written as relations, unplacing puts the course back on the
// waiting list; the courses listed in Refuses are refused.
class TFauxFacadeCours : public TFauxServiceCours, public TServiceCoursNonSimule {
    TAV_INTERFACES(TFauxFacadeCours, TFauxServiceCours, IServiceCours)
    TAV_CLASSE(TFauxFacadeCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Course numbers that ModifierChaqueCours skips. AjouterRessources does not consult this list;
    // it looks at Refuser.
    TCardinalDynArray Refuses;
    TypeRefusMultiple Deposer(const TypeDateEffet &, std::span<const uint32_t> ACours, TypeDomaine,
                              const TypeOptionsDeposeCours &) override {
        // Only the state changes: place, duration and weeks stay on the row. The course is not
        // noted in Appels.
        return ModifierChaqueCours(ACours, [](TypeCours &C) { C.Etat = APoser; });
    }
    TypeRefusMultiple AjouterRessources(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                        TypeGenreRessource AGenre,
                                        std::span<const uint32_t> ARessources,
                                        TypeDomaine ADomaine) override {
        TypeRefusMultiple r;
        for (size_t i = 0; i < ACours.size(); ++i)
            for (uint32_t res : ARessources) {
                // With Refuser set, a refusal is added for each pair of course and resource, under
                // the course's index: two courses and three resources give three for index 0 and
                // three for index 1. No exception is thrown and no relation is written.
                if (Refuser) {
                    AjouterRefus(r, CODE_REFUS_DEJA_SALLE, uint32_t(i));
                    continue;
                }
                TypeRelationCoursRessource rel = BaseViVur()->XiRelationCoursRessource->Defaut();
                rel.NumeroCours = ACours[i];
                rel.GenreRessource = AGenre;
                rel.NumeroRessource = res;
                rel.DomaineRelation = ADomaine;
                BaseViVur()->XiRelationCoursRessource->Creer(rel);
            }
        return r;
    }
    void ActiverViolations(std::span<const uint32_t>, TypeOptionViolation) override {}
    // From here to CreerCoursPlace the operations change no row and leave no trace; those with a
    // result return an empty or zero one.
    TypeRefus DeposerCours(const TypeDateEffet &, uint32_t, TypeDomaine,
                           const TypeOptionsDeposeCours &) override {
        return {};
    }
    TypeResultatPlacement Placer(const TypeDateEffet &, uint32_t, uint32_t, TypeGenrePeriode,
                                 uint32_t, TypeDomaine,
                                 const TypeOptionsPlacementCours &) override {
        return {};
    }
    void StockerRaisonEchec(uint32_t, TypeRaisonEchec) override {}
    void AncrerPere(uint32_t, bool) override {}
    TypeDomaine DomaineAnnulation(uint32_t, const TypePlaceEtDuree &) override { return {}; }
    uint32_t DupliquerUnique(uint32_t, TypeDomaine, uint32_t, bool) override { return 0; }
    uint32_t CreerCoursPlace(const TypeDateEffet &, const TypeCours &,
                             std::span<const TypeGenreRessourceEtNumero>,
                             const TypePlaceEtDuree &) override {
        return 0;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCours::IID));
    }
    // Writes each course in order, a listed one refused (CODE_REFUS_COURS_CLOTURE) and left
    // as it is.
    template <class F>
    TypeRefusMultiple ModifierChaqueCours(std::span<const uint32_t> ACours, F AChanger) {
        TypeRefusMultiple r;
        for (size_t i = 0; i < ACours.size(); ++i) {
            if (Refuses.contains(ACours[i])) {
                // The refusal carries the position in ACours, not the course number: with {12, 15}
                // and 15 refused, the entry has index 1, and course 12 is still written.
                AjouterRefus(r, CODE_REFUS_COURS_CLOTURE, uint32_t(i));
                continue;
            }
            TypeCours c = BaseViVur()->XiCours->GetExistant(ACours[i]);
            // AChanger edits a copy of the row, so nothing reaches the table until Modifier writes
            // it back.
            AChanger(c);
            BaseViVur()->XiCours->Modifier(ACours[i], c);
        }
        return r;
    }
};

// Works on real courses and links when a substitute is created, loses weeks or is moved; the other
// operations note the call, move the base's lock counter or compute a result. RefuserCreation,
// RefuserFairePlace and EchecsSeances add their own failures to the inherited Refuser, each for
// one operation.
class TFauxSubstitutDirect : public TFauxServiceCours, public TServiceSubstitutDirectNonSimule {
    TAV_INTERFACES(TFauxSubstitutDirect, TFauxServiceCours, IServiceSubstitutDirect)
    TAV_CLASSE(TFauxSubstitutDirect, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible, TypeDomaine,
                                     TypeTransfertAmenagements) override {
        Appels.append(QStringLiteral("transfert %1 %2").arg(ASource).arg(ACible));
    }
    void CompacterTousSubstituts(bool ATous) override {
        Appels.append(ATous ? QStringLiteral("tous") : QStringLiteral("lies"));
    }
    void CompacterSubstitut(uint32_t ACours) override {
        Appels.append(QStringLiteral("substitut %1").arg(ACours));
    }
    void SupprimerAmenagementsAuCycle(uint32_t ACours, bool, bool, bool, bool,
                                      TypeDomaine) override {
        Refus();
        Appels.append(QStringLiteral("amenagements %1").arg(ACours));
    }
    // A history or substitute course: a simple copy of the course at the place, linked to it
    // over the substituted weeks; the normal course loses nothing (the real service cancels
    // it over the cancelled weeks).
    uint32_t CreerSubstitutPlace(uint32_t ACours, TypeDomaine, TypeDomaine ASubstitue,
                                 uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut,
                                 TypeDomaine, TypeRoleSubstitut ARole, bool) override {
        Refus();
        // A failure told by the result 0, for callers that test the number; the check just above
        // is the throwing kind. Nothing has been written yet in either case.
        if (RefuserCreation) return 0;
        TBaseViVur &b = *BaseViVur();
        TypeCours c = b.XiCours->GetExistant(ACours);
        // The fields not set below are kept from the source course, so its identifiers must be
        // cleared or the new row would carry them too.
        c.Ident = 0;
        c.IdentifiantCours = 0;
        // Any role other than cRolePourHistorique gives a replacement course.
        c.StatutCours =
            ARole == cRolePourHistorique ? EnseignementHistorique : EnseignementRemplacement;
        c.Parente = CoursSimple;
        c.Place = APlace;
        c.Duree = ADuree;
        // The placed and the potential weeks both become the substituted weeks, so the copy keeps
        // none of the source's other weeks.
        c.DomaineCours = ASubstitue;
        c.DomainePotentiel = ASubstitue;
        c.Etat = Pose;
        c.NumeroCalendrier = 0;
        const uint32_t n = b.XiCours->Creer(c);
        // The course names itself as its father, and its number is known only once the row exists,
        // hence a second read and write.
        c = b.XiCours->GetExistant(n);
        c.NumeroCoursPere = n;
        b.XiCours->Modifier(n, c);
        TypeRelationCoursSubstitut r = b.XiRelationCoursSubstitut->Defaut();
        r.NumeroCoursNormal = ACours;
        r.NumeroCoursSubstitut = n;
        r.Domaine = ASubstitue;
        b.XiRelationCoursSubstitut->Creer(r);
        Appels.append(QStringLiteral("creer %1").arg(ACours));
        return n;
    }
    // The substitute's row and links keep their weeks: the call is only noted, and Refuser is not
    // checked.
    void ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) override {
        Appels.append(QStringLiteral("domaine %1").arg(ASubstitut));
        (void)ADomaine;
    }
    // The weeks leave the links; a course left with none goes.
    TypeDomaine EnleverDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t,
                                        TypeForcageSubstitut) override {
        Refus();
        TBaseViVur &b = *BaseViVur();
        TypeDomaine enleve;
        bool reste = false;
        // With links on {1,2} and {3} and ADomaine {2,3}, the first link keeps {1} and is
        // modified, and the second is emptied and deleted. The result is {2,3}, and since one link
        // remains the course stays, losing {2,3} as well.
        for (uint32_t r : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ASubstitut)) {
            TypeRelationCoursSubstitut rel = b.XiRelationCoursSubstitut->GetExistant(r);
            // The common part, so only weeks that the link really held are reported. It has to be
            // taken before the next line reduces rel.Domaine.
            enleve = enleve + (rel.Domaine * ADomaine);
            rel.Domaine = rel.Domaine - ADomaine;
            if (rel.Domaine.EstVide()) {
                b.XiRelationCoursSubstitut->Supprimer({r});
            } else {
                b.XiRelationCoursSubstitut->Modifier(r, rel);
                reste = true;
            }
        }
        // A substitute that had no link at the start also gets here with reste false, so its
        // course is deleted too and the result is an empty domain.
        if (!reste) {
            b.XiCours->Supprimer({ASubstitut});
        } else {
            TypeCours c = b.XiCours->GetExistant(ASubstitut);
            c.DomaineCours = c.DomaineCours - ADomaine;
            b.XiCours->Modifier(ASubstitut, c);
        }
        return enleve;
    }
    // Notes how many courses came, not which ones. FairePlaceSubstitut writes a text of the same
    // form with a course number, so "faire place 3" can mean three courses or course 3.
    void FairePlaceTableauSubstituts(std::span<const uint32_t> ACours, TypeDomaine) override {
        Appels.append(QStringLiteral("faire place %1").arg(ACours.size()));
    }
    bool RefuserCreation = false;

    // The updates' lock is the base's counter, as the real service keeps it.
    // Run at each lock, inside the caller's operation.
    std::function<void()> AuVerrouillage;
    void VerrouillerMajAnnulationsPourFairePlace() override {
        // The counter goes up before the hook runs, so AuVerrouillage sees the lock already held.
        // With no hook set, the call only counts.
        BaseViVur()->CompteursVerrouillages->FPourMajAnnulations.IncCompteur(1);
        if (AuVerrouillage) AuVerrouillage();
    }
    void DeverrouillerMajAnnulationsPourFairePlace() override {
        // Gives back one lock. The counter belongs to the base and not to this fake, so a lock
        // without its unlock stays counted for whatever uses the base next.
        BaseViVur()->CompteursVerrouillages->FPourMajAnnulations.IncCompteur(-1);
    }
    void MettreAJourAnnulationsPourFairePlace(TypeDomaine) override {
        Appels.append(QStringLiteral("maj"));
    }
    // The two output arguments keep the values the caller gave them; no cancellation row is
    // written.
    void AnnulerCours(uint32_t ACours, TypeDomaine, TypeCauseAnnulationCours, uint32_t,
                      TypeOptionsAnnulationCours, TypeDomaine &, TCardinalDynArray &) override {
        Refus();
        Appels.append(QStringLiteral("annuler %1").arg(ACours));
    }
    uint32_t ModifierRessourceSubstitut(uint32_t ACours, TypeGenreRessource, uint32_t, uint32_t,
                                        bool ARemplacerSalles, uint32_t ASalle, TypeDomaine,
                                        TypeDomaine, uint32_t, uint32_t, TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        // The trace keeps only the room arguments. The answer is the course that was passed in, as
        // no new substitute is made and no resource relation changes.
        Appels.append(QStringLiteral("salles %1 %2").arg(ARemplacerSalles).arg(ASalle));
        return ACours;
    }
    // A refused making of room first moves the substitute (the caller's rollback undoes it).
    bool RefuserFairePlace = false;
    void FairePlaceSubstitut(uint32_t ASubstitut, TypeDomaine, uint32_t APlace, uint32_t,
                             TypeForcageSubstitut, uint32_t, TypeDomaine, bool, bool) override {
        TypeCours c = BaseViVur()->XiCours->GetExistant(ASubstitut);
        // Only the place is written; the weeks and the other arguments are ignored.
        c.Place = APlace;
        BaseViVur()->XiCours->Modifier(ASubstitut, c);
        Appels.append(QStringLiteral("faire place %1").arg(ASubstitut));
        if (RefuserFairePlace) throw EErreurPoseSubstitutFairePlace(QStringLiteral("pas de place"));
    }
    // The sets of lessons the next change of durations reports as failed.
    TypeCardinalDomaineDynArray EchecsSeances;
    TPtr<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                         uint32_t, TypeCardinalDomaineDynArray &AResultat,
                                         TypeCardinalDomaineDynArray &AEchecs,
                                         TypeOptionOperationTableau) override {
        // With lessons a and b asked for and b listed in EchecsSeances, AResultat gains a and
        // AEchecs gains b. The list is added whole, including sets that were not asked for, and it
        // stays in force for later calls until the test empties it.
        for (const TypeCardinalDomaine &c : ACoursEtDomaines)
            if (!EchecsSeances.contains(c)) AResultat.append(c);
        AEchecs += EchecsSeances;
        return nullptr;
    }
    void PermanenceSubstitut(uint32_t ASubstitut, TypeDomaine, bool AAjouter) override {
        Appels.append(QStringLiteral("permanence %1 %2").arg(ASubstitut).arg(AAjouter));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitutDirect::IID));
    }
};

// The substitute service: records the locks and the updates, cancels as asked.
class TFauxSubstitut : public TFauxServiceCours, public TServiceSubstitutNonSimule {
    TAV_INTERFACES(TFauxSubstitut, TFauxServiceCours, IServiceSubstitut)
    TAV_CLASSE(TFauxSubstitut, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Locks minus unlocks: back at 0 once each lock has been released. It is kept on this object,
    // whereas TFauxSubstitutDirect moves the base's own counter.
    int Verrous = 0;
    void SupprimerAmenagementsAuCycle(uint32_t, bool, bool, bool, bool, TypeDomaine) override {}
    void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrous; }
    void DeverrouillerMajAnnulationsPourFairePlace() override { --Verrous; }
    void MettreAJourAnnulationsPourFairePlace(const TypeDomaine &ADomaine) override {
        Refus();
        // The domain goes into the trace as its Valeur, so a test can check which weeks were asked
        // for; TFauxSubstitutDirect notes "maj" alone.
        Appels.append(QStringLiteral("maj %1").arg(ADomaine.Valeur));
    }
    // Does not call Refus(), unlike the operation of the same name in TFauxSubstitutDirect, and
    // notes the cause's number beside the course.
    void AnnulerCours(uint32_t ACours, TypeDomaine, TypeCauseAnnulationCours, uint32_t ANumeroCause,
                      TypeOptionsAnnulationCours) override {
        Appels.append(QStringLiteral("annuler %1 %2").arg(ACours).arg(ANumeroCause));
    }
    // What the course services never call.
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t>, TypeDomaine,
                                       TypeCauseAnnulationCours, uint32_t, bool,
                                       TypeOptionOperationTableau) override {
        return nullptr;
    }
    uint32_t CreerSubstitutTmp(uint32_t, TypeDomaine, TypeDomaine, uint32_t) override { return 0; }
    uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t, TypeDomaine, TypeDomaine, uint32_t,
                                                   TypePrecisionDroitPour) override {
        return 0;
    }
    // The two output numbers keep the values the caller gave them.
    void PermuterSubstituts(uint32_t, uint32_t, bool, bool, TypeDomaine, uint32_t &,
                            uint32_t &) override {}
    // The replaced resource leaves the substitute course (no replacement made).
    uint32_t ModifierRessourceSubstitut(uint32_t ACours, TypeGenreRessource AGenre,
                                        uint32_t ARemplacee, uint32_t, uint32_t, TypeDomaine,
                                        TypeDomaine, uint32_t, uint32_t, TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        TXiRelationCoursRessource &t = *BaseViVur()->XiRelationCoursRessource;
        // Looked up by course, kind and number together, since a resource's number is stored
        // beside its kind on the relation. Nothing is added in its place, and the 0 returned below
        // says that no other course was made.
        t.Supprimer(t.RelationsDuCoursEtRessource(ACours, AGenre, ARemplacee));
        Appels.append(QStringLiteral("substitut %1").arg(ACours));
        return 0;
    }
    void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine,
                                               uint32_t) override {
        Appels.append(QStringLiteral("enlever %1").arg(ASubstitut));
    }
    TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &, std::span<const uint32_t> ACours, const TypeDomaine &,
        TypeOptionOperationTableau) override {
        // Notes the number of courses only, so a test cannot tell from the trace which ones they
        // were.
        Appels.append(QStringLiteral("maintenir %1").arg(ACours.size()));
        return nullptr;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitut::IID));
    }
};

// The cancellations with their rules: a row per call.
class TFauxAnnulationCoursRegles : public TFauxServiceCours, public IServiceAnnulationCours {
    TAV_INTERFACES(TFauxAnnulationCoursRegles, TFauxServiceCours, IServiceAnnulationCours)
    TAV_CLASSE(TFauxAnnulationCoursRegles, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    uint32_t AjouterPourLeCours(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                uint32_t ANumeroCause, const TypeDomaine &ADomaine) override {
        Refus();
        TXiAnnulationCours &t = *BaseViVur()->XiAnnulationCours;
        // The condition holds for any number but 0, so 0 means that this course has no row yet for
        // that kind of cause and cause number, and a new one is made below.
        if (const uint32_t n = t.NumeroAnnulation(ACours, ACause, ANumeroCause)) {
            TypeAnnulationCours r = t.GetExistant(n);
            // Weeks join the existing row: {1,2} and then {2,3} for the same cause leave one row
            // with {1,2,3}, and both calls answer the same number.
            r.DomaineAnnulation = r.DomaineAnnulation + ADomaine;
            t.Modifier(n, r);
            return n;
        }
        TypeAnnulationCours r = t.Defaut();
        r.NumeroCours = ACours;
        r.GenreCauseAnnulation = ACause;
        r.NumeroCauseAnnulation = ANumeroCause;
        r.DomaineAnnulation = ADomaine;
        return t.Creer(r);
    }
    // Only noted: the cancellation keeps its weeks, and Refuser is not checked.
    void EnleverPourLeCours(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                            const TypeDomaine &) override {
        Appels.append(
            QStringLiteral("enlever %1 %2 %3").arg(ACours).arg(int(ACause)).arg(ANumeroCause));
    }
    void SupprimerToutesSurDomaine(const TypeDomaine &) override {
        Appels.append(QStringLiteral("toutes"));
    }
    void DeclarerPreventive(uint32_t ACours, const TypeDomaine &) override {
        Appels.append(QStringLiteral("préventive %1").arg(ACours));
    }
    void SupprimerPreventives() override { Appels.append(QStringLiteral("préventives")); }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCours::IID));
    }
};

// Keeps course memos on their real table: assigning one adds a row and deleting by course removes
// its rows. Correcting the weeks is only noted, while removing weeks, replacing, copying and
// transferring do nothing.
class TFauxMemoCours : public TFauxServiceCours, public IServiceMemoCours {
    TAV_INTERFACES(TFauxMemoCours, TFauxServiceCours, IServiceMemoCours)
    TAV_CLASSE(TFauxMemoCours, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void SupprimerDeCours(uint32_t ACours) override {
        Refus();
        TBaseViVur &b = *BaseViVur();
        // The memos are found through their reference to the course, so all those of the course
        // go, whatever their weeks.
        b.XiMemoCours->Supprimer(ReferencantsDansTable(*b.XiCours, ACours, *b.XiMemoCours));
    }
    void Enlever(uint32_t, const TypeDomaine &) override {}
    void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t, const TypeDomaine &, uint32_t, const TypeDomaine &) override {}
    void Remplacer(uint32_t, const TypeDomaine &, std::span<const QString>,
                   std::span<const TypeDomaine>) override {}
    void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t, const TypeDomaine &, uint32_t, const TypeDomaine &) override {}
    void Affecter(uint32_t ACours, const TypeDomaine &ADomaine, const QString &ALibelle) override {
        Refus();
        // The values are given by position, so they must follow the field order of TypeMemoCours.
        // Each call adds a row, without looking for a memo already there on the same weeks.
        BaseViVur()->XiMemoCours->Creer(TypeMemoCours{0, ALibelle, ACours, ADomaine});
    }
    void CorrigerDomainesPourCours(uint32_t ACours) override {
        Refus();
        Appels.append(QStringLiteral("memos %1").arg(ACours));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMemoCours::IID));
    }
};

// The placement of courses at its smallest: a placement writes the place, the fortnight, the
// duration and the placed weeks; an unplacing clears them. Each can be told to refuse a
// course or to raise. The violation switch is transactional, as the real one: a rollback
// gives it back.
class TFauxPlacementCoursDirect : public TFauxServiceCours, public IServicePlacementCoursDirect {
    TAV_INTERFACES(TFauxPlacementCoursDirect, TFauxServiceCours, IServicePlacementCoursDirect)
    TAV_CLASSE(TFauxPlacementCoursDirect, TFauxServiceCours)
public:
    // ABase must not be null: the body uses it at once to register a supplier of rollback
    // information. The lambda holds its own share of the switch instead of a pointer to this
    // object, so the supplier stays usable if the base outlives the fake.
    TFauxPlacementCoursDirect(TListeProxiesServicesInvocables *AListe, TBaseXi *ABase)
        : TFauxServiceCours(AListe, ABase), FViolations(std::make_shared<int32_t>(0)) {
        ABase->AjouterFournisseurInfosTransaction(
            [v = FViolations](
                ITransactionBase &) -> std::unique_ptr<TInfosTransactionSupplementaire> {
                // Each call of the supplier builds a new object, which remembers the switch as it
                // stands at that moment.
                return std::make_unique<TRetourViolations>(v);
            });
    }
    // Courses refused both ways, but reported differently: a placement sets ARefus to
    // CODE_REFUS_PLACEMENT_INVALIDE, an unplacing adds CODE_REFUS_COURS_VERROUILLE under the
    // course's index. The inherited Refuser is not read.
    TCardinalDynArray Refuses;
    // The exception the next placements raise, once they have written.
    std::function<void()> LeverAuPlacement;
    // Run once at the end of Deposer, after the whole list has been handled and even if each
    // course was refused.
    std::function<void()> LeverAuDepot;
    // 1 active, 0 never set, -1 inactive.
    int32_t Violations() const { return *FViolations; }
    // Whether the API events were held when a placement came.
    bool BloqueePendantAppel = false;

    TypeObstaclesSuperposition Placer(const TypeDateEffet &, uint32_t ACours, uint32_t APlace,
                                      TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                      const TypeDomaine &ADomaine, const TypeDomaine &,
                                      const TypeOptionsPlacementCours &, TCardinalDynArray &,
                                      uint32_t &ANumeroFractionne, TypeRefus &ARefus) override {
        // Set before the placement, so the caller reads 0 on refusal as well: this fake does not
        // split courses.
        ANumeroFractionne = 0;
        return Poser(ACours, APlace, AQuinzaine, ADuree, ADomaine, ARefus);
    }
    TypeObstaclesSuperposition PoserFils(const TypeDateEffet &, uint32_t AFils, uint32_t APlace,
                                         TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                         const TypeDomaine &ADomaine,
                                         const TypeOptionsPlacementCours &, TCardinalDynArray &,
                                         TypeRefus &ARefus) override {
        // A child course is placed just as Placer does it, and no other course row, such as its
        // father's, is touched.
        return Poser(AFils, APlace, AQuinzaine, ADuree, ADomaine, ARefus);
    }
    TypeRefusMultiple Deposer(const TypeDateEffet &, std::span<const uint32_t> ACours,
                              const TypeDomaine &ADomaine, const TypeDomaine &,
                              const TypeOptionsDeposeCours &) override {
        TypeRefusMultiple r;
        for (size_t i = 0; i < ACours.size(); ++i) {
            if (Refuses.contains(ACours[i])) {
                AjouterRefus(r, CODE_REFUS_COURS_VERROUILLE, uint32_t(i));
                continue;
            }
            TypeCours c = BaseViVur()->XiCours->GetExistant(ACours[i]);
            // Only the given weeks leave: a course placed on {1,2,3} and unplaced from {2} keeps
            // {1,3} and its state. It goes back to APoser once no week is left; its place and
            // duration stay on the row.
            c.DomaineCours = c.DomaineCours - ADomaine;
            if (c.DomaineCours.EstVide()) c.Etat = APoser;
            BaseViVur()->XiCours->Modifier(ACours[i], c);
            Appels.append(QStringLiteral("deposer %1").arg(ACours[i]));
        }
        if (LeverAuDepot) LeverAuDepot();
        return r;
    }
    TypeRefusMultiple ModifierDomaine(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                      const TypeDomaine &, const TypeDomaine &, uint32_t,
                                      TypeModeModifDomaine) override {
        Appels.append(QStringLiteral("domaine %1").arg(ACours.size()));
        return {};
    }
    // Any action other than cDesactiverViolations switches to 1. The write goes through the shared
    // pointer, which is how a rollback can reach the same value.
    void ActiverViolations(TypeOptionViolation AAction) override {
        *FViolations = AAction == cDesactiverViolations ? -1 : 1;
        Appels.append(QStringLiteral("violations %1").arg(int(AAction)));
    }
    void MettreAJourViolations(std::span<const uint32_t> ACours, const TypeDomaine &, uint32_t,
                               TypeModeAuto) override {
        Appels.append(QStringLiteral("maj violations %1").arg(ACours.size()));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServicePlacementCoursDirect::IID));
    }

private:
    // A snapshot for one transaction: it keeps the switch's value from when it was built and puts
    // it back on rollback. If the switch goes from 0 to 1 meanwhile, a rollback gives 0 again;
    // without one, the 1 stays.
    class TRetourViolations : public TInfosTransactionSupplementaire {
    public:
        explicit TRetourViolations(std::shared_ptr<int32_t> AValeur)
            : FValeur(std::move(AValeur)), FAvant(*FValeur) {}
        void Rollback(TypeCasSimuRollback) override { *FValeur = FAvant; }

    private:
        // Must stay declared before FAvant: members are initialised in declaration order, and
        // FAvant is read through this pointer, AValeur having been moved from by then.
        std::shared_ptr<int32_t> FValeur;
        int32_t FAvant;
    };

    // The one path for Placer and PoserFils. The obstacles returned are empty in either outcome,
    // so a caller learns of a refusal from ARefus alone.
    TypeObstaclesSuperposition Poser(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine,
                                     uint32_t ADuree, const TypeDomaine &ADomaine,
                                     TypeRefus &ARefus) {
        // Taken before the refusal test, so a refused placement updates it too.
        BloqueePendantAppel = BaseViVur()->Publisher().ApiBloquee();
        // Clears what the caller may have left there, so that after a successful placement it does
        // not show an older refusal.
        ARefus = TypeRefus();
        if (Refuses.contains(ACours)) {
            ARefus = TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
            return {};
        }
        TypeCours c = BaseViVur()->XiCours->GetExistant(ACours);
        c.Place = APlace;
        c.Periode = AQuinzaine;
        // A duration of 0 keeps the one already on the row.
        if (ADuree) c.Duree = ADuree;
        // Only weeks that the course may take are placed: {1,2,3} asked with a potential of
        // {2,3,4} gives {2,3}.
        c.DomaineCours = ADomaine * c.DomainePotentiel;
        c.Etat = Pose;
        BaseViVur()->XiCours->Modifier(ACours, c);
        Appels.append(QStringLiteral("placer %1").arg(ACours));
        // Runs once the row and the trace are written, so an exception raised here leaves both. A
        // rollback can restore the row, but Appels is a plain list and keeps its entry.
        if (LeverAuPlacement) LeverAuPlacement();
        return {};
    }

    // Held through a shared pointer because the supplier registered on the base and its snapshots
    // must reach the same value as this object.
    std::shared_ptr<int32_t> FViolations;
};
