/*
 * Extends the substitution fixture with live course and substitute services and fixed answers for
 * the two special subjects. SetUp builds the parent first, then creates the services on its list
 * and base and publishes two of them in the base's extension dictionary, where they are looked up
 * by interface. Tests then act through Api and inspect the outcome with the helpers, which read
 * the tables directly. A usual check takes CoursReels before an operation and passes it to Nouveau
 * afterwards.
 */
#pragma once

// The substitution school with what creating and posing substitutes needs besides: the local
// courses, the substitutes API (whose cancellations of a course in the way are recorded on
// their way to the service) and the study-hall and undesignated subjects.

#include "services/substituts/APISubstitut.h"
#include "services/substituts/EssaiSubstitution.h"

#include "services/contrats/ServiceMatierePermanence.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/droits/ServicePrecisionDroit.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ServiceCoursLocal.h"
#include "calc/contrats/ServicesVerificationCours.h"

#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"

#include <QStringList>

class TAPISubstitutEssai : public TAPISubstitut {
    TAV_CLASSE(TAPISubstitutEssai, TAPISubstitut)
public:
    using TAPISubstitut::TAPISubstitut;
    QStringList Annulations;
    void AnnulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeCauseAnnulationCours ACause,
                      uint32_t ANumeroCause, TypeOptionsAnnulationCours AOptions) override {
        // Recorded before the call is forwarded, so a request stays in the list even if the real
        // cancellation raises. The four fields are the course, the domain's value, the cause as an
        // integer and whether cForcerCyclesVerrouillees is among the options; ANumeroCause is left
        // out.
        Annulations.append(QStringLiteral("%1 %2 %3 %4")
                               .arg(ACours)
                               .arg(ADomaine.Valeur)
                               .arg(int(ACause))
                               .arg(AOptions.Contient(cForcerCyclesVerrouillees)));
        TAPISubstitut::AnnulerCours(ACours, ADomaine, ACause, ANumeroCause, AOptions);
    }
};

// Answers both subject services with preset numbers. Nothing is searched for or created here, so
// the answers are 0 until SetUp fills the two fields.
class TMatieresEssai : public TFauxServiceCours,
                       public IServiceMatierePermanence,
                       public IServiceMatiereNonDesignee {
    TAV_INTERFACES(TMatieresEssai, TFauxServiceCours, IServiceMatierePermanence,
                   IServiceMatiereNonDesignee)
    TAV_CLASSE(TMatieresEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    uint32_t Permanence = 0;
    uint32_t NonDesignee = 0;
    uint32_t ChercherOuCreerPermanence() override { return Permanence; }
    uint32_t ChercherOuCreerNonDesignee() override { return NonDesignee; }

protected:
    void DefinirProxies() override {
        // One proxy for each interface, as the same object answers to both identifiers.
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMatierePermanence::IID));
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMatiereNonDesignee::IID));
    }
};

struct TEssaiCreationSubstitut : TEssaiSubstitution {
    TPtr<TServiceCoursLocal> Locaux;
    TPtr<TAPISubstitutEssai> Api;
    TPtr<TMatieresEssai> Matieres;
    TPtr<TServicePrecisionDroit> Droits;

    void SetUp() override {
        // Must come first: it attaches Liste to the base, and the services below are built with
        // both.
        TEssaiSubstitution::SetUp();
        Locaux = ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceCoursLocal::IID,
            TPtr<IInterface>(static_cast<IServiceCoursLocal *>(Locaux.get())));
        Api = ::Creer<TAPISubstitutEssai>(&Liste, Base.get());
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceSubstitut::IID, TPtr<IInterface>(static_cast<IServiceSubstitut *>(Api.get())));
        Matieres = ::Creer<TMatieresEssai>(&Liste, Base.get());
        Droits = ::Creer<TServicePrecisionDroit>(&Liste, Base.get());
        Matieres->Permanence = Matiere(QStringLiteral("PERM"));
        Matieres->NonDesignee = Matiere(QStringLiteral("ND"));
    }
    void TearDown() override {
        // The services go before the parent's TearDown, which empties Liste and detaches it from
        // the base.
        Locaux.reset();
        Api.reset();
        Matieres.reset();
        Droits.reset();
        TEssaiSubstitution::TearDown();
    }

    uint32_t PlacesParJour() const { return Base->ParametresGrille->GetPlacesParJour(); }
    uint32_t PlacesParCycle() const { return Base->ParametresGrille->GetPlacesParCycle(); }
    // The courses that stand on the grid (the temporary ones aside).
    TCardinalDynArray CoursReels() const {
        TCardinalDynArray r;
        // Places on the grid run from 0 to PlacesParCycle() - 1; a course whose Place is that
        // number or more is left out.
        for (const uint32_t c : Base->XiCours->TousLesNumeros())
            if (Base->XiCours->GetExistant(c).Place < PlacesParCycle()) r.append(c);
        return r;
    }
    // The course made since the list was taken.
    uint32_t Nouveau(const TCardinalDynArray &AAvant) const {
        // Returns the first grid course absent from AAvant, or 0 if there is none: with 3 and 4
        // before and 3, 4 and 7 now, it gives 7. If several were made, only the first is returned,
        // and a new course off the grid goes unseen.
        for (const uint32_t c : CoursReels())
            if (!AAvant.contains(c)) return c;
        return 0;
    }
    // Gathers the weeks of the course's cancellations whose cause is cacPourFairePlace. Other
    // causes are ignored, and the domain stays empty when none matches.
    TypeDomaine AnnuleePour(uint32_t ACours) const {
        TypeDomaine d;
        for (const uint32_t a : Base->XiAnnulationCours->AnnulationsDuCours(ACours))
            if (Base->XiAnnulationCours->GetExistant(a).GenreCauseAnnulation == cacPourFairePlace)
                d = d + Base->XiAnnulationCours->GetExistant(a).DomaineAnnulation;
        return d;
    }
    // An absence of the teacher (or another) between two places of two weeks, for illness.
    uint32_t AbsenceDuProfesseur(uint32_t APlaceDebut = 0, uint32_t ASemaineDebut = 1,
                                 uint32_t APlaceFin = 10, uint32_t ASemaineFin = 1,
                                 uint32_t AProfesseur = 0) {
        // Each call creates its own reason row, so two absences never share one.
        const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
            0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Maladie"), depAucun, 0});
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        // 0 stands for the fixture's own teacher.
        r.NumeroRessource = AProfesseur ? AProfesseur : Professeur;
        r.NumeroMotif = motif;
        // The absence row holds places counted over the year, so each place and week pair is
        // converted first. The defaults run from place 0 to place 10 of week 1.
        r.PlaceDebut = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(int32_t(APlaceDebut),
                                                                           int32_t(ASemaineDebut)));
        r.PlaceFin = uint32_t(
            Base->RequetesPlaces->PlaceAnnuelleDePlace(int32_t(APlaceFin), int32_t(ASemaineFin)));
        return Base->XiAbsenceRessource->Creer(r);
    }
    TCardinalDynArray Ressources(uint32_t ACours, TypeGenreRessource AGenre) const {
        return Base->XiRelationCoursRessource->RessourcesDuCours(ACours, AGenre, DomainePlein,
                                                                 false, false);
    }
};
