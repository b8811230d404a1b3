/*
 * Puts the calendar, direct course and local course services on one base and surrounds them with
 * fakes, so that a test sees the real changes to the rows and also which calls were made around
 * them. The fakes of classes and courses can throw after their writes, which shows whether the
 * calling service gives the base back its state. The fixture creates its services in one list,
 * then asks that list for the interfaces the tests call. The derived fixture lays a year of 38
 * weeks over it and reads a calendar's periods back in week order.
 */
#pragma once

// The calendar services over the real course services: the fixture of the calendar and
// period tests that move courses, with fakes of the class and availability services.

#include "services/calendrier/EssaiCalendrier.h"
#include "services/calendrier/ServiceCalendrier.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/disponibilites/ServiceDisponibilite.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/FauxServicesCours.h"

#include "data/base/ServicesBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"

#include "core/dates/Calendrier.h"

#include <algorithm>
#include <tuple>

// Writes the preferred calendar of each class; refuses when told to.
class TFauxClasse : public TFauxServiceClasse {
    TAV_CLASSE(TFauxClasse, TFauxServiceClasse)
public:
    using TFauxServiceClasse::TFauxServiceClasse;
    bool Refuser = false;
    TPtr<IResultat> ModifierCalendrierPreferentielTableau(std::span<const uint32_t> AClasses,
                                                          uint32_t ACalendrier,
                                                          TypeOptionOperationTableau) override {
        for (const uint32_t n : AClasses) {
            TypeClasse c = BaseViVur()->XiClasse->GetExistant(n);
            c.NumeroCalendrierPreferentiel = ACalendrier;
            BaseViVur()->XiClasse->Modifier(n, c);
        }
        // The throw comes after the loop, so the classes are already changed in the base and only
        // a rollback by the caller restores them.
        if (Refuser) throw EEtapeRefusee(QStringLiteral("refus des classes"));
        return nullptr;
    }
};

// Records the calendars whose availabilities are cleared and the moves of period borders.
class TFauxDisponibilite : public TServiceDisponibilite {
    TAV_CLASSE(TFauxDisponibilite, TServiceDisponibilite)
public:
    using TServiceDisponibilite::TServiceDisponibilite;
    // Grows by one entry per call, in call order and with repeats.
    TCardinalDynArray Calendriers;
    // (calendar, to the right, start cycle, offset)
    QList<std::tuple<uint32_t, bool, uint32_t, uint32_t>> Bordures;
    TPtr<IResultat> SupprimerAvantSuppressionPeriode(uint32_t ACalendrier) override {
        Calendriers.append(ACalendrier);
        return nullptr;
    }
    // Keeps the arguments and shifts no availability. For example (C, false, 13, 2) is a border
    // that goes left from week 13 to week 11.
    void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t ACalendrier, bool ADroite,
                                                           uint32_t ADepart,
                                                           uint32_t AOffset) override {
        Bordures.append({ACalendrier, ADroite, ADepart, AOffset});
    }

protected:
    // The inherited version is not called, so the local proxy for the interface is the only one
    // this override adds.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceDisponibilite::IID));
    }
};

// The course facade of the period changes: what the calendar services ask of it goes to the
// direct course service; refuses the period changes when told to, after they were made.
class TFacadeCoursPeriodes : public TFauxFacadeCours {
    TAV_CLASSE(TFacadeCoursPeriodes, TFauxFacadeCours)
public:
    using TFauxFacadeCours::TFauxFacadeCours;
    bool RefuserPeriodes = false;
    // (domain, calendar, automatic only)
    QList<std::tuple<TypeDomaine, uint32_t, bool>> Automatiques;

    void
    MajDomainesTousCoursSurModificationPeriode(uint32_t ACalendrier, const TypeDomaine &AD1,
                                               const TypeDomaine &AN1, const TypeDomaine &AD2,
                                               const TypeDomaine &AN2, bool AForcer,
                                               TypeContexteModificationPeriode AContexte) override {
        Direct()->MajDomainesTousCoursSurModificationPeriode(ACalendrier, AD1, AN1, AD2, AN2,
                                                             AForcer, AContexte);
        // The direct service has returned by now: the courses have already been changed, and the
        // caller needs an open transaction to take that back.
        if (RefuserPeriodes) throw EEtapeRefusee(QStringLiteral("Suppression de cours refusée"));
    }
    // Nothing is forwarded: the call is noted and the courses stay as they are, so a test can
    // check only the arguments.
    void AppliquerAlternancesAutomatiques(const TypeDomaine &ADomaine, uint32_t ACalendrier,
                                          bool ASeulement) override {
        Automatiques.append({ADomaine, ACalendrier, ASeulement});
    }
    TypeRefusMultiple RemplacerCalendrier(uint32_t AInitial, uint32_t ARemplacant) override {
        return Direct()->RemplacerCalendrier(AInitial, ARemplacant);
    }
    TypeRefus SupprimerUnique(const TypeDateEffet &ADateEffet, uint32_t ACours,
                              const TypeOptionsSuppressionCours &AOptions) override {
        const uint32_t liste[] = {ACours};
        // The list of refusals is reduced to yes or no: an empty one gives a default TypeRefus,
        // any other gives CODE_REFUS_ANORMAL, and the detailed reason does not reach the caller.
        return Direct()->Supprimer(ADateEffet, liste, AOptions).isEmpty()
                   ? TypeRefus()
                   : TypeRefus{CODE_REFUS_ANORMAL};
    }
    // Writes the domain straight into the row of the relation. The date and the options are
    // ignored, and the result is always a default TypeRefus.
    TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet &, uint32_t ARelation,
                                               const TypeDomaine &ADomaine,
                                               const TypeOptionsModifRessource &) override {
        TypeRelationCoursRessource r =
            BaseViVur()->XiRelationCoursRessource->GetExistant(ARelation);
        r.DomaineRelation = ADomaine;
        BaseViVur()->XiRelationCoursRessource->Modifier(ARelation, r);
        return {};
    }

