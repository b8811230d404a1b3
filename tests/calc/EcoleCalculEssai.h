#pragma once

// The shared test base for the calculation: a year of AB weeks (A odd, B even) over the
// weeks asked, and builders of rows (courses, children, subjects, teachers, classes with
// parts, rooms, their relations and calendar periods), one transaction at a time, with the
// calculation objects of the base opened.

#include "school/requetes/CoursEssai.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "data/transactions/TransactionBase.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/professeurs/Professeur.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include <gtest/gtest.h>

struct TEcoleCalculEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // Weeks 1 to ADernier; A the odd ones, B the even ones.
    void SemainesAB(uint32_t ADernier) {
        TypeDomaine a, b;
        for (uint32_t c = 1; c <= ADernier; ++c) (c % 2 ? a : b).AjouterCycle(c);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaines(1, ADernier));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    }
    // The year's first and last dates (day counts), with the calendar caches told.
    void Annee(TDateTime APremiere, TDateTime ADerniere) {
        Base->ParametresAnnee->SetPremiereDate(APremiere);
        Base->ParametresAnnee->SetDerniereDate(ADerniere);
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    }
    void Frequences(TypeDomaine AH, TypeDomaine AA, TypeDomaine AB) {
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, AH);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, AA);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, AB);
    }
    uint32_t Periode(TypeDomaine ADomaine) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = QStringLiteral("P%1").arg(Base->XiPeriodeCalendrier->NombreArticles());
        r.Abreviation = r.Libelle;
        r.DomainePeriode = ADomaine;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ACode;
        m.Code = ACode;
        return Base->XiMatiere->Creer(m);
    }
    // A rule between two subjects of a class.
    uint32_t ContrainteMatieres(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures = 0) {
        TypeContrainteMatiereClasse c{};
        Base->XiContrainteMatiereClasse->ValeursParDefautDe(c);
        c.NumeroClasse = AClasse;
        c.NumeroMatiere1 = AMatiere1;
        c.NumeroMatiere2 = AMatiere2;
        c.Incompatibilite = AGenre;
        c.MaxHeures = AMaxHeures;
        return Base->XiContrainteMatiereClasse->Creer(c);
    }
    uint32_t Poids(uint32_t AClasse, uint32_t AMatiere, int32_t APoids) {
        return Base->XiRelationClasseMatiere->Creer(
            TypeRelationClasseMatiere{0, AClasse, AMatiere, APoids});
    }
    uint32_t Cours(uint32_t ADuree, TypeDomaine APotentiel, uint32_t AMatiere = 0) {
        return CreerCours(*Base, APotentiel, [&](TypeCours &c) {
            c.Duree = ADuree;
            if (AMatiere) c.NumeroMatiere = AMatiere;
        });
    }
    uint32_t Pere(uint32_t ADuree, TypeDomaine APotentiel) {
        return CreerCours(*Base, APotentiel, [&](TypeCours &c) {
            c.Duree = ADuree;
            c.Parente = CoursPere;
            c.Periode = TypeGenrePeriode::SemaineAB;
        });
    }
    // Runs AConstruire in one transaction of the base, then commits it.
    void Construire(const std::function<void()> &AConstruire) {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        AConstruire();
        tr->Commit();
    }
    // The calculation objects of the base: the representative cycles and the weight cache.
    void OuvrirCalcul() {
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        CachePoidsCours(*Base);
    }
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("Paul")));
    }
    uint32_t Classe(const QString &ANom) { return Base->CreerClasse(ANom); }
    uint32_t Partie(uint32_t AClasse, const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    }
    // A course of ADuree places placed at APlace on ADomaine.
    uint32_t CoursPlace(uint32_t ADuree, uint32_t APlace, TypeDomaine ADomaine) {
        return CreerCours(*Base, ADomaine, [&](TypeCours &c) {
            c.Duree = ADuree;
            c.Place = APlace;
            c.DomaineCours = ADomaine;
            c.Etat = Pose;
        });
    }
    uint32_t Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine = DomainePlein) {
        return LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
    }
    uint32_t Fils(uint32_t APere, TypeGenrePeriode APeriode, uint32_t APlace, uint32_t ADuree) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
            c.Parente = CoursFils;
            c.NumeroCoursPere = APere;
            c.Periode = APeriode;
            c.Place = APlace;
            c.Duree = ADuree;
        });
    }
};