private:
    // Looked up again at each call, so the facade holds no lasting reference to the direct
    // service.
    TPtr<IServiceCoursDirect> Direct() { return DonnerService<IServiceCoursDirect>(*BaseViVur()); }
};

// The two real services are held by interface, the three fakes by their own type, because the
// tests set their flags and read their lists.
struct TEssaiServiceCalendrier : TEssaiCalendrier {
    TPtr<IServiceCalendrier> Calendriers;
    TPtr<IServiceCoursDirect> Cours;
    TPtr<TFauxClasse> Classes;
    TPtr<TFauxDisponibilite> Disponibilites;
    TPtr<TFacadeCoursPeriodes> Facade;

    TEssaiServiceCalendrier() {
        // Every week a working one: the courses made here run the whole year.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        ::Creer<TServiceCalendrier>(&Liste, Base.get());
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Facade = ::Creer<TFacadeCoursPeriodes>(&Liste, Base.get());
        ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Classes = ::Creer<TFauxClasse>(&Liste, Base.get());
        Disponibilites = ::Creer<TFauxDisponibilite>(&Liste, Base.get());
        // The interfaces are asked for last, since the services must already have been created in
        // the list.
        Calendriers = Liste.GetService<IServiceCalendrier>();
        Cours = Liste.GetService<IServiceCoursDirect>();
    }
    // Releases the handles while the inherited Liste and Base, on which the services were created,
    // still exist.
    ~TEssaiServiceCalendrier() override {
        Calendriers.reset();
        Cours.reset();
        Classes.reset();
        Disponibilites.reset();
        Facade.reset();
    }
    uint32_t Nouveau(const QString &ALibelle, TypeModeleCalendrier AModele = Personnalise) {
        uint32_t n = 0;
        Calendriers->Creer(ALibelle, AModele, 0, n);
        return n;
    }
    // Creates one course over the full domain, then writes the calendar into its row, because the
    // creation call is not given ACalendrier. Taking the first number requires that the creation
    // returned one.
    uint32_t CoursDe(uint32_t ACalendrier) {
        const uint32_t n = Cours
                               ->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, DomainePlein, 1,
                                                   Base->XiCours->Defaut().NumeroMatiere, {},
                                                   TypeGenreRessource::Classe, 0, true, 0, {})
                               .first();
        TypeCours c = Base->XiCours->GetExistant(n);
        c.NumeroCalendrier = ACalendrier;
        Base->XiCours->Modifier(n, c);
        return n;
    }
    // Writes the preferred calendar directly into the row, past TFauxClasse, so Refuser has no
    // effect here.
    uint32_t ClasseDe(const QString &ANom, uint32_t ACalendrier) {
        const uint32_t n = Base->CreerClasse(ANom);
        TypeClasse c = Base->XiClasse->GetExistant(n);
        c.NumeroCalendrierPreferentiel = ACalendrier;
        Base->XiClasse->Modifier(n, c);
        return n;
    }
    uint32_t Rang(uint32_t C) const { return Base->XiCalendrier->GetRang(C); }
};

struct TEssaiDecoupage : TEssaiServiceCalendrier {
    TEssaiDecoupage() {
        // 6 September 2021 is a Monday and 27 May 2022 the Friday of the 38th week counted from
        // it, so the two dates and the number of weeks must change together.
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 6));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 5, 27));
        Base->ParametresAnnee->SetNombreSemaines(38);
        // Two trimesters of 12 weeks leave 14 for the third, and a first semester of 19 leaves 19
        // for the second.
        ServicePeriodes->NombreSemainesTrimestre1 = 12;
        ServicePeriodes->NombreSemainesTrimestre2 = 12;
        ServicePeriodes->NombreSemainesSemestre1 = 19;
    }
    // The calendar's periods but the whole year, by first cycle.
    QList<TypePeriodeCalendrier> PeriodesDe(uint32_t ACalendrier) const {
        QList<TypePeriodeCalendrier> r;
        for (const uint32_t p :
             Base->XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
                 ACalendrier, TypeModePeriodePredefinie::mppSans))
            r.append(LirePeriode(p));
        std::sort(r.begin(), r.end(), [](const auto &A, const auto &B) {
            // A value and its negative share only their lowest set bit, which stands for the first
            // cycle. Values 9 (1001) and 6 (0110) give 1 and 2, so 9 comes first although it is
            // the larger number. An empty domain gives 0 and sorts before the others.
            return (A.DomainePeriode.Valeur & -A.DomainePeriode.Valeur) <
                   (B.DomainePeriode.Valeur & -B.DomainePeriode.Valeur);
        });
        return r;
    }
};
